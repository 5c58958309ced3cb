// The body-weight history: any file reads to its first unreadable record
// with a message for the rest; a new weighing is put before the records of
// a history that reads whole, which then read back as they were (their
// numbers made whole), or it is refused with an error naming the file and
// the file stays byte-identical; the new bytes are those withFirst() makes
// of the old ones, and a second weighing into them reads back the same way.
#include "FuzzCheck.h"

#include "common/NumberText.h"
#include "common/RecordFileError.h"
#include "profile/WeightHistory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz::putOnly(WeightHistory::kFileName, bytes);
    const WeightHistory history(Fuzz::folder());
    const WeightHistory::Contents before = history.read();
    if (before.error)
        FUZZ_CHECK(!before.error->message().isEmpty());
    for (const WeightHistoryRecord &r : before.records)
        (void)r.day();

    const QString file = WeightHistory::kFileName;
    try {
        history.addFirst(QDate(2026, 12, 7), 40, 160, 70);
    } catch (const RecordFileError &e) {
        FUZZ_CHECK(e.message().contains(file));
        FUZZ_CHECK(Fuzz::contents(file) == bytes);
        return 0;
    }
    FUZZ_CHECK(!before.error);
    const QByteArray saved = Fuzz::contents(file);
    FUZZ_CHECK(WeightHistory::withFirst(bytes, file, QDate(2026, 12, 7), 40, 160, 70) == saved);
    const WeightHistory::Contents after = history.read();
    FUZZ_CHECK(!after.error);
    FUZZ_CHECK(after.records.size() == before.records.size() + 1);
    FUZZ_CHECK(after.records[0].date == QStringLiteral("07-Dec-26") && after.records[0].weight == 160);
    for (qsizetype i = 0; i < before.records.size(); ++i) {
        const WeightHistoryRecord &was = before.records[i];
        const WeightHistoryRecord &now = after.records[i + 1];
        FUZZ_CHECK(now.date == was.date);
        FUZZ_CHECK(now.age == NumberText::roundHalfEven(was.age));
        FUZZ_CHECK(now.weight == NumberText::roundHalfEven(was.weight));
        FUZZ_CHECK(now.height == NumberText::roundHalfEven(was.height));
    }

    // The next weighing, into the history as this one left it: every record
    // of it again after the new one, as it stands.
    Fuzz::put(file, WeightHistory::withFirst(saved, file, QDate(2026, 12, 8), 41, 161, 71));
    const WeightHistory::Contents nextRecords = history.read();
    FUZZ_CHECK(!nextRecords.error && nextRecords.records.size() == after.records.size() + 1);
    FUZZ_CHECK(nextRecords.records[0].date == QStringLiteral("08-Dec-26") && nextRecords.records[0].height == 71);
    for (qsizetype i = 0; i < after.records.size(); ++i) {
        const WeightHistoryRecord &was = after.records[i];
        const WeightHistoryRecord &now = nextRecords.records[i + 1];
        FUZZ_CHECK(now.date == was.date && now.age == was.age && now.weight == was.weight && now.height == was.height);
    }
    return 0;
}
