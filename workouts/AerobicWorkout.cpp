/*
 * Turns a workout typed into the entry window's boxes into a saved log record and calorie journal
 * entry. save looks up the activity in the catalogue and derives the log layout from it. entryOf
 * then checks the boxes against that layout and builds the entry. Calories come from the
 * activity's factor and the body weight. The log insertion and the journal insertion are staged in
 * one FileBatch and committed together, and any RecordFileError on the way becomes the outcome's
 * message.
 */
#include "AerobicWorkout.h"

#include "AerobicCatalogue.h"
#include "common/BodyWeight.h"
#include "CalorieFactors.h"
#include "CalorieJournal.h"
#include "ExerciseLogName.h"
#include "common/FileBatch.h"

#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"

#include <cmath>
#include <limits>

const QString AerobicWorkout::kPickOne = QStringLiteral("Please pick an excercise to enter");

namespace {

// 32767, the largest qint16, held as a double so checks happen before any narrowing.
constexpr double kMost = std::numeric_limits<qint16>::max();

} // namespace

std::variant<AerobicLogEntry, QString> AerobicWorkout::entryOf(const Boxes &boxes, AerobicLog::Layout layout)
{
    const auto hours = NumberText::typed(boxes.hours);
    // Hours must be whole; minutes may have a fraction, which is dropped below.
    if (!hours || *hours < 0 || *hours != std::floor(*hours) || *hours > kMost)
        return QStringLiteral("The hours must be a whole number of 0 or more.");
    const auto minutes = NumberText::typed(boxes.minutes);
    if (!minutes || *minutes < 0 || *minutes > kMost)
        return QStringLiteral("The minutes must be a number of 0 or more.");
    // For example, 1 hour and 30.7 minutes give 60 + 30 = 90 minutes.
    const double total = *hours * 60 + std::floor(*minutes);
    // For example, 546 hours and 8 minutes give 32768, which is refused.
    if (total > kMost)
        return QStringLiteral("A workout can be at most %1 minutes long.").arg(qint16(kMost));
    if (total == 0)
        return kPickOne;

    AerobicLogEntry e;
    e.minutes = qint16(total);
    if (layout != AerobicLog::Layout::DateMinutes) {
        const auto distance = NumberText::typed(boxes.distance);
        // Distance rounds half to even (2.5 to 2, 3.5 to 4); an unreadable box becomes −1 so it is
        // refused.
        const double miles = distance ? NumberText::roundHalfEven(*distance) : -1;
        if (miles < 0 || miles > kMost)
            return QStringLiteral("The distance must be a number from 0 to %1 miles.").arg(qint16(kMost));
        e.distance = qint16(miles);
    }
    // Terrain is kept only for Full; the other layouts leave it empty.
    if (layout == AerobicLog::Layout::Full)
        e.terrain = boxes.terrain;
    return e;
}

AerobicWorkout::Outcome AerobicWorkout::save(const QString &dataFolder, const Settings &settings,
                                             const QString &code, const QString &name,
                                             const QDate &date, const Boxes &boxes)
{
    // An empty name is refused before any file is read.
    if (name.isEmpty())
        return Outcome{kPickOne};
    try {
        FileBatch batch;
        // The activity of this class: its flags say what its log records.
        const QString cataloguePath = AerobicCatalogue::path(dataFolder);
        const auto activity = AerobicCatalogue::find(
            AerobicCatalogue::parse(batch.read(cataloguePath), cataloguePath), code, name);
        if (!activity)
            return Outcome{kPickOne};
        const AerobicLog::Layout layout = AerobicLog::layoutOf(*activity);

        const auto entry = entryOf(boxes, layout);
        if (const QString *refusal = std::get_if<QString>(&entry))
            return Outcome{*refusal};
        AerobicLogEntry e = std::get<AerobicLogEntry>(entry);
        // entryOf leaves the date empty; it is set here from the chosen date.
        e.dateText = DateText::medium(date);
        e.date = date;

        // The workout's calories first; then the log and the journal, each
        // read and checked whole.
        const QString factorsPath = CalorieFactors::path(dataFolder);
        // An activity missing from the factors file gets factor 0, so its workout records 0
        // calories.
        const double factor =
            CalorieFactors::lookup(CalorieFactors::parse(batch.read(factorsPath), factorsPath), name.trimmed());
        // Minutes × pounds × factor: 30 minutes at 150 pounds with factor 0.1 give 450 calories.
        const float calories = float(double(e.minutes) * (double(BodyWeight::pounds(settings)) * factor));
        // The size check comes before any write is staged.
        if (!CalorieJournal::fits(calories))
            return Outcome{CalorieFactors::tooLarge(name.trimmed())};

        const QString logPath = ExerciseLogName::path(dataFolder, code, name);
        // A log that cannot be read or rewritten throws here, so commit is never reached.
        batch.write(logPath, AerobicLog::inserted(batch.read(logPath), logPath, layout, e));
        CalorieJournal::stageInsert(batch, RecordFile::path(dataFolder, CalorieJournal::kExerciseFileName),
                                    date, calories);
        batch.commit();
        return Outcome{QString(), calories};
    } catch (const RecordFileError &err) {
        return Outcome{err.message()};
    }
}
