// The per-exercise logs, through the saves that rewrite them. The first
// byte chooses the log: a weight-training log of 1 to 5 sets, or an aerobic
// log of one of the three layouts; the rest is the log's bytes. The save
// either refuses with a message and leaves the log byte-identical, or leaves
// a log that reads back as the new entry first (weight training) or in its
// date's place (aerobic), and every old entry exactly as it read before,
// with the workout's calories in the journal; the new bytes are those the
// log's rewrite makes of the old ones, and a second entry into them reads
// back the same way.
#include "FuzzCheck.h"

#include "common/DateText.h"
#include "common/RecordFileError.h"
#include "common/RecordWriter.h"
#include "common/Settings.h"
#include "workouts/AerobicCatalogue.h"
#include "workouts/AerobicLog.h"
#include "workouts/AerobicWorkout.h"
#include "workouts/CalorieJournal.h"
#include "workouts/ExerciseLog.h"
#include "workouts/WeightCatalogue.h"
#include "workouts/WeightWorkout.h"

#include <cstddef>
#include <cstdint>

namespace {

// Whether the save put its calories into the journal, which starts out
// missing.
bool journalWritten()
{
    return !Fuzz::contents(CalorieJournal::kExerciseFileName).isEmpty();
}

const Settings &settings()
{
    static QTemporaryDir dir;
    static const Settings s(dir.filePath(QStringLiteral("Pulsar.ini")));
    return s;
}

void weightLog(const QByteArray &bytes, qint16 sets)
{
    const QString log = QStringLiteral("BiBarbell Curl.txt");
    Fuzz::putOnly(log, bytes);
    Fuzz::put(WeightCatalogue::kFileName,
              RecordWriter::line({RecordValue::text(QStringLiteral("Bi")), RecordValue::text(QStringLiteral("Barbell Curl")),
                                  RecordValue::text(QString()), RecordValue::whole(sets)}));
    bool complete = false;
    const QList<ExerciseLogEntry> older = ExerciseLog::parse(bytes, log, sets, &complete);

    WeightWorkout::Row row{QStringLiteral("Bi"), QStringLiteral("Barbell Curl"), {}, {}};
    ExerciseLogEntry entry{QStringLiteral("07-Dec-26"), {}};
    for (qint16 k = 0; k < sets; ++k) {
        entry.sets.append(SetResult{qint16(100 + k), qint16(10 - k)});
        row.weights.append(QString::number(100 + k));
        row.reps.append(QString::number(10 - k));
    }
    const WeightWorkout::Outcome o = WeightWorkout::save(Fuzz::folder(), settings(), QDate(2026, 12, 7), {row});
    const QByteArray after = Fuzz::contents(log);
    if (!o.ok()) {
        FUZZ_CHECK(o.refusal.contains(log));
        FUZZ_CHECK(after == bytes && !journalWritten());
        return;
    }
    FUZZ_CHECK(complete && journalWritten());
    FUZZ_CHECK(ExerciseLog::withFirst(entry, bytes, log, sets) == after);
    const QList<ExerciseLogEntry> back = ExerciseLog::parse(after, log, sets);
    FUZZ_CHECK(back.size() == older.size() + 1);
    FUZZ_CHECK(back.first() == entry);
    FUZZ_CHECK(back.mid(1) == older);

    // The next entry, into the log as this one left it.
    ExerciseLogEntry next = entry;
    next.dateText = QStringLiteral("08-Dec-26");
    const QList<ExerciseLogEntry> again = ExerciseLog::parse(ExerciseLog::withFirst(next, after, log, sets), log, sets);
    FUZZ_CHECK(again.size() == back.size() + 1 && again.first() == next && again.mid(1) == back);
}

void aerobicLog(const QByteArray &bytes, AerobicLog::Layout layout)
{
    const QString log = QStringLiteral("OuRunning.txt");
    const AerobicActivity activity{QStringLiteral("Ou"), QStringLiteral("Running"), true,
                                   layout != AerobicLog::Layout::DateMinutes, layout == AerobicLog::Layout::Full};
    Fuzz::putOnly(log, bytes);
    Fuzz::put(AerobicCatalogue::kFileName, AerobicCatalogue::line(activity));
    bool complete = false;
    QList<AerobicLogEntry> expected = AerobicLog::parse(bytes, log, layout, &complete);

    AerobicLogEntry entry;
    entry.date = expected.isEmpty() ? QDate(2026, 12, 7) : expected[expected.size() / 2].date;
    if (entry.date < DateText::kFirstDate || entry.date > DateText::kLastDate)
        entry.date = QDate(2026, 12, 7);
    entry.dateText = DateText::medium(entry.date);
    entry.minutes = 75;
    AerobicWorkout::Boxes boxes;
    boxes.hours = QStringLiteral("1");
    boxes.minutes = QStringLiteral("15");
    boxes.distance = QStringLiteral("7");
    boxes.terrain = QStringLiteral("Hilly ");
    if (layout != AerobicLog::Layout::DateMinutes)
        entry.distance = 7;
    if (layout == AerobicLog::Layout::Full)
        entry.terrain = boxes.terrain;
    const AerobicWorkout::Outcome o = AerobicWorkout::save(Fuzz::folder(), settings(), activity.code,
                                                           activity.name, entry.date, boxes);
    const QByteArray after = Fuzz::contents(log);
    if (!o.saved()) {
        FUZZ_CHECK(o.refusal.contains(log));
        FUZZ_CHECK(after == bytes && !journalWritten());
        return;
    }
    FUZZ_CHECK(complete && journalWritten());
    FUZZ_CHECK(AerobicLog::inserted(bytes, log, layout, entry) == after);
    expected.insert(AerobicLog::insertionIndex(expected, entry.date), entry);
    FUZZ_CHECK(AerobicLog::parse(after, log, layout) == expected);

    // The next records, into the log as this one left it, on days around
    // and at both ends of the years the pickers name.
    const QDate days[] = {entry.date, entry.date.addDays(-30), DateText::kFirstDate, DateText::kLastDate};
    AerobicLogEntry next = entry;
    next.date = days[bytes.size() % 4];
    if (next.date < DateText::kFirstDate || next.date > DateText::kLastDate)
        return;
    next.dateText = DateText::medium(next.date);
    const QList<AerobicLogEntry> again = AerobicLog::parse(AerobicLog::inserted(after, log, layout, next), log, layout);
    expected.insert(AerobicLog::insertionIndex(expected, next.date), next);
    FUZZ_CHECK(again == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::oneLog(data, size, weightLog, [](const QByteArray &bytes, int layout) {
        aerobicLog(bytes, AerobicLog::Layout(layout));
    });
    return 0;
}
