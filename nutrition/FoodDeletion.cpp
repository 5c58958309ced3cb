/*
 * Removes one food from a day file and records the matching negative calories in the food calorie
 * journal. remove parses the row's texts, computes the correction and refuses one that is not a
 * whole 32-bit number. It then drops the first record equal by sameFood, rewrites the rest and
 * stages the journal insert in the same FileBatch before one commit.
 */
#include "FoodDeletion.h"

#include "common/FileBatch.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordWriter.h"
#include "workouts/CalorieJournal.h"

const QString FoodDeletion::kNotNumbers =
    QStringLiteral("This food cannot be deleted: its calories or servings are not numbers.");

double FoodDeletion::correction(double calories, double servings)
{
    const double v = -(calories * servings);
    // Negating a zero product gives -0.0, so 0 servings × 90 gives -0, which is returned as plain
    // 0.
    return v == 0 ? 0.0 : v;
}

FoodDeletion::Outcome FoodDeletion::remove(const QString &dataFolder, const QDate &date, const FoodDayRecord &row)
{
    const auto calories = NumberText::parse(row.calories);
    const auto servings = NumberText::parse(row.servings);
    if (!calories || !servings)
        return Outcome{kNotNumbers};
    const double v = correction(*calories, *servings);
    const QString dayPath = FoodDay::path(dataFolder, date);
    // The correction goes into the journal as it stands; one the journal
    // cannot hold is the food's own fault, not the journal's.
    if (!NumberText::whole32(v))
        return Outcome{QStringLiteral("The food %1 in %2 cannot be deleted: its calories are too large to record.")
                           .arg(RecordFileError::shown(row.food), FoodDay::fileName(date))};
    try {
        FileBatch batch;
        const QByteArray bytes = batch.read(dayPath);
        const QList<FoodDayRecord> records = FoodDay::parse(bytes, dayPath);
        qsizetype found = -1;
        // The loop stops at the first match, so only one of several identical records is removed.
        for (qsizetype i = 0; i < records.size() && found < 0; ++i) {
            if (records[i].sameFood(row))
                found = i;
        }
        // With no matching record nothing is written, and the outcome carries no refusal and no
        // removal.
        if (found < 0)
            return Outcome{};
        // The other records in their order, as they stood.
        RecordWriter out;
        out.reserve(bytes.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            const FoodDayRecord &r = records[i];
            // When copy can take the record's original bytes it returns true; otherwise the line
            // is rebuilt after its texts are checked as writable.
            if (i == found || out.copy(bytes, r.verbatim))
                continue;
            for (const QString *text : {&r.date, &r.category, &r.food, &r.calories, &r.servings})
                RecordWriter::requireWritable(*text, dayPath, r.line);
            out.writeRaw(FoodDay::line(r));
        }
        batch.write(dayPath, out.bytes());
        CalorieJournal::stageInsertExact(batch, RecordFile::path(dataFolder, FoodDay::kJournalFileName), date, v);
        batch.commit();
    } catch (const RecordFileError &e) {
        return Outcome{e.message()};
    }
    return Outcome{QString(), true, v};
}
