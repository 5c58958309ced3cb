// The daily food file: any bytes either fail to read with a RecordFileError
// naming the file or give records whose calories and servings are numbers;
// the day's Enter saves its foods after them, with their total in the
// journal, and deleting the first food leaves every other record as it was,
// in its order, with the correction in the journal; each is refused with a
// message naming the file instead, and then changes no file.
#include "FuzzCheck.h"

#include "common/RecordFileError.h"
#include "nutrition/FoodDay.h"
#include "nutrition/FoodDeletion.h"
#include "nutrition/FoodEntry.h"
#include "nutrition/PendingFoods.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

bool sameTexts(const FoodDayRecord &a, const FoodDayRecord &b)
{
    return a.date == b.date && a.sameFood(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDate day(2026, 12, 7);
    const QString name = FoodDay::fileName(day);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<FoodDayRecord> records;
    bool reads = true;
    try {
        records = FoodDay::parse(bytes, name);
    } catch (const RecordFileError &e) {
        FUZZ_CHECK(e.message().contains(name));
        reads = false;
    }
    for (const FoodDayRecord &r : records)
        FUZZ_CHECK(std::isfinite(r.caloriesValue) && r.caloriesValue >= 0 && r.servingsValue >= 0);

    // Enter: two foods after the records.
    const QList<PendingFoodRecord> picks{
        {day, QStringLiteral("Milk"), QStringLiteral("Kefir"), QStringLiteral("110"), QStringLiteral("1.5")},
        {day, QStringLiteral("Grain"), QStringLiteral("Rye"), QStringLiteral("81"), QStringLiteral("2")}};
    const QByteArray pending = PendingFoods::emptyForm() + PendingFoods::line(picks[0]) + PendingFoods::line(picks[1]);
    Fuzz::putOnly(name, bytes);
    Fuzz::put(PendingFoods::kFileName, pending);
    const FoodEntry::Entered e = FoodEntry::enter(Fuzz::folder(), day, picks);
    FUZZ_CHECK(reads || !e.ok());
    if (e.ok()) {
        const QList<FoodDayRecord> entered = FoodDay::parse(Fuzz::contents(name), name);
        FUZZ_CHECK(entered.size() == records.size() + 2);
        for (qsizetype i = 0; i < records.size(); ++i)
            FUZZ_CHECK(sameTexts(entered[i], records[i]));
        FUZZ_CHECK(entered[records.size()].food == QStringLiteral("Kefir") && entered.last().food == QStringLiteral("Rye"));
        FUZZ_CHECK(e.total == 165 + 162);
        FUZZ_CHECK(!Fuzz::contents(FoodDay::kJournalFileName).isEmpty());
        FUZZ_CHECK(Fuzz::contents(PendingFoods::kFileName) == PendingFoods::emptyForm());
    } else {
        FUZZ_CHECK(e.refusal.contains(name));
        FUZZ_CHECK(Fuzz::contents(name) == bytes && Fuzz::contents(PendingFoods::kFileName) == pending);
        FUZZ_CHECK(Fuzz::contents(FoodDay::kJournalFileName).isEmpty());
    }

    // Deleting the first food.
    if (!reads || records.isEmpty())
        return 0;
    Fuzz::putOnly(name, bytes);
    Fuzz::put(FoodDay::kJournalFileName, QByteArray());
    const FoodDeletion::Outcome o = FoodDeletion::remove(Fuzz::folder(), day, records.first());
    if (!o.ok()) {
        FUZZ_CHECK(Fuzz::contents(name) == bytes);
        FUZZ_CHECK(Fuzz::contents(FoodDay::kJournalFileName).isEmpty());
        return 0;
    }
    FUZZ_CHECK(o.removed);
    const QList<FoodDayRecord> kept = FoodDay::parse(Fuzz::contents(name), name);
    FUZZ_CHECK(kept.size() == records.size() - 1);
    for (qsizetype i = 0; i < kept.size(); ++i)
        FUZZ_CHECK(sameTexts(kept[i], records[i + 1]));
    FUZZ_CHECK(!Fuzz::contents(FoodDay::kJournalFileName).isEmpty());
    return 0;
}
