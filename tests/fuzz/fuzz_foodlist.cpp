// The food-group lists: any bytes either fail to read with a RecordFileError
// naming the file or give records, and reading as far as they go gives the
// same records; a food added to the list is saved as its last record after
// every record it had, or is refused with a message naming the file and the
// list stays byte-identical.
#include "FuzzCheck.h"

#include "common/RecordFileError.h"
#include "nutrition/FoodList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QStringLiteral("Milk.txt");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bool complete = false;
    const QList<FoodListRecord> read = FoodList::parse(bytes, name, &complete);
    QList<FoodListRecord> records;
    try {
        records = FoodList::parse(bytes, name);
    } catch (const RecordFileError &e) {
        FUZZ_CHECK(!complete);
        FUZZ_CHECK(e.message().contains(name));
        return 0;
    }
    FUZZ_CHECK(complete && read == records);
    for (const FoodListRecord &r : records)
        FUZZ_CHECK(r.heading ? r.caloriesText().isEmpty() : r.calories >= 0);

    Fuzz::putOnly(name, bytes);
    const FoodList::Outcome o = FoodList::add(Fuzz::folder(), QStringLiteral("Milk"), QStringLiteral("Kefir (1 cup)"),
                                              QStringLiteral("2"), QStringLiteral("76"));
    if (!o.added()) {
        FUZZ_CHECK(o.refusal.contains(name));
        FUZZ_CHECK(Fuzz::contents(name) == bytes);
        return 0;
    }
    const QList<FoodListRecord> back = FoodList::parse(Fuzz::contents(name), name);
    FUZZ_CHECK(back.size() == records.size() + 1);
    FUZZ_CHECK(back.last().name == QStringLiteral("Kefir (1 cup)") && !back.last().heading
               && back.last().calories == 38);
    for (qsizetype i = 0; i < records.size(); ++i) {
        FUZZ_CHECK(back[i].name == records[i].name && back[i].heading == records[i].heading);
        FUZZ_CHECK(back[i].heading || back[i].calories == records[i].calories);
    }
    return 0;
}
