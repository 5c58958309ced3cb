/*
 * Checks and saves one weight-training workout. Each row's weight and repetition boxes become set
 * results, and each row is matched to its catalogue record. The workout's calories come from the
 * weight-training factor and the body weight. save checks every box before touching any file. It
 * then reads through one FileBatch, stages each exercise log and the calorie journal insertion,
 * and commits once. Any refusal or RecordFileError returns a message before the commit.
 */
#include "WeightWorkout.h"

#include "common/BodyWeight.h"
#include "CalorieFactors.h"
#include "CalorieJournal.h"
#include "ExerciseLog.h"
#include "ExerciseLogName.h"
#include "common/FileBatch.h"
#include "WeightCatalogue.h"

#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"

#include <cmath>
#include <optional>

const QString WeightWorkout::kEntered = QStringLiteral("You're Information has been entered");

namespace {

// A box's text as the whole number it stands for (halves to even), when
// that lies from 0 to the most a log holds.
std::optional<qint16> boxValue(const QString &text)
{
    const auto v = NumberText::typed(text);
    if (!v)
        return std::nullopt;
    // With halves to even, "2.5" becomes 2 and "-0.4" becomes 0 and passes, while "-0.6" becomes
    // -1 and is refused.
    const double whole = NumberText::roundHalfEven(*v);
    if (whole < 0 || whole > WeightWorkout::kMostInBox)
        return std::nullopt;
    return qint16(whole);
}

struct SavedRow
{
    // The pointer is into the caller's rows and is used only while save runs.
    const WeightWorkout::Row *row = nullptr;
    QList<SetResult> sets;
};

} // namespace

QString WeightWorkout::badBox(const QString &what, int set, const QString &name)
{
    return QStringLiteral("The %1 of set %2 of %3 must be a whole number from 0 to %4.")
        .arg(what)
        .arg(set)
        .arg(name)
        .arg(kMostInBox);
}

float WeightWorkout::calories(const QList<int> &setsPerRow, float factor, float bodyWeight)
{
    float total = 0;
    // Each row adds its set count times the factor, and the sum is scaled by body weight. Rows of
    // 3 and 4 sets with factor 0.5 at 150 give (1.5 + 2) × 150 = 525.
    for (int n : setsPerRow)
        total = total + float(n) * factor;
    return total * bodyWeight;
}

WeightWorkout::Outcome WeightWorkout::save(const QString &dataFolder, const Settings &settings,
                                           const QDate &date, const QList<Row> &rows)
{
    Outcome outcome;
    // Every box first: nothing is read or written while one is unusable.
    QList<SavedRow> toSave;
    for (const Row &row : rows) {
        // Rows with no repetition boxes, or with box counts that differ, are skipped rather than
        // refused.
        if (row.reps.isEmpty() || row.weights.size() != row.reps.size())
            continue;
        const auto firstReps = boxValue(row.reps[0]);
        if (!firstReps) {
            outcome.refusal = badBox(QStringLiteral("repetitions"), 1, row.name);
            return outcome;
        }
        // First repetitions of 0 mark a row as not done: the whole row is skipped and its other
        // boxes go unchecked.
        if (*firstReps == 0)
            continue;
        SavedRow saved{&row, {}};
        for (qsizetype k = 0; k < row.reps.size(); ++k) {
            // The weight is checked before the repetitions of the same set, so when both are bad
            // the weight is reported.
            const auto weight = boxValue(row.weights[k]);
            if (!weight) {
                outcome.refusal = badBox(QStringLiteral("weight"), int(k) + 1, row.name);
                return outcome;
            }
            const auto reps = boxValue(row.reps[k]);
            if (!reps) {
                outcome.refusal = badBox(QStringLiteral("repetitions"), int(k) + 1, row.name);
                return outcome;
            }
            saved.sets.append(SetResult{*weight, *reps});
        }
        toSave.append(saved);
    }

    // Then every file, whole; the new contents are made in memory.
    FileBatch batch;
    const QString dateText = DateText::medium(date);
    try {
        const QString cataloguePath = WeightCatalogue::path(dataFolder);
        const QList<WeightExercise> catalogue =
            WeightCatalogue::parse(batch.read(cataloguePath), cataloguePath);
        // Every row's exercise and the workout's calories first; then the
        // logs and the journal, each read and checked whole.
        QList<int> setsPerRow;
        QList<WeightExercise> exercises;
        for (const SavedRow &s : toSave) {
            const auto exercise = WeightCatalogue::find(catalogue, s.row->code, s.row->name);
            // The row must still match a record by code and name with the set count the window
            // shows. A catalogue changed since the window opened refuses the whole save.
            if (!exercise || exercise->setCount() != s.sets.size()) {
                outcome.refusal = QStringLiteral("%1 is no longer in %2 as this window shows it; open the "
                                                 "window again to enter it.")
                                      .arg(s.row->name, WeightCatalogue::kFileName);
                return outcome;
            }
            exercises.append(*exercise);
            setsPerRow.append(int(s.sets.size()));
            outcome.saved.append(exercise->name);
            outcome.setsLogged += int(s.sets.size());
        }

        const QString factorsPath = CalorieFactors::path(dataFolder);
        // The factor is the weight-training entry of the factors file, read through the batch.
        const float factor = float(CalorieFactors::lookup(CalorieFactors::parse(batch.read(factorsPath), factorsPath),
                                                          CalorieFactors::kWeightTraining));
        outcome.calories = calories(setsPerRow, factor, BodyWeight::pounds(settings));
        // An oversized total returns a new Outcome holding only the message, with no names, sets
        // or calories.
        if (!CalorieJournal::fits(outcome.calories))
            return Outcome{CalorieFactors::tooLarge(CalorieFactors::kWeightTraining), {}, 0, 0};

        for (qsizetype i = 0; i < exercises.size(); ++i) {
            const WeightExercise &exercise = exercises[i];
            const QString logPath = ExerciseLogName::path(dataFolder, exercise.code, exercise.name);
            // toSave[i] belongs to exercises[i] because both were filled in the same loop. Each
            // log's new bytes come from the entry, the log's current bytes in the batch and the
            // exercise's set count.
            batch.write(logPath, ExerciseLog::withFirst(ExerciseLogEntry{dateText, toSave[i].sets, {}},
                                                        batch.read(logPath), logPath, exercise.setCount()));
        }
        // The journal change joins the same batch, so the logs and the journal are committed
        // together.
        CalorieJournal::stageInsert(batch, RecordFile::path(dataFolder, CalorieJournal::kExerciseFileName),
                                    date, outcome.calories);
        batch.commit();
    } catch (const RecordFileError &e) {
        return Outcome{e.message(), {}, 0, 0};
    }
    return outcome;
}
