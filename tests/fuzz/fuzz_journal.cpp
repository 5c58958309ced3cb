// The calorie journal: any bytes either fail to read with a RecordFileError
// or give records; an insertion saved into a journal whose records read
// leaves a file that reads back as the same records, each with its calories
// made whole, and the new one in its place; one into a journal that does
// not read, or whose calories do not fit, is refused with an error naming
// the file and changes nothing. A food's correction (a fraction) inserted
// after it reads back the same way.
#include "FuzzCheck.h"

#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/RecordFileError.h"
#include "workouts/CalorieJournal.h"

#include <cstddef>
#include <cstdint>

namespace {

// Checks that `after` reads back as `entries` with a record of (date,
// calories) in its place and every old one's calories made whole.
void checkInserted(const QByteArray &after, const QString &name, const QList<CalorieJournalEntry> &entries,
                   const QDate &date, double calories)
{
    // A byte-order mark the reader skipped is not written back.
    FUZZ_CHECK(!after.startsWith("\xEF\xBB\xBF"));
    const QList<CalorieJournalEntry> back = CalorieJournal::parse(after, name);
    FUZZ_CHECK(back.size() == entries.size() + 1);
    const qsizetype at = CalorieJournal::insertionIndex(entries, date);
    for (qsizetype i = 0, j = 0; i < back.size(); ++i) {
        if (i == at) {
            FUZZ_CHECK(back[i].date == date && back[i].calories == calories);
            continue;
        }
        FUZZ_CHECK(back[i].dateText == entries[j].dateText);
        FUZZ_CHECK(back[i].calories == NumberText::roundHalfEven(entries[j].calories));
        ++j;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = CalorieJournal::kExerciseFileName;
    const QString path = QDir(Fuzz::folder()).filePath(name);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz::putOnly(name, bytes);
    QList<CalorieJournalEntry> entries;
    bool reads = true;
    try {
        entries = CalorieJournal::parse(bytes, name);
    } catch (const RecordFileError &e) {
        FUZZ_CHECK(e.message().contains(name));
        reads = false;
    }
    // A date the journal holds, so the new record lands among the old ones;
    // new records come from the date pickers, so within their years.
    QDate date = entries.isEmpty() ? QDate(2026, 12, 7) : entries[qsizetype(size) % entries.size()].date;
    if (date < DateText::kFirstDate || date > DateText::kLastDate)
        date = QDate(2026, 12, 7);
    try {
        CalorieJournal::insert(path, date, 142.5f);
    } catch (const RecordFileError &e) {
        FUZZ_CHECK(!reads || e.code() == RecordFileError::Overflow);
        FUZZ_CHECK(e.message().contains(name));
        FUZZ_CHECK(Fuzz::contents(name) == bytes);
        return 0;
    }
    FUZZ_CHECK(reads);
    const QByteArray saved = Fuzz::contents(name);
    FUZZ_CHECK(CalorieJournal::inserted(bytes, name, date, 142.5f) == saved);
    checkInserted(saved, name, entries, date, 142.5);

    // A food's correction after it, on days around and at both ends of
    // the years the pickers name.
    const QList<CalorieJournalEntry> now = CalorieJournal::parse(saved, name);
    const QDate days[] = {date, date.addDays(-40), date.addDays(3), DateText::kFirstDate, DateText::kLastDate};
    const QDate day = days[qsizetype(size) % 5];
    if (day >= DateText::kFirstDate && day <= DateText::kLastDate)
        checkInserted(CalorieJournal::insertedExact(saved, name, day, -36.3), name, now, day, -36.3);
    return 0;
}
