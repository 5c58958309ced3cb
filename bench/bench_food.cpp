// The food saves and the food entry window's list: Enter of a day's foods
// (the day file, the food journal and the pending foods), the deletion of a
// logged food (the day file and the journal), a food picked and the picks
// cleared (the pending foods), a food added to a group list, and the entry
// window filling its list from a group list, each the whole action of the
// window's button or opening. Each save has its floor beside it (see
// BenchData::registerSave()).
#include "BenchData.h"

#include "Program.h"
#include "common/DateText.h"
#include "common/RecordWriter.h"
#include "nutrition/FoodDay.h"
#include "nutrition/FoodDeletion.h"
#include "nutrition/FoodEntry.h"
#include "nutrition/FoodList.h"
#include "nutrition/PendingFoods.h"
#include "nutrition/frmFoodEntry.h"
#include "shell/MDIFitness.h"
#include "shell/mFormProcedures.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace BenchData;

// The pending-food file with `foods` picks, of at most 32767 calories in
// all, as the entry window allows: foods of 40 to 99 calories.
QByteArray pendingFoods(int foods, const QDate &day)
{
    QByteArray out = PendingFoods::emptyForm();
    for (int i = 0; i < foods; ++i)
        out += PendingFoods::line({day, QStringLiteral("Milk"), QStringLiteral("Food %1 (1 serving)").arg(i),
                                   QString::number(40 + i % 60), QStringLiteral("1.5")});
    return out;
}

// A food-group list of `foods` foods under a heading every ten.
QByteArray foodList(int foods)
{
    QByteArray out;
    for (int i = 0; i < foods; ++i) {
        if (i % 10 == 0)
            out += FoodList::headingLine(QStringLiteral("Heading %1").arg(i / 10));
        out += FoodList::line(QStringLiteral("Food %1 (1 serving)").arg(i), 50 + i % 300);
    }
    return out;
}

// The day of the food saves at `scale`, amid the journal.
QDate foodSaveDay(int scale)
{
    return journalDate(kJournalRecords * scale, kJournalRecords * scale / 2);
}

// The picks of the entry window at `scale`: what the pending-food file of
// 20 picks (200 at ten times) holds.
QList<PendingFoodRecord> picksOf(const Folder &folder)
{
    return PendingFoods::parse(RecordFile::read(folder.file(PendingFoods::kFileName)), PendingFoods::kFileName);
}

// Enter of a day of 20 foods (200 at ten times) into a journal of 10001
// records (100010): the pending foods read and checked, the day's file,
// empty before, read and appended to, the total inserted into the journal,
// the pending file reset.
Save foodDayEnter(Folder &folder, int scale)
{
    const QDate day = foodSaveDay(scale);
    folder.write(FoodDay::kJournalFileName, journal(kJournalRecords * scale));
    folder.write(PendingFoods::kFileName, pendingFoods(20 * scale, day));
    folder.write(FoodDay::fileName(day), QByteArray());
    return {{PendingFoods::kFileName, FoodDay::fileName(day), FoodDay::kJournalFileName},
            [path = folder.path(), day, picks = picksOf(folder), scale] {
                const FoodEntry::Entered e = FoodEntry::enter(path, day, picks);
                return e.ok() && e.foods == 20 * scale ? QString() : QStringLiteral("entered: %1").arg(e.refusal);
            }};
}

// The deletion of a food from the middle of a day of 200 foods (2000 at ten
// times), with the journal of the Enter: the day's file read, checked and
// rewritten without it, the correction inserted into the journal.
Save foodDeletion(Folder &folder, int scale)
{
    const QDate day = foodSaveDay(scale);
    folder.write(FoodDay::kJournalFileName, journal(kJournalRecords * scale));
    const QByteArray foods = foodDay(200 * scale, day);
    folder.write(FoodDay::fileName(day), foods);
    return {{FoodDay::fileName(day), FoodDay::kJournalFileName},
            [path = folder.path(), day, middle = FoodDay::parse(foods, FoodDay::fileName(day))[100 * scale]] {
                const FoodDeletion::Outcome o = FoodDeletion::remove(path, day, middle);
                return o.removed ? QString() : QStringLiteral("not removed: %1").arg(o.refusal);
            }};
}

// Select in the entry window: one more food of the milk list into the
// pending-food file of 20 picks (200 at ten times).
Save foodPick(Folder &folder, int scale)
{
    const QDate day = foodSaveDay(scale);
    folder.write(PendingFoods::kFileName, pendingFoods(20 * scale, day));
    qint32 total = 0;
    for (const PendingFoodRecord &p : picksOf(folder))
        total += qint32(FoodDay::itemCalories(p.calories.toDouble(), p.servings.toDouble()));
    const FoodListRecord food{QStringLiteral("Kefir (1 cup)"), false, 110, 3};
    return {{PendingFoods::kFileName}, [path = folder.path(), day, food, total] {
                return FoodEntry::pick(path, day, *FoodGroups::byName(QStringLiteral("Milk")), food,
                                       QStringLiteral("1.5"), total)
                    .refusal;
            }};
}

// Clear List in the entry window: the pending-food file of 20 picks (200 at
// ten times) set to its empty form.
Save foodPicksCleared(Folder &folder, int scale)
{
    folder.write(PendingFoods::kFileName, pendingFoods(20 * scale, foodSaveDay(scale)));
    return {{PendingFoods::kFileName}, [path = folder.path()] { return FoodEntry::reset(path); }};
}

// The add-food window's Enter: a food added at the end of the milk list of
// 1000 foods (10000 at ten times), the list read and checked whole.
Save foodAddedToList(Folder &folder, int scale)
{
    const FoodGroup &milk = *FoodGroups::byName(QStringLiteral("Milk"));
    folder.write(milk.listFile, foodList(1000 * scale));
    return {{milk.listFile}, [path = folder.path()] {
                return FoodList::add(path, QStringLiteral("Milk"), QStringLiteral("Kefir (1 cup)"), QStringLiteral("1"),
                                     QStringLiteral("110"))
                    .refusal;
            }};
}

const bool kRegistered = [] {
    registerSave("FoodDayEnter", foodDayEnter);
    registerSave("FoodDeletion", foodDeletion);
    registerSave("FoodPick", foodPick);
    registerSave("FoodPicksCleared", foodPicksCleared);
    registerSave("FoodAddedToList", foodAddedToList);
    return true;
}();

// The food entry window of the whole program filling its list from a list
// of 1000 foods (10000 at ten times), read and shown, as at its opening.
void FillFoodEntryList(benchmark::State &state)
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    qputenv("PULSAR_DATA_DIR", data.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir().mkpath(data);
    {
        QFile list(QDir(data).filePath(QStringLiteral("Milk.txt")));
        const QByteArray bytes = foodList(1000 * int(state.range(0)));
        if (!list.open(QIODevice::WriteOnly) || list.write(bytes) != bytes.size())
            qFatal("cannot write the list");
    }
    mFormProcedures::setPauses(0, 0);
    MDIFitness *main = createProgram();
    main->click(QStringLiteral("itmMilk"));
    auto *window = qobject_cast<frmFoodEntry *>(main->form(frmFoodEntry::kName));
    if (!window) {
        state.SkipWithError("the food entry window did not open");
        delete main;
        return;
    }
    for (auto _ : state) {
        window->Information(1);
        benchmark::DoNotOptimize(window->foods()->topLevelItemCount());
    }
    state.counters["rows"] = double(window->foods()->topLevelItemCount());
    delete main;
}
BENCHMARK(FillFoodEntryList)->Apply(scales);

} // namespace
