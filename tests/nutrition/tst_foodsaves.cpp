/*
 * Checks the saves behind the food windows directly against files, with a fresh folder for each
 * test. Each test seeds the folder with TestEnvironment, calls FoodEntry::pick, FoodEntry::enter
 * or FoodDeletion::remove, and compares the exact bytes written. The `files` snapshot skips the
 * FileBatch lock and commit files, so a refused save can be checked as leaving every data file
 * byte for byte as it was. pickInto keeps the list of accepted picks the way the entry window
 * does, and enter is handed that list to compare against the pending file. Deletion tests then run
 * a later enter to show how a rewrite of the journal rounds a fractional correction.
 */
#include "common/FileBatch.h"
#include "nutrition/FoodDay.h"
#include "nutrition/FoodDeletion.h"
#include "nutrition/FoodEntry.h"
#include "nutrition/FoodGroups.h"
#include "nutrition/PendingFoods.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QtTest>

// The saves of the food windows as plain code: picking foods into the
// pending-food file, Enter filing them in the day's file and the journal,
// and deleting a logged food with its correction; each save all or none.
class TestFoodSaves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each `_data` slot first and feeds its rows, by column name through QFETCH, to
    // the slot of the same name without the suffix.
    void picksGoIntoThePendingFile();
    void pickFollowsTheLastPick_data();
    void pickFollowsTheLastPick();
    void picksAreRefused_data();
    void picksAreRefused();
    void enterFilesTheDayAndItsTotal();
    void enterWithNothingPickedMakesNoDayFile();
    void enterRefusesPicksThePendingFileLacks_data();
    void enterRefusesPicksThePendingFileLacks();
    void enterOfNothingButZeroCaloriesJournalsNothing();
    void enterPutsTheRecordInItsPlace_data();
    void enterPutsTheRecordInItsPlace();
    void enterWritesNothingWhenAFileIsDamaged_data();
    void enterWritesNothingWhenAFileIsDamaged();
    void deletionCorrections_data();
    void deletionCorrections();
    void deletionRemovesTheFirstOfTwoAndKeepsTheRest();
    void deletingTheLastFoodLeavesAnEmptyFile();
    void deletionOfAFoodNotThereChangesNothing();
    void deletionWritesNothingWhenAFileIsDamaged_data();
    void deletionWritesNothingWhenAFileIsDamaged();

private:
    // Sets only name and calories; every other field of the record keeps its default.
    static FoodListRecord food(const QString &name, double calories);
    // Maps each data file's name to its bytes; the folder's lock and commit files are left out.
    static QMap<QString, QByteArray> files(const QString &folder);
};

namespace {

// kDayFile and the "07-Dec-26" text in dayLine must match what the code under test derives from
// this date, or the day-file checks read the wrong file.
const QDate kDay(2026, 12, 7);
const QString kDayFile = QStringLiteral("Food07-Dec-26.txt");
// The journal of daily calorie records, newest day first, that enter and remove insert into.
const QString kJournal = QStringLiteral("FoodEnergy.txt");
// The pending-food file: one empty line after a reset, then one record per pick with its date
// between # signs.
const QString kPending = QStringLiteral("TempFood.txt");

// Picks as the entry window does: the food into the pending-food file and,
// once picked, into the window's list `shown`, which Enter files.
FoodEntry::Pick pickInto(QList<PendingFoodRecord> &shown, const QString &folder, const QDate &date, int group,
                         const FoodListRecord &food, const QString &multiplier, qint32 total)
{
    // Only an accepted pick joins `shown`, so a refused multiplier leaves the list as the window
    // would show it.
    const FoodEntry::Pick p = FoodEntry::pick(folder, date, FoodGroups::byCode(group), food, multiplier, total);
    if (p.picked())
        shown.append(p.record);
    return p;
}

// One day-file record under kDay: five quoted fields and a CRLF. The date text is fixed, so this
// fits kDay only.
QByteArray dayLine(const char *category, const char *food, const char *calories, const char *servings)
{
    return QByteArray("\"07-Dec-26\",\"") + category + "\",\"" + food + "\",\"" + calories + "\",\"" + servings
           + "\"\r\n";
}

} // namespace

FoodListRecord TestFoodSaves::food(const QString &name, double calories)
{
    FoodListRecord r;
    r.name = name;
    r.calories = calories;
    return r;
}

// Used before and after a refused save; equal maps prove nothing was written, created or deleted.
QMap<QString, QByteArray> TestFoodSaves::files(const QString &folder)
{
    QMap<QString, QByteArray> out;
    // QDir::Hidden also lists hidden files, so a stray hidden file left by a failed save would
    // show up.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        // These two files belong to the batch mechanism, not the data, and may exist or not
        // whatever the save's outcome.
        if (name != FileBatch::kLockFileName && name != FileBatch::kCommitFileName)
            out.insert(name, TestEnvironment::readFile(folder, name));
    }
    return out;
}

void TestFoodSaves::picksGoIntoThePendingFile()
{
    const QString folder = TestEnvironment::freshFolder();
    // An empty refusal string means success; the reset leaves the pending file holding just its
    // leading empty line.
    QCOMPARE(FoodEntry::reset(folder), QString());
    QCOMPARE(TestEnvironment::readFile(folder, kPending), QByteArray("\r\n"));
    FoodEntry::Pick p = FoodEntry::pick(folder, kDay, FoodGroups::byCode(1), food("Skim milk (1 cup)", 90),
                                        QStringLiteral("1.5"), 0);
    QVERIFY2(p.picked(), qPrintable(p.refusal));
    // 90 calories × 1.5 = 135.
    QCOMPARE(p.calories, 135);
    QCOMPARE(p.record.servings, QStringLiteral("1.5"));
    // The multiplier is stored as its number's text, whatever was typed.
    p = FoodEntry::pick(folder, kDay.addDays(1), FoodGroups::byCode(3), food("Apple (1 medium)", 13),
                        QStringLiteral(" .50"), 135);
    // 13 × 0.5 = 6.5, which rounds half to even to 6.
    QCOMPARE(p.calories, 6);
    QCOMPARE(p.record.servings, QStringLiteral("0.5"));
    // The total is now 135 + 6 = 141; "2.0" is stored as "2".
    p = FoodEntry::pick(folder, kDay, FoodGroups::byCode(4), food("Rye bread", 15), QStringLiteral("2.0"), 141);
    QCOMPARE(p.record.servings, QStringLiteral("2"));
    // Each record keeps the date it was picked under, so the apple's line reads 2026-12-08.
    QCOMPARE(TestEnvironment::readFile(folder, kPending),
             QByteArray("\r\n#2026-12-07#,\"Milk\",\"Skim milk (1 cup)\",\"90\",\"1.5\"\r\n"
                        "#2026-12-08#,\"Fruit\",\"Apple (1 medium)\",\"13\",\"0.5\"\r\n"
                        "#2026-12-07#,\"Grain\",\"Rye bread\",\"15\",\"2\"\r\n"));
    // A pending file that went missing starts again with its empty line.
    QFile::remove(QDir(folder).filePath(kPending));
    // With the file gone, the pick writes the leading empty line before its record rather than
    // failing.
    QVERIFY(FoodEntry::pick(folder, kDay, FoodGroups::byCode(5), food("Cola", 140), "1", 0).picked());
    QCOMPARE(TestEnvironment::readFile(folder, kPending),
             QByteArray("\r\n#2026-12-07#,\"Other\",\"Cola\",\"140\",\"1\"\r\n"));
    // A name a hand edit left with a double quote would not read back: it
    // is refused, naming its list.
    const FoodEntry::Pick odd = FoodEntry::pick(folder, kDay, FoodGroups::byCode(1), food("Milk \"shake\"", 200), "1", 0);
    // Group 1's list is Milk.txt, so the refusal points the user to the file to correct; the
    // pending file is left as it was.
    QVERIFY2(odd.refusal.contains(QStringLiteral("Milk.txt")), qPrintable(odd.refusal));
    QCOMPARE(TestEnvironment::readFile(folder, kPending),
             QByteArray("\r\n#2026-12-07#,\"Other\",\"Cola\",\"140\",\"1\"\r\n"));
    // A plain number of twelve characters is taken as typed.
    p = FoodEntry::pick(folder, kDay, FoodGroups::byCode(5), food("Cola", 140), "0.0000000001", 140);
    QVERIFY2(p.picked(), qPrintable(p.refusal));
    QCOMPARE(p.record.servings, QStringLiteral("0.0000000001"));
}

// Each row writes `before` over the pending file, picks skim milk once and expects `after`.
void TestFoodSaves::pickFollowsTheLastPick_data()
{
    // TempFood.txt as a hand edit may leave it, and what it holds after one
    // more pick (empty: refused, the file unchanged).
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray cola = "#2026-12-07#,\"Other\",\"Cola\",\"140\",\"1\"\r\n";
    const QByteArray milk = "#2026-12-07#,\"Milk\",\"Skim milk\",\"90\",\"1\"\r\n";
    QTest::newRow("as written") << "\r\n" + cola << "\r\n" + cola + milk;
    // Trailing blank lines are dropped, so the new pick follows the last record directly.
    QTest::newRow("blank lines after the picks") << "\r\n" + cola + "\r\n\r\n" << "\r\n" + cola + milk;
    // chopped(2) drops only the CRLF; the pick restores it before appending the new record.
    QTest::newRow("no line end") << "\r\n" + cola.chopped(2) << "\r\n" + cola + milk;
    // Only blank text: the file is rebuilt as the empty first line plus the new pick.
    QTest::newRow("blanks alone") << QByteArray("\r\n\r\n ") << "\r\n" + milk;
    // chopped(3) also removes the closing quote, leaving the last field open, which makes the pick
    // refuse.
    QTest::newRow("a last text not closed") << "\r\n" + cola.chopped(3) << QByteArray();
}

void TestFoodSaves::pickFollowsTheLastPick()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kPending, before);
    const FoodEntry::Pick p = FoodEntry::pick(folder, kDay, FoodGroups::byCode(1), food("Skim milk", 90), "1", 0);
    // An empty expected file marks a row where the pick must be refused and the file kept byte for
    // byte.
    if (after.isEmpty()) {
        QCOMPARE(p.refusal, QStringLiteral("The file TempFood.txt is damaged: a value has the wrong kind (its last "
                                           "record is not closed)."));
        QCOMPARE(TestEnvironment::readFile(folder, kPending), before);
        return;
    }
    QVERIFY2(p.picked(), qPrintable(p.refusal));
    QCOMPARE(TestEnvironment::readFile(folder, kPending), after);
}

void TestFoodSaves::picksAreRefused_data()
{
    QTest::addColumn<QString>("multiplier");
    // The calories picked before this pick; the limit checked is 32767 for the total after it.
    QTest::addColumn<int>("total"); // picked already
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no number") << "two" << 0 << FoodEntry::kBadServings;
    QTest::newRow("empty") << "" << 0 << FoodEntry::kBadServings;
    QTest::newRow("decimal comma") << "1,5" << 0 << FoodEntry::kBadServings;
    QTest::newRow("negative") << "-1" << 0 << FoodEntry::kBadServings;
    // 100 is the largest multiplier taken; 100.5 is past it.
    QTest::newRow("past 100") << "100.5" << 0 << FoodEntry::kBadServings;
    // 1e999 overflows a double to infinity, which is refused as not a usable number.
    QTest::newRow("infinite") << "1e999" << 0 << FoodEntry::kBadServings;
    // Only plain numbers of a few digits: any other would be stored as a
    // long text in every file the pick goes into.
    QTest::newRow("tiny, with an exponent") << "1e-320" << 0 << FoodEntry::kLongServings;
    QTest::newRow("in range, with an exponent") << "5E1" << 0 << FoodEntry::kLongServings;
    QTest::newRow("13 characters") << "0.00000000001" << 0 << FoodEntry::kLongServings;
    // The food here has 360 calories, so 32678 + 360 goes past 32767.
    QTest::newRow("total past 32767") << "1" << 32678 << FoodEntry::kTooMuch;
    // 100 × 360 = 36000, past 32767 even with nothing picked before.
    QTest::newRow("one pick past 32767") << "100" << 0 << FoodEntry::kTooMuch;
}

void TestFoodSaves::picksAreRefused()
{
    QFETCH(QString, multiplier);
    QFETCH(int, total);
    QFETCH(QString, refusal);
    const QString folder = TestEnvironment::freshFolder();
    FoodEntry::reset(folder);
    const FoodEntry::Pick p =
        FoodEntry::pick(folder, kDay, FoodGroups::byCode(1), food("Whole milk", 90 * 4), multiplier, total);
    QCOMPARE(p.refusal, refusal);
    // Whatever the refusal, nothing reaches the pending file.
    QCOMPARE(TestEnvironment::readFile(folder, kPending), QByteArray("\r\n"));
    // Just at the limit is fine.
    QVERIFY(FoodEntry::pick(folder, kDay, FoodGroups::byCode(1), food("Whole milk", 90), "1", 32677).picked());
}

void TestFoodSaves::enterFilesTheDayAndItsTotal()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kJournal, "\"09-Dec-26\",2100\r\n\"07-Dec-26\",1800\r\n\"01-Dec-26\",2000\r\n");
    FoodEntry::reset(folder);
    QList<PendingFoodRecord> shown;
    // Picked while the picker showed another day: filed under the day of Enter.
    pickInto(shown, folder, kDay.addDays(-3), 1, food("Skim milk (1 cup)", 90), "1.5", 0);
    pickInto(shown, folder, kDay.addDays(-3), 2, food("Chicken breast", 33), "1.1", 135);
    const FoodEntry::Entered e = FoodEntry::enter(folder, kDay, shown);
    QVERIFY2(e.ok(), qPrintable(e.refusal));
    QCOMPARE(e.foods, 2);
    // 90 × 1.5 = 135 and 33 × 1.1 = 36.3, rounded to 36, so 135 + 36 = 171.
    QCOMPARE(e.total, 171);
    // No file is created for the day the foods were picked.
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("Food04-Dec-26.txt"))));
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile),
             dayLine("Milk", "Skim milk (1 cup)", "90", "1.5") + dayLine("Meat", "Chicken breast", "33", "1.1"));
    // Before the records of its own day, after every later one.
    QCOMPARE(TestEnvironment::readFile(folder, kJournal),
             QByteArray("\"09-Dec-26\",2100\r\n\"07-Dec-26\",171\r\n\"07-Dec-26\",1800\r\n\"01-Dec-26\",2000\r\n"));
    // A successful enter resets the pending file to its empty line.
    QCOMPARE(TestEnvironment::readFile(folder, kPending), QByteArray("\r\n"));

    // A second Enter of the day appends to its file; its record comes first.
    shown.clear();
    pickInto(shown, folder, kDay, 5, food("Cola (12 fl oz)", 140), "1", 0);
    QVERIFY(FoodEntry::enter(folder, kDay, shown).ok());
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile),
             dayLine("Milk", "Skim milk (1 cup)", "90", "1.5") + dayLine("Meat", "Chicken breast", "33", "1.1")
                 + dayLine("Other", "Cola (12 fl oz)", "140", "1"));
    // The newer record for the same day, 140, goes before the earlier 171.
    QVERIFY(TestEnvironment::readFile(folder, kJournal).startsWith("\"09-Dec-26\",2100\r\n\"07-Dec-26\",140\r\n"
                                                                   "\"07-Dec-26\",171\r\n"));
}

// Nothing shown as chosen: nothing is filed, whatever the pending-food file
// holds (nothing, or what another copy of the program picked); the file is
// reset.
void TestFoodSaves::enterWithNothingPickedMakesNoDayFile()
{
    // An empty pending file, then one holding a pick made elsewhere; neither reaches a day file or
    // the journal.
    for (const QByteArray &pending : {QByteArray(), QByteArray("\r\n#2026-12-07#,\"Other\",\"Cola\",\"140\",\"1\"\r\n")}) {
        const QString folder = TestEnvironment::freshFolder();
        TestEnvironment::writeFile(folder, kJournal, "\"07-Dec-26\",1800\r\n");
        TestEnvironment::writeFile(folder, kPending, pending);
        // An empty list of shown picks is a successful enter of no foods.
        const FoodEntry::Entered e = FoodEntry::enter(folder, kDay, {});
        QVERIFY2(e.ok(), qPrintable(e.refusal));
        QCOMPARE(e.foods, 0);
        // Only the journal, unchanged, and the reset pending file remain; no day file is made.
        QCOMPARE(files(folder),
                 (QMap<QString, QByteArray>{{kJournal, "\"07-Dec-26\",1800\r\n"}, {kPending, "\r\n"}}));
    }
}

void TestFoodSaves::enterRefusesPicksThePendingFileLacks_data()
{
    // Each row differs from the single skim milk pick in one way: none, an extra pick, a different
    // food, servings or date.
    QTest::addColumn<QByteArray>("pending"); // what another copy of the program left there
    const QByteArray milk = "#2026-12-07#,\"Milk\",\"Skim milk (1 cup)\",\"90\",\"1\"\r\n";
    const QByteArray cola = "#2026-12-07#,\"Other\",\"Cola\",\"140\",\"1\"\r\n";
    QTest::newRow("reset") << QByteArray("\r\n");
    QTest::newRow("a pick added") << "\r\n" + milk + cola;
    QTest::newRow("another food") << "\r\n" + cola;
    QTest::newRow("other servings") << "\r\n" + QByteArray(milk).replace("\"1\"\r", "\"2\"\r");
    QTest::newRow("another pick date") << "\r\n" + QByteArray(milk).replace("07#", "08#");
}

// The window shows one skim milk; the pending-food file holds something
// else: nothing is filed, and the message names the file.
void TestFoodSaves::enterRefusesPicksThePendingFileLacks()
{
    QFETCH(QByteArray, pending);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kJournal, "\"07-Dec-26\",1800\r\n");
    FoodEntry::reset(folder);
    QList<PendingFoodRecord> shown;
    QVERIFY(pickInto(shown, folder, kDay, 1, food("Skim milk (1 cup)", 90), "1", 0).picked());
    // Written after the pick, in place of what the pick stored, as another copy of the program
    // would leave it.
    TestEnvironment::writeFile(folder, kPending, pending);
    const QMap<QString, QByteArray> before = files(folder);
    const FoodEntry::Entered e = FoodEntry::enter(folder, kDay, shown);
    // Any difference between the shown picks and the file's records refuses the whole enter.
    QCOMPARE(e.refusal, FoodEntry::kPicksChanged);
    // The message names TempFood.txt so the user knows which file disagreed.
    QVERIFY(e.refusal.contains(kPending));
    QCOMPARE(files(folder), before);
}

void TestFoodSaves::enterOfNothingButZeroCaloriesJournalsNothing()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kJournal, "\"07-Dec-26\",1800\r\n");
    FoodEntry::reset(folder);
    QList<PendingFoodRecord> shown;
    // A multiplier of 0 is accepted and gives 0 calories.
    pickInto(shown, folder, kDay, 1, food("Skim milk (1 cup)", 90), "0", 0);
    const FoodEntry::Entered e = FoodEntry::enter(folder, kDay, shown);
    QVERIFY(e.ok());
    QCOMPARE(e.total, 0);
    // The food is still filed in the day file with servings "0".
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile), dayLine("Milk", "Skim milk (1 cup)", "90", "0"));
    // A zero total adds no journal record.
    QCOMPARE(TestEnvironment::readFile(folder, kJournal), QByteArray("\"07-Dec-26\",1800\r\n"));
}

void TestFoodSaves::enterPutsTheRecordInItsPlace_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("empty journal") << QByteArray() << QByteArray("\"07-Dec-26\",90\r\n");
    // "missing" is a marker handled below: for this row no journal is written, so enter must
    // create it.
    QTest::newRow("missing journal") << QByteArray("missing") << QByteArray("\"07-Dec-26\",90\r\n");
    QTest::newRow("all later") << QByteArray("\"09-Dec-26\",1\r\n\"08-Dec-26\",2\r\n")
                               << QByteArray("\"09-Dec-26\",1\r\n\"08-Dec-26\",2\r\n\"07-Dec-26\",90\r\n");
    // The new day's record goes before the earlier day; the journal rewrite rounds -36.5 half to
    // even, giving -36.
    QTest::newRow("all earlier, old fraction rounded")
        << QByteArray("\"06-Dec-26\",-36.5\r\n") << QByteArray("\"07-Dec-26\",90\r\n\"06-Dec-26\",-36\r\n");
}

void TestFoodSaves::enterPutsTheRecordInItsPlace()
{
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, after);
    const QString folder = TestEnvironment::freshFolder();
    if (journal != "missing")
        TestEnvironment::writeFile(folder, kJournal, journal);
    FoodEntry::reset(folder);
    QList<PendingFoodRecord> shown;
    pickInto(shown, folder, kDay, 1, food("Skim milk (1 cup)", 90), "1", 0);
    QVERIFY(FoodEntry::enter(folder, kDay, shown).ok());
    QCOMPARE(TestEnvironment::readFile(folder, kJournal), after);
}

void TestFoodSaves::enterWritesNothingWhenAFileIsDamaged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("journal") << kJournal << QByteArray("\"07-Dec-26\",lots\r\n");
    // 1e12 does not fit a 32-bit value, so the journal is refused like unreadable text.
    QTest::newRow("journal value past 32 bits") << kJournal << QByteArray("\"07-Dec-26\",1e12\r\n");
    // Four fields with no line end: a day record cut short.
    QTest::newRow("day file") << kDayFile << QByteArray("\"07-Dec-26\",\"Milk\",\"Skim milk\",\"90\"");
    QTest::newRow("pending file") << kPending << QByteArray("\r\n#2026-12-07#,\"Milk\",\"Skim milk\",\"90\"");
    // A pending record whose servings are not a number.
    QTest::newRow("pending servings") << kPending << QByteArray("\r\n#2026-12-07#,\"Milk\",\"Skim\",\"90\",\"x\"\r\n");
}

void TestFoodSaves::enterWritesNothingWhenAFileIsDamaged()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kJournal, "\"07-Dec-26\",1800\r\n");
    FoodEntry::reset(folder);
    QList<PendingFoodRecord> shown;
    pickInto(shown, folder, kDay, 1, food("Skim milk (1 cup)", 90), "1", 0);
    // The damage is written after the pick, so the pick itself succeeded and only enter meets the
    // damaged file.
    TestEnvironment::writeFile(folder, file, bytes);
    const QMap<QString, QByteArray> before = files(folder);
    const FoodEntry::Entered e = FoodEntry::enter(folder, kDay, shown);
    // The refusal names the damaged file, and the snapshot proves no file was touched.
    QVERIFY2(e.refusal.contains(file), qPrintable(e.refusal));
    QCOMPARE(files(folder), before);
}

void TestFoodSaves::deletionCorrections_data()
{
    QTest::addColumn<QString>("calories");
    QTest::addColumn<QString>("servings");
    QTest::addColumn<QByteArray>("correction"); // empty: refused
    // The journal text after a later enter rewrites it: corrections rounded to whole numbers,
    // halves to even.
    QTest::addColumn<QByteArray>("rewritten");  // by the next insertion
    // When true the journal holds only the later day, so the correction is appended after it.
    QTest::addColumn<bool>("last"); // the journal holds later days only: the correction goes at its end
    // 90 × 1.5 = 135, written as -135.
    QTest::newRow("90 x 1.5") << "90" << "1.5" << QByteArray("-135") << QByteArray("-135") << false;
    // 33 × 1.5 = 49.5, written with its fraction as -49.5; the rewrite rounds half to even, to
    // -50.
    QTest::newRow("33 x 1.5") << "33" << "1.5" << QByteArray("-49.5") << QByteArray("-50") << false;
    // 33 × 1.1 = 36.3, written as -36.3 and rewritten as -36.
    QTest::newRow("33 x 1.1") << "33" << "1.1" << QByteArray("-36.3") << QByteArray("-36") << false;
    QTest::newRow("33 x 1.1, after the later days") << "33" << "1.1" << QByteArray("-36.3") << QByteArray("-36")
                                                   << true;
    // A zero-calorie food is corrected by "0", not a negative zero.
    QTest::newRow("90 x 0") << "90" << "0" << QByteArray("0") << QByteArray("0") << false;
    // 33 × 1.123456789012345 = 37.0740740374074 to 15 significant digits, the precision the
    // correction is written with.
    QTest::newRow("15 significant digits") << "33" << "1.123456789012345" << QByteArray("-37.0740740374074")
                                           << QByteArray("-37") << false;
    // A hand edit's food whose correction the journal cannot hold.
    QTest::newRow("beyond 32 bits") << "30000" << "100000" << QByteArray() << QByteArray() << false;
    QTest::newRow("calories of 99999999999") << "99999999999" << "1" << QByteArray() << QByteArray() << false;
    QTest::newRow("calories of 1e300") << "1e300" << "1" << QByteArray() << QByteArray() << false;
    // 90 × 1e9 = 9e10, likewise too large.
    QTest::newRow("servings of 1e9") << "90" << "1e9" << QByteArray() << QByteArray() << false;
}

void TestFoodSaves::deletionCorrections()
{
    QFETCH(QString, calories);
    QFETCH(QString, servings);
    QFETCH(QByteArray, correction);
    QFETCH(QByteArray, rewritten);
    QFETCH(bool, last);
    const QString folder = TestEnvironment::freshFolder();
    const QByteArray milk = "\"07-Dec-26\",\"Milk\",\"Skim milk\",\"" + calories.toLatin1() + "\",\""
                            + servings.toLatin1() + "\"\r\n";
    const QByteArray other = dayLine("Fruit", "Apple", "95", "1");
    const QByteArray later = "\"08-Dec-26\",300\r\n";
    // With `last` set the same-day record is dropped, so the correction must go after every later
    // day.
    const QByteArray sameDay = last ? QByteArray() : QByteArray("\"07-Dec-26\",1800\r\n");
    // The food to delete sits between two copies of another food, so the removal must keep what is
    // on both sides.
    TestEnvironment::writeFile(folder, kDayFile, other + milk + other);
    TestEnvironment::writeFile(folder, kJournal, later + sameDay);
    FoodDayRecord row;
    row.category = QStringLiteral("Milk");
    row.food = QStringLiteral("Skim milk");
    row.calories = calories;
    row.servings = servings;
    const QMap<QString, QByteArray> before = files(folder);
    const FoodDeletion::Outcome o = FoodDeletion::remove(folder, kDay, row);
    // An empty expected correction marks a row the deletion must refuse.
    if (correction.isEmpty()) {
        // A correction no rewrite of the journal could write back: the
        // food's own fault, named with its day file; the journal is fine.
        QCOMPARE(o.refusal, QStringLiteral("The food Skim milk in %1 cannot be deleted: its calories are too large "
                                           "to record.")
                                .arg(kDayFile));
        QVERIFY(!o.removed);
        QCOMPARE(files(folder), before);
        return;
    }
    QVERIFY2(o.ok(), qPrintable(o.refusal));
    QVERIFY(o.removed);
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile), other + other);
    // The correction is placed after the later day and before the older record of its own day.
    QCOMPARE(TestEnvironment::readFile(folder, kJournal), later + "\"07-Dec-26\"," + correction + "\r\n" + sameDay);
    // The next save of the journal rounds it, halves to even.
    FoodEntry::reset(folder);
    QList<PendingFoodRecord> shown;
    pickInto(shown, folder, kDay, 1, food("Skim milk", 90), "1", 0);
    QVERIFY(FoodEntry::enter(folder, kDay.addDays(2), shown).ok());
    QCOMPARE(TestEnvironment::readFile(folder, kJournal),
             "\"09-Dec-26\",90\r\n" + later + "\"07-Dec-26\"," + rewritten + "\r\n" + sameDay);
}

void TestFoodSaves::deletionRemovesTheFirstOfTwoAndKeepsTheRest()
{
    const QString folder = TestEnvironment::freshFolder();
    // 250 foods, two of them the same: only the first of those goes.
    QByteArray day;
    // Foods named 0 to 249, each 81 calories with one serving.
    for (int i = 0; i < 250; ++i)
        day += dayLine("Grain", QByteArray::number(i).constData(), "81", "1");
    const QByteArray twin = dayLine("Milk", "Skim milk", "90", "1.5");
    const QByteArray seventh = dayLine("Grain", "7", "81", "1");
    const QByteArray kept = day;
    // Only the line for food "7" matches, so one twin goes in just before it and another at the
    // end.
    day.replace(seventh, twin + seventh);
    day += twin;
    TestEnvironment::writeFile(folder, kDayFile, day);
    FoodDayRecord row = FoodDay::parse(twin, kDayFile).first();
    // A changed date text still matches, showing the date field takes no part in finding the
    // record.
    row.date = QStringLiteral("another day's text"); // the date field is not compared
    QVERIFY(FoodDeletion::remove(folder, kDay, row).removed);
    // The earlier twin goes first, leaving the original 250 lines and the later twin.
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile), kept + twin);
    QVERIFY(FoodDeletion::remove(folder, kDay, row).removed);
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile), kept);
    // After both removals the day parses back to the 250 original foods.
    QCOMPARE(FoodDay::read(folder, kDay).size(), 250);
    QCOMPARE(TestEnvironment::readFile(folder, kJournal),
             QByteArray("\"07-Dec-26\",-135\r\n\"07-Dec-26\",-135\r\n"));
}

void TestFoodSaves::deletingTheLastFoodLeavesAnEmptyFile()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kDayFile, dayLine("Meat", "Chicken breast", "33", "1.1"));
    FoodDayRecord row = FoodDay::read(folder, kDay).first();
    const FoodDeletion::Outcome o = FoodDeletion::remove(folder, kDay, row);
    QVERIFY(o.removed);
    // The correction is the exact double -(33 × 1.1), before any rounding.
    QCOMPARE(o.correction, -(33 * 1.1));
    // Removing the only food leaves the day file in place with no bytes.
    QVERIFY(QFile::exists(QDir(folder).filePath(kDayFile)));
    QCOMPARE(TestEnvironment::readFile(folder, kDayFile), QByteArray());
    // The journal is created holding the unrounded correction.
    QCOMPARE(TestEnvironment::readFile(folder, kJournal), QByteArray("\"07-Dec-26\",-36.3\r\n"));
}

void TestFoodSaves::deletionOfAFoodNotThereChangesNothing()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, kDayFile, dayLine("Meat", "Chicken breast", "33", "1.1"));
    TestEnvironment::writeFile(folder, kJournal, "\"07-Dec-26\",1800\r\n");
    const QMap<QString, QByteArray> before = files(folder);
    FoodDayRecord row = FoodDay::read(folder, kDay).first();
    // The calendar moved to a day without the food, or to one without a file.
    for (const QDate &day : {kDay, kDay.addDays(1)}) {
        FoodDayRecord other = row;
        // "1.10" equals 1.1 as a number but not as text; records are matched by their stored
        // texts, so nothing is found.
        other.servings = day == kDay ? QStringLiteral("1.10") : row.servings;
        const FoodDeletion::Outcome o = FoodDeletion::remove(folder, day, other);
        // Neither a missing match nor a day with no file is an error; removed stays false and the
        // files are unchanged.
        QVERIFY(o.ok());
        QVERIFY(!o.removed);
        QCOMPARE(files(folder), before);
    }
    // Calories that are not a number are refused before any file is read or written.
    row.calories = QStringLiteral("lots");
    QCOMPARE(FoodDeletion::remove(folder, kDay, row).refusal, FoodDeletion::kNotNumbers);
    QCOMPARE(files(folder), before);
}

void TestFoodSaves::deletionWritesNothingWhenAFileIsDamaged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray milk = dayLine("Milk", "Skim milk", "90", "1.5");
    // A last journal record with a date but no value.
    QTest::newRow("journal") << kJournal << QByteArray("\"07-Dec-26\",1800\r\n\"06-Dec-26\"");
    // 31 February is no real day, so the journal's date fails to parse.
    QTest::newRow("journal date") << kJournal << QByteArray("\"31-Feb-26\",1800\r\n");
    // The damaged record follows the food to delete; the whole file is checked, not just the
    // records up to the match.
    QTest::newRow("day file after the food") << kDayFile << milk + "\"07-Dec-26\",\"Milk\",\"Skim milk\",\"x\",\"1\"\r\n";
    // A record cut off after its second field.
    QTest::newRow("day file cut off") << kDayFile << milk + "\"07-Dec-26\",\"Milk\"";
}

void TestFoodSaves::deletionWritesNothingWhenAFileIsDamaged()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    const QString folder = TestEnvironment::freshFolder();
    const QByteArray milk = dayLine("Milk", "Skim milk", "90", "1.5");
    // Two identical foods, so a removal would have something to remove if the damage were ignored.
    TestEnvironment::writeFile(folder, kDayFile, milk + milk);
    TestEnvironment::writeFile(folder, kJournal, "\"07-Dec-26\",1800\r\n");
    // For the day-file rows this overwrites the two-milk file with the damaged text.
    TestEnvironment::writeFile(folder, file, bytes);
    const QMap<QString, QByteArray> before = files(folder);
    // The row is parsed from the same line the day file holds, so it would match if the files were
    // readable.
    const FoodDeletion::Outcome o = FoodDeletion::remove(folder, kDay, FoodDay::parse(milk, kDayFile).first());
    // The refusal names the damaged file, and nothing is removed or written.
    QVERIFY2(o.refusal.contains(file), qPrintable(o.refusal));
    QVERIFY(!o.removed);
    QCOMPARE(files(folder), before);
}

PULSAR_TEST_MAIN_CORE(TestFoodSaves)
#include "tst_foodsaves.moc"
