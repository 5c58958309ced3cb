/*
 * Reads, checks, sums and writes the records of one day's food file. Every reading path (parse,
 * read, readAll, scan, readRecord) hands the same readOne function to shared record-list helpers,
 * so they all accept and reject the same records. sum builds on scan and turns the first damaged
 * or overflowing record into one sentence for the user. line writes a record as five texts in the
 * order readOne reads them, and itemCalories is the single rounding rule shared by eaten() and by
 * food entry.
 */
#include "FoodDay.h"

#include "FoodRecords.h"

#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"
#include "common/RecordList.h"

#include <QLocale>

const QString FoodDay::kJournalFileName = QStringLiteral("FoodEnergy.txt");

double FoodDayRecord::eaten() const
{
    // This uses the same rounding as itemCalories, which entry applies when it journals a food, so
    // a record read back gives the calories it added: 90 calories × 1.5 servings gives 135.
    return FoodDay::itemCalories(caloriesValue, servingsValue);
}

QString FoodDayRecord::productText() const
{
    return NumberText::dbl(product());
}

QString FoodDayRecord::productShown() const
{
    const QLocale locale;
    // productText uses "." and a leading "-", and they are swapped for the locale's symbols:
    // "36.3" becomes "36,3" where the decimal point is a comma.
    QString text = productText();
    text.replace(u'.', locale.decimalPoint());
    if (text.startsWith(u'-'))
        text.replace(0, 1, locale.negativeSign());
    return text;
}

bool FoodDayRecord::sameFood(const FoodDayRecord &other) const
{
    // The texts are compared rather than the parsed values, so servings "1.5" and "1.50" count as
    // different foods; line and verbatim are not compared either.
    return category == other.category && food == other.food && calories == other.calories
           && servings == other.servings;
}

QString FoodDay::fileName(const QDate &date)
{
    // DateText::medium also gives the date field that entry writes into each record of this file.
    return QStringLiteral("Food") + DateText::medium(date) + QStringLiteral(".txt");
}

QString FoodDay::path(const QString &dataFolder, const QDate &date)
{
    return RecordFile::path(dataFolder, fileName(date));
}

namespace {

// A number field of a day record: a number of 0 or more.
double numberOf(const QString &text, const char *what, const RecordReader &r, int line)
{
    const auto value = NumberText::parse(text);
    // A text that does not parse and a negative number are both refused, so every value in a
    // record read here is 0 or more.
    if (!value || *value < 0)
        throw RecordFileError(RecordFileError::TypeMismatch, r.fileName(),
                              QStringLiteral("\"%1\" is not a number of %2").arg(RecordFileError::shown(text), QLatin1String(what)), line);
    return *value;
}

FoodDayRecord readOne(RecordReader &r)
{
    FoodDayRecord rec;
    // The record's first line is kept so that sum and deletion can name it in later errors.
    rec.line = r.line();
    rec.date = r.readText();
    rec.category = r.readText();
    rec.food = r.readText();
    // The line is taken before readText, which moves the reader past the field, so an error names
    // the line the field started on.
    int line = r.line();
    rec.calories = r.readText();
    rec.caloriesValue = numberOf(rec.calories, "calories", r, line);
    line = r.line();
    rec.servings = r.readText();
    rec.servingsValue = numberOf(rec.servings, "servings", r, line);
    return rec;
}

} // namespace

FoodDayRecord FoodDay::readRecord(RecordReader &reader)
{
    return readOne(reader);
}

QList<FoodDayRecord> FoodDay::parse(const QByteArray &bytes, const QString &fileName, bool *complete)
{
    return readRecords<FoodDayRecord>(bytes, fileName, readOne, complete);
}

QList<FoodDayRecord> FoodDay::read(const QString &dataFolder, const QDate &date)
{
    const QString file = path(dataFolder, date);
    return parse(RecordFile::read(file), file);
}

FoodDay::Reading FoodDay::readAll(const QString &dataFolder, const QDate &date)
{
    const QString file = path(dataFolder, date);
    Reading reading;
    reading.records = foodRecordsOf<FoodDayRecord>(file, readOne, reading.problem);
    return reading;
}

std::optional<RecordFileError> FoodDay::scan(const QByteArray &bytes, const QString &fileName, const Visit &visit)
{
    // The wrapper returns true after each record, adapting the void Visit to the bool callback
    // that forEachReadable takes.
    return forEachReadable<FoodDayRecord>(bytes, fileName, readOne, [&visit](const FoodDayRecord &record) {
        visit(record);
        return true;
    });
}

QString FoodDay::sum(const QString &dataFolder, const QDate &date, const Add &add)
{
    // A food `add` cannot take is left out and named by its product, as is
    // damage; the first of them in the file is told.
    const QString file = path(dataFolder, date);
    try {
        std::optional<RecordFileError> tooLarge;
        std::optional<RecordFileError> damage = scan(RecordFile::read(file), file, [&](const FoodDayRecord &food) {
            // Only the first food that add refuses is kept; the foods refused after it are left
            // out without a message of their own.
            if (!add(food) && !tooLarge)
                tooLarge = RecordFileError(RecordFileError::Overflow, file,
                                           QStringLiteral("%1 calories do not fit").arg(NumberText::dbl(food.product())),
                                           food.line);
        });
        if (tooLarge && (!damage || tooLarge->line() < damage->line()))
            damage = tooLarge;
        if (damage)
            return damage->message() + QStringLiteral(" The foods that could not be read are left out.");
    } catch (const RecordFileError &e) {
        // An error thrown by RecordFile::read or scan itself, such as an unreadable file, is
        // returned as its message.
        return e.message();
    }
    return QString();
}

QByteArray FoodDay::line(const FoodDayRecord &record)
{
    return line(record.date, record.category, record.food, record.calories, record.servings);
}

QByteArray FoodDay::line(const QString &dateText, const QString &category, const QString &food,
                         const QString &calories, const QString &servings)
{
    // The fields are written as texts in the order date, category, food, calories, servings, which
    // is the order readOne reads them back.
    return RecordWriter::line({RecordValue::text(dateText), RecordValue::text(category), RecordValue::text(food),
                               RecordValue::text(calories), RecordValue::text(servings)});
}

double FoodDay::itemCalories(double calories, double servings)
{
    return NumberText::roundHalfEven(calories * servings);
}
