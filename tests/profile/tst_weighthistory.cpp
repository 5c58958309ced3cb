/*
 * Tests for the body-weight history file and the personal profile kept in the settings.
 * ProfileBoxes turns the text of the profile boxes into a history entry of whole numbers, or into
 * a problem message, and saves the boxes to Settings. WeightHistory adds a record at the top of
 * its file in a folder; before writing, it reads every record already there, and any damage throws
 * RecordFileError and leaves the file unchanged. read() returns the records up to the first
 * damaged one, together with that error. Each test works in a fresh folder from TestEnvironment,
 * and the two-copies test uses POSIX fork and waitpid to run two saving processes at once.
 */
#include "common/DateText.h"
#include "common/RecordFile.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "profile/PersonalProfile.h"
#include "profile/WeightHistory.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// The body-weight history file and the profile kept in the settings.
class TestWeightHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryTakesWholeParts_data();
    void entryTakesWholeParts();
    void newRecordGoesFirstWhateverItsDate();
    void missingHistoryIsCreated();
    void trailingBlankLinesEndTheHistory();
    void damagedHistoryStaysAsItWas_data();
    void damagedHistoryStaysAsItWas();
    void readerKeepsWhatItCouldRead();
    void everyOlderRecordIsWrittenBackWhole_data();
    void everyOlderRecordIsWrittenBackWhole();
    void historyDamagedAfterItsOwnSavesIsRefused();
    void longHistoryIsCheckedWhole_data();
    void longHistoryIsCheckedWhole();
    void twoCopiesOfTheProgramLoseNoWeighing();
    void closingStoresNearestWholeNumbers();
    void unusableBoxKeepsTheStoredValue();
    void storedProfileAndItsDefaults();

private:
    // A record whose first field is no date: read() reports it as a placeholder with no day.
    // Several tests seed the file with it so the history is not empty.
    static const QByteArray kPlaceholder;
};

const QByteArray TestWeightHistory::kPlaceholder = "\"Initializer\",0,0,0\r\n";

void TestWeightHistory::entryTakesWholeParts_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<int>("recordAge");
    QTest::addColumn<int>("recordWeight");
    QTest::addColumn<int>("recordHeight");
    QTest::addColumn<QString>("problem");

    // Fractions are cut off rather than rounded: 150.7 pounds is stored as 150, and the height is
    // 5 × 12 + 11 = 71 inches.
    QTest::newRow("150.7 pounds, 5 ft 11 in") << "30" << "150.7" << "5" << "11" << 30 << 150 << 71 << "";
    // Age 30.9 is stored as 30, and 5.9 feet counts as 5, giving 5 × 12 + 0 = 60 inches.
    QTest::newRow("5.9 feet count as 5") << "30.9" << "150" << "5.9" << "0" << 30 << 150 << 60 << "";
    // 2730 × 12 + 7 = 32767, the largest qint16, is still accepted as the total height.
    QTest::newRow("largest height") << "0" << "0" << "2730" << "7" << 0 << 0 << 32767 << "";
    QTest::newRow("weight no number") << "30" << "abc" << "5" << "11" << 0 << 0 << 0
                                      << "Your weight must be a number from 0 to 32767.";
    QTest::newRow("empty age") << "" << "150" << "5" << "11" << 0 << 0 << 0
                               << "Your age must be a number from 0 to 32767.";
    QTest::newRow("weight too large") << "30" << "40000" << "5" << "11" << 0 << 0 << 0
                                      << "Your weight must be a number from 0 to 32767.";
    QTest::newRow("negative inches") << "30" << "150" << "5" << "-0.5" << 0 << 0 << 0
                                     << "Your height in inches must be a number from 0 to 32767.";
    // Each part is in range, but 2730 × 12 + 8 = 32768 is one past the largest qint16, so the
    // total is refused.
    QTest::newRow("height over 32767 inches") << "30" << "150" << "2730" << "8" << 0 << 0 << 0
                                              << "Your height must be at most 32767 inches in all.";
}

void TestWeightHistory::entryTakesWholeParts()
{
    QFETCH(QString, age);
    QFETCH(QString, weight);
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(QString, problem);
    ProfileBoxes boxes;
    boxes.age = age;
    boxes.weight = weight;
    boxes.feet = feet;
    boxes.inches = inches;
    const auto entry = boxes.historyEntry();
    // An empty problem means the entry is usable. The numbers are compared only then, because the
    // data rows give zeros for refused entries.
    QCOMPARE(entry.problem, problem);
    if (entry.ok()) {
        QTEST(int(entry.age), "recordAge");
        QTEST(int(entry.weight), "recordWeight");
        QTEST(int(entry.height), "recordHeight");
    }
}

void TestWeightHistory::newRecordGoesFirstWhateverItsDate()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, kPlaceholder);
    const WeightHistory history(folder);
    // addFirst always writes at the top and never sorts by date, so the file lists records in save
    // order, newest save first. An earlier date saved last still ends up first.
    history.addFirst(QDate(2026, 12, 14), 30, 151, 71);
    history.addFirst(QDate(2026, 12, 14), 30, 150, 71); // same day, later save
    history.addFirst(QDate(2026, 12, 7), 30, 149, 71);  // a week back
    QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName),
             QByteArray("\"07-Dec-26\",30,149,71\r\n"
                        "\"14-Dec-26\",30,150,71\r\n"
                        "\"14-Dec-26\",30,151,71\r\n")
                 + kPlaceholder);

    // The same object reads the file back after its own writes. The placeholder stays last and has
    // no day.
    const auto contents = history.read();
    QVERIFY(!contents.error);
    QCOMPARE(contents.records.size(), 4);
    QCOMPARE(contents.records[0].day(), std::optional<QDate>(QDate(2026, 12, 7)));
    QVERIFY(!contents.records[0].isPlaceholder());
    QVERIFY(contents.records[3].isPlaceholder());
    QCOMPARE(contents.records[3].day(), std::nullopt);
}

void TestWeightHistory::missingHistoryIsCreated()
{
    const QString folder = TestEnvironment::freshFolder();
    // With no file in the folder, the new file holds only the new record, with no placeholder.
    WeightHistory(folder).addFirst(QDate(2026, 1, 5), 41, 180, 70);
    QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName),
             QByteArray("\"05-Jan-26\",41,180,70\r\n"));
}

void TestWeightHistory::trailingBlankLinesEndTheHistory()
{
    const QString folder = TestEnvironment::freshFolder();
    // Blank lines after the last record, including one holding a single space, end the history.
    // They are not counted, and the next save drops them.
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, kPlaceholder + "\r\n \r\n\r\n");
    const WeightHistory history(folder);
    QCOMPARE(history.read().records.size(), 1);
    QVERIFY(!history.read().error);
    history.addFirst(QDate(2026, 1, 5), 41, 180, 70);
    QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName),
             QByteArray("\"05-Jan-26\",41,180,70\r\n") + kPlaceholder);
}

void TestWeightHistory::damagedHistoryStaysAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    // The second record stops after three fields, so reading runs past the end of the file.
    QTest::newRow("ends inside a record")
        << QByteArray("\"14-Dec-26\",30,150,71\r\n\"07-Dec-26\",30,149\r\n") << int(RecordFileError::PastEnd);
    QTest::newRow("weight too large")
        << QByteArray("\"14-Dec-26\",30,40000,71\r\n") << int(RecordFileError::Overflow);
    QTest::newRow("age no number")
        << QByteArray("\"14-Dec-26\",thirty,150,71\r\n") << int(RecordFileError::TypeMismatch);
    // A date that is not quoted but has a quote inside it cannot be read as a date field.
    QTest::newRow("quote inside a date")
        << QByteArray("14-Dec\"26,30,150,71\r\n") << int(RecordFileError::TypeMismatch);
}

void TestWeightHistory::damagedHistoryStaysAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, bytes);
    try {
        // The save must throw. Its message names the history file, and the bytes on disk must stay
        // exactly as they were written.
        WeightHistory(folder).addFirst(QDate(2026, 12, 21), 30, 148, 71);
        QFAIL("a damaged history was rewritten");
    } catch (const RecordFileError &e) {
        QCOMPARE(int(e.code()), code);
        QVERIFY2(e.message().contains("PersonalInformation.txt"), qPrintable(e.message()));
    }
    QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName), bytes);
}

void TestWeightHistory::everyOlderRecordIsWrittenBackWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("older"); // what follows the new record
    const QByteArray plain = "\"14-Dec-26\",30,150,71\r\n\"07-Dec-26\",30,149,71\r\n";
    QTest::newRow("as the writer writes it") << plain << plain;
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // A record spread over two lines with a fractional weight comes back on one line, and 150.5 is
    // written as 150.
    QTest::newRow("a record over lines, with fractions")
        << "\"15-Dec-26\",30\r\n150.5,71\r\n" + plain << "\"15-Dec-26\",30,150,71\r\n" + plain;
    // Line feeds alone, with no final line end, come back with CRLF after every record.
    QTest::newRow("line feeds only, no last line end") << QByteArray(plain).replace("\r\n", "\n").chopped(1) << plain;
    QTest::newRow("blanks around the numbers") << QByteArray("\"14-Dec-26\", 30 ,150 , 71\r\n")
                                               << QByteArray("\"14-Dec-26\",30,150,71\r\n");
}

// A weighing writes every older record back on one line of whole numbers,
// as the writer writes it, whatever shape it stood in.
void TestWeightHistory::everyOlderRecordIsWrittenBackWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, older);
    // withFirst works on bytes alone and touches no file, so the rewriting can be checked without
    // a folder.
    const QByteArray made = WeightHistory::withFirst(bytes, QStringLiteral("PersonalInformation.txt"),
                                                     QDate(2026, 12, 16), 30, 140, 71);
    QCOMPARE(made, "\"16-Dec-26\",30,140,71\r\n" + older);
}

void TestWeightHistory::historyDamagedAfterItsOwnSavesIsRefused()
{
    // Weighed twice by the program, then its oldest record damaged by
    // another program: the next weighing reads every record again and
    // refuses the history, which stays as it was.
    const QString folder = TestEnvironment::freshFolder();
    // The oldest record is written directly; the two saves that follow come from the program.
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, "\"07-Dec-26\",30,149,71\r\n");
    const WeightHistory history(folder);
    history.addFirst(QDate(2026, 12, 14), 30, 150, 71);
    history.addFirst(QDate(2026, 12, 15), 30, 151, 71);
    QByteArray damaged = TestEnvironment::readFile(folder, WeightHistory::kFileName);
    // Only the oldest record contains ",149,", so exactly one line is damaged and both newer
    // records stay whole.
    damaged.replace(",149,", ",X49,");
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, damaged);
    // The same history object is used again: it still rereads the file instead of trusting its
    // earlier saves.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, history.addFirst(QDate(2026, 12, 16), 30, 152, 71));
    QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName), damaged);
}

namespace {

// A history of `records` weighings as the writer writes them, one a day
// back from the last day of 2049: its lines.
QList<QByteArray> largeHistory(int records)
{
    QList<QByteArray> lines;
    for (int i = 0; i < records; ++i)
        lines.append('"' + DateText::medium(QDate(2049, 12, 31).addDays(-i)).toLatin1() + "\",40,"
                     + QByteArray::number(150 + i % 40) + ",70\r\n");
    return lines;
}

} // namespace

void TestWeightHistory::longHistoryIsCheckedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code"); // the error the weighing refuses it with, or -1
    QTest::addColumn<int>("line"); // and the line it names
    // Thirty thousand lines, so damage near the end lies far from the start of the file.
    const QList<QByteArray> plain = largeHistory(30000);
    const int late = 29000; // a record near the end
    const auto with = [&](const QByteArray &from, const QByteArray &to) {
        QList<QByteArray> lines = plain;
        // Replacing the age field ",40," on one line only. ",40,40000" joins 40000 onto the
        // weight's digits, far past 32767.
        lines[late].replace(from, to);
        return lines.join();
    };
    QTest::newRow("as the writer writes it") << plain.join() << -1 << 0;
    QTest::newRow("blank lines at the end") << plain.join() + "\r\n\r\n" << -1 << 0;
    QTest::newRow("a weight too large") << with(",40,", ",40,40000") << int(RecordFileError::Overflow) << late + 1;
    QTest::newRow("an age that is no number") << with(",40,", ",forty,") << int(RecordFileError::TypeMismatch)
                                              << late + 1;
}

// Every record of a long history is checked at every weighing: damage far
// from its start is refused, naming its line, and the history stays as it
// was.
void TestWeightHistory::longHistoryIsCheckedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, line);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, bytes);
    try {
        WeightHistory(folder).addFirst(QDate(2050, 1, 1), 30, 140, 71);
        // A code of -1 marks the rows expected to be accepted. Reaching this point with a real
        // code means damage went unnoticed.
        QVERIFY2(code < 0, "a damaged history was taken");
        QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName),
                 "\"01-Jan-50\",30,140,71\r\n" + largeHistory(30000).join());
    } catch (const RecordFileError &e) {
        QCOMPARE(int(e.code()), code);
        QCOMPARE(e.line(), line);
        QCOMPARE(TestEnvironment::readFile(folder, WeightHistory::kFileName), bytes);
    }
}

void TestWeightHistory::readerKeepsWhatItCouldRead()
{
    // A record may span lines; reading stops at the first damaged record.
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, WeightHistory::kFileName,
                               "\"14-Dec-26\",30\r\n150.5,71\r\n\"07-Dec-26\",30,x,71\r\n" + kPlaceholder);
    const auto contents = WeightHistory(folder).read();
    QCOMPARE(contents.records.size(), 1);
    // read() keeps fractions as read (150.5), unlike the writer, which stores whole numbers.
    QCOMPARE(contents.records[0].weight, 150.5);
    QCOMPARE(contents.records[0].height, 71.0);
    QVERIFY(contents.error);
    QCOMPARE(contents.error->code(), RecordFileError::TypeMismatch);
    QCOMPARE(contents.error->line(), 3);

    // A folder with no history file reads as no records.
    QVERIFY(WeightHistory(TestEnvironment::freshFolder()).read().records.isEmpty());
}

// Two copies of the program saving weighings into one folder at once: the
// folder's lock makes each save read the history the other one left, so
// every weighing reported saved is there.
void TestWeightHistory::twoCopiesOfTheProgramLoseNoWeighing()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, WeightHistory::kFileName, kPlaceholder);
    constexpr int kSaves = 60;
    QList<pid_t> children;
    // The copy number is saved as the age, which later tells the two processes' records apart.
    for (qint16 copy = 1; copy <= 2; ++copy) {
        const pid_t pid = ::fork();
        // The child process. _exit skips the atexit handlers and buffered output it inherited from
        // the test process.
        if (pid == 0) {
            int saved = 0;
            for (int i = 0; i < kSaves; ++i) {
                try {
                    // A fresh WeightHistory for each save. Every weight 100 + i is distinct within
                    // a copy, so the order can be checked later.
                    WeightHistory(folder).addFirst(QDate(2026, 12, 7), copy, qint16(100 + i), 70);
                    ++saved;
                } catch (const RecordFileError &) {
                }
            }
            ::_exit(saved == kSaves ? 0 : 1);
        }
        QVERIFY(pid > 0);
        children.append(pid);
    }
    for (pid_t pid : std::as_const(children)) {
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        // The child must have exited normally with status 0.
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a save was refused");
    }
    const WeightHistory::Contents contents = WeightHistory(folder).read();
    QVERIFY(!contents.error);
    // 2 × 60 saves plus the placeholder gives 121 records.
    QCOMPARE(contents.records.size(), 2 * kSaves + 1);
    for (int copy = 1; copy <= 2; ++copy) {
        QList<double> weights;
        for (const WeightHistoryRecord &r : contents.records) {
            // The file is newest first, so prepending rebuilds each copy's save order: 100, 101, …
            // 159.
            if (r.age == copy)
                weights.prepend(r.weight);
        }
        QCOMPARE(weights.size(), kSaves);
        for (int i = 0; i < kSaves; ++i)
            QCOMPARE(weights[i], 100.0 + i); // in the order each copy saved them
    }
}

void TestWeightHistory::closingStoresNearestWholeNumbers()
{
    Settings settings(TestEnvironment::freshFolder() + "/s.ini");
    // The fields run first name, last name, age, weight, feet, inches, sex. Unlike historyEntry,
    // saving rounds to the nearest number, with halves going to the even neighbour: 36.5 gives 36,
    // 10.5 gives 10, 150.7 gives 151 and 5.9 gives 6.
    ProfileBoxes boxes{"Ada", "Byron", "36.5", "150.7", "5.9", "10.5", "Female"};
    QVERIFY(boxes.save(settings).isEmpty());
    using namespace SettingKeys;
    QCOMPARE(settings.get(PersonalInformation, FirstName, ""), QString("Ada"));
    QCOMPARE(settings.get(PersonalInformation, LastName, ""), QString("Byron"));
    QCOMPARE(settings.get(PersonalInformation, Weight, ""), QString("151"));
    QCOMPARE(settings.get(PersonalInformation, Age, ""), QString("36"));
    QCOMPARE(settings.get(PersonalInformation, HFeet, ""), QString("6"));
    QCOMPARE(settings.get(PersonalInformation, HInches, ""), QString("10"));
    QCOMPARE(settings.get(PersonalInformation, Sex, ""), QString("Female"));
}

void TestWeightHistory::unusableBoxKeepsTheStoredValue()
{
    Settings settings(TestEnvironment::freshFolder() + "/s.ini");
    using namespace SettingKeys;
    settings.set(PersonalInformation, Weight, "160");
    settings.set(PersonalInformation, Age, "40");
    // Age 99999 is out of range, and weight "15O" holds a letter O, so neither can be used.
    ProfileBoxes boxes{"Ada", "Byron", "99999", "15O", "5", "11", "Female"};
    // save returns one message for each box it could not use, weight before age. The stored value
    // for that box is left untouched.
    const QStringList kept = boxes.save(settings);
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept[0].contains("weight"));
    QVERIFY(kept[1].contains("age"));
    QCOMPARE(settings.get(PersonalInformation, Weight, ""), QString("160"));
    QCOMPARE(settings.get(PersonalInformation, Age, ""), QString("40"));
    // Boxes that can be used are still stored even when others are refused.
    QCOMPARE(settings.get(PersonalInformation, HFeet, ""), QString("5"));
    QCOMPARE(settings.get(PersonalInformation, FirstName, ""), QString("Ada"));
}

void TestWeightHistory::storedProfileAndItsDefaults()
{
    Settings settings(TestEnvironment::freshFolder() + "/s.ini");
    // Empty settings give these defaults for every field.
    PersonalProfile first = PersonalProfile::load(settings);
    QCOMPARE(first.firstName, QString("Enter First Name"));
    QCOMPARE(first.lastName, QString("Enter Last Name"));
    QCOMPARE(first.weight, qint16(95));
    QCOMPARE(first.age, qint16(15));
    QCOMPARE(first.feet, qint16(2));
    QCOMPARE(first.inches, qint16(1));
    QCOMPARE(first.sex, QString("M"));
    QCOMPARE(first.windowCaption(), QString("Personal Information"));

    using namespace SettingKeys;
    settings.set(PersonalInformation, FirstName, "Ada");
    settings.set(PersonalInformation, Weight, "450");
    // An age that is no number falls back to the default 15, while a weight of 450 is taken as
    // stored.
    settings.set(PersonalInformation, Age, "old");
    const PersonalProfile p = PersonalProfile::load(settings);
    QCOMPARE(p.weight, qint16(450));
    QCOMPARE(p.age, qint16(15));
    QCOMPARE(PersonalProfile::storedWeight(settings), qint16(450));
    // With a first name stored, the caption starts with that name and carries the weight reminder.
    QCOMPARE(p.windowCaption(),
             QString("Ada's Personal Information - Remember To Update Your Weight"));
}

PULSAR_TEST_MAIN_CORE(TestWeightHistory)
#include "tst_weighthistory.moc"
