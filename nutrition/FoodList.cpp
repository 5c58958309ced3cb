/*
 * Reads and extends the per-group food list files, where each record is a food name followed by
 * its calories, or a heading when the calories field is empty. check() turns the typed servings
 * and calories into whole calories per serving, testing servings, calories, name, size and group
 * in that order and refusing with the first message that applies. add() runs check() again, then
 * reads the group's file in a FileBatch, appends the new line after the existing records and
 * commits, turning any RecordFileError into a refusal.
 */
#include "FoodList.h"

#include "FoodRecords.h"

#include "common/FileBatch.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"
#include "workouts/ExerciseLogName.h"
#include "common/RecordList.h"

#include <cmath>

const QString FoodList::kNamePrompt = QStringLiteral("Enter Name of Food");
const QString FoodList::kNoServing = QStringLiteral("You must enter in the amount of serving");
const QString FoodList::kNoCalories = QStringLiteral("You must enter in the calories");
const QString FoodList::kNoName = QStringLiteral("You must select a name for the food to be entered");
const QString FoodList::kTooLarge =
    QStringLiteral("One serving can have at most 32767 calories: enter more servings or fewer calories.");
const QString FoodList::kNoGroup = QStringLiteral("You must choose one of the five food groups.");
const QString FoodList::kEntered = QStringLiteral("Your Food Has Been Entered Into The Kestrava Pulsar Database");

QString FoodListRecord::caloriesText() const
{
    if (heading)
        return QString();
    // Whole numbers, the lists' own, without the general conversion.
    if (calories == std::floor(calories) && calories < 1e15)
        return QString::number(qint64(calories));
    // Fractional values, and whole values of 1e15 or more, go through the general conversion; the
    // bound keeps the qint64 cast exact, so 90.0 shows as "90".
    return NumberText::dbl(calories);
}

QString FoodList::path(const QString &dataFolder, const FoodGroup &group)
{
    return RecordFile::path(dataFolder, group.listFile);
}

namespace {

FoodListRecord readRecord(RecordReader &r)
{
    FoodListRecord rec;
    rec.line = r.line();
    rec.name = r.readText();
    // The calories field's own line is taken before it is read, so an error names the line that
    // field starts on, which can differ from the record's first line.
    const int line = r.line();
    const QByteArray calories = r.readField().bytes.trimmed();
    // Only an empty field makes a heading: a food may have 0 calories.
    if (calories.isEmpty()) {
        rec.heading = true;
        return rec;
    }
    const auto value = NumberText::parse(QByteArrayView(calories));
    // Anything NumberText::parse rejects, and any negative number, stops the whole read; the
    // message shows the raw bytes decoded as Windows-1252.
    if (!value || *value < 0)
        throw RecordFileError(RecordFileError::TypeMismatch, r.fileName(),
                              QStringLiteral("\"%1\" is not a number of calories").arg(RecordFileError::shown(Windows1252::decode(calories))),
                              line);
    rec.calories = *value;
    return rec;
}

} // namespace

QList<FoodListRecord> FoodList::parse(const QByteArray &bytes, const QString &fileName, bool *complete)
{
    return readRecords<FoodListRecord>(bytes, fileName, readRecord, complete);
}

FoodList::Reading FoodList::read(const QString &dataFolder, const FoodGroup &group)
{
    const QString file = path(dataFolder, group);
    Reading reading;
    // A missing file yields no records; a read failure or a damaged record puts its message in
    // reading.problem and keeps the records before it.
    reading.records = foodRecordsOf<FoodListRecord>(file, readRecord, reading.problem);
    return reading;
}

double FoodList::perServing(double calories, double servings)
{
    // Halves round to even: 300 calories over 2 servings gives 150, and 5 over 2 gives 2.5, which
    // becomes 2.
    return NumberText::roundHalfEven(calories / servings);
}

QByteArray FoodList::line(const QString &name, qint64 calories)
{
    return RecordWriter::line({RecordValue::text(name), RecordValue::whole(calories)});
}

QByteArray FoodList::headingLine(const QString &title)
{
    return RecordWriter::line({RecordValue::text(title), RecordValue()});
}

FoodList::Outcome FoodList::check(const QString &groupName, const QString &name, const QString &servingsText,
                                  const QString &caloriesText)
{
    // Neither number may be nothing, no number or below 0.
    const auto servings = NumberText::typed(servingsText);
    if (!servings || *servings <= 0)
        return Outcome{kNoServing};
    const auto calories = NumberText::typed(caloriesText);
    if (!calories || *calories <= 0)
        return Outcome{kNoCalories};
    if (name == kNamePrompt || !ExerciseLogName::usableName(name))
        return Outcome{kNoName};
    // Servings is above 0 here, so the division is defined; isfinite still catches a quotient too
    // large for a double.
    const double each = perServing(*calories, *servings);
    if (!std::isfinite(each) || each > kMostCalories)
        return Outcome{kTooLarge};
    if (!FoodGroups::byName(groupName))
        return Outcome{kNoGroup};
    // Passing means an empty refusal together with the per-serving calories as a whole number,
    // which add() writes.
    return Outcome{QString(), qint64(each)};
}

FoodList::Outcome FoodList::add(const QString &dataFolder, const QString &groupName, const QString &name,
                                const QString &servingsText, const QString &caloriesText)
{
    const Outcome checked = check(groupName, name, servingsText, caloriesText);
    if (!checked.added())
        return checked;
    try {
        FileBatch batch;
        // byName cannot come back empty here, since check() already refused unknown group names.
        const QString file = path(dataFolder, *FoodGroups::byName(groupName));
        // A RecordFileError from reading, appending or committing becomes the refusal, so callers
        // get a message rather than an exception.
        batch.write(file, appendRecords(batch.read(file), line(name, checked.perServing), file, readRecord));
        batch.commit();
    } catch (const RecordFileError &e) {
        return Outcome{e.message()};
    }
    return checked;
}
