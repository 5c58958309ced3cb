/*
 * Checks the weight-training catalogue and what fills it. The tests compare the shipped data with
 * StandardExercises, show how WeightCatalogue turns a stored set field or a sets-box text into a
 * count, and show how StandardExercises::install and CustomExercise::add append catalogue records,
 * create empty exercise logs and add calorie-factor records. CalorieFactors lookup is checked on
 * its own. Every test that writes starts from TestEnvironment::freshFolder and seeds only the
 * files it needs. A refused call is checked by comparing whole-folder snapshots taken before and
 * after, which shows that a refusal writes nothing. Each data-driven slot pairs a _data function
 * that adds rows with a body that QFETCHes them by column name.
 */
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "support/TestEnvironment.h"
#include "workouts/CalorieFactors.h"
#include "workouts/CustomExercise.h"
#include "workouts/ExerciseLogName.h"
#include "workouts/StandardExercises.h"
#include "workouts/WeightCatalogue.h"

#include <QtTest>

// The weight-training catalogue, the standard and custom exercises that fill
// it, and the calorie factors.
class TestWeightCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedDataHoldsEveryStandardExercise();
    void storedSetsGiveOneCount_data();
    void storedSetsGiveOneCount();
    void setsBoxOfTheCreationWindows_data();
    void setsBoxOfTheCreationWindows();
    void standardInstallWritesRecordAndEmptyLog();
    void duplicateFromAnotherGroupIsSkipped();
    void badSetsBoxWritesNothing();
    void existingLogKeepsItsEntries();
    void nameMissingFromExerciseTextGetsNoDescription();
    void damagedCatalogueRefusesTheInstall();
    void customExerciseIsAdded();
    void customExerciseFollowsTheLastRecord_data();
    void customExerciseFollowsTheLastRecord();
    void customRefusals_data();
    void customRefusals();
    void factorLookupTakesTheFirstExactName_data();
    void factorLookupTakesTheFirstExactName();
    void catalogueReadAgainGivesWhatItHoldsNow();

private:
    // Resolves a file name against the source tree's data folder (PULSAR_SOURCE_DATA_DIR), so the
    // test reads the data as shipped rather than a copy in a test folder.
    static QString shipped(const QString &fileName);
    static QMap<QString, QByteArray> snapshot(const QString &folder);
};

QString TestWeightCatalogue::shipped(const QString &fileName)
{
    return RecordFile::path(QStringLiteral(PULSAR_SOURCE_DATA_DIR), fileName);
}

// Maps each regular file name in the folder to its bytes. Comparing two snapshots therefore
// catches any file created, removed or changed. Hidden files and subfolders are not listed,
// because only QDir::Files is asked for.
QMap<QString, QByteArray> TestWeightCatalogue::snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files.insert(name, TestEnvironment::readFile(folder, name));
    return files;
}

// Checks the shipped data against StandardExercises. The list has kCount entries. Every name
// carries no outer blanks and has a non-empty description in the shipped exercise text. A few
// indices hold exact spellings, and the shipped weight-training factor is 0.05.
void TestWeightCatalogue::shippedDataHoldsEveryStandardExercise()
{
    const QString data = QStringLiteral(PULSAR_SOURCE_DATA_DIR);
    QCOMPARE(StandardExercises::all().size(), StandardExercises::kCount);
    for (const StandardExercises::Standard &s : StandardExercises::all()) {
        // A name equal to its trimmed self has no leading or trailing blanks to get in the way of
        // matching it against the exercise text.
        QCOMPARE(s.name, s.name.trimmed());
        QVERIFY2(!StandardExercises::descriptionOf(data, s.name).isEmpty(), qPrintable(s.name));
    }
    // install is handed indices into this list, so these checks pin both the order and each stored
    // spelling exactly as it stands.
    QCOMPARE(StandardExercises::all()[8].name, QStringLiteral("Shruggs"));
    QCOMPARE(StandardExercises::all()[10].name, QStringLiteral("Lat PullDown"));
    QCOMPARE(StandardExercises::all()[16].name, QStringLiteral("Forward Dumbbell Lung"));
    // code() is the two-letter group prefix that starts a catalogue record and a log file name.
    // Here index 16 gives Le.
    QCOMPARE(StandardExercises::all()[16].code(), QStringLiteral("Le"));

    const auto factors = CalorieFactors::read(data);
    // lookup takes the factor list and a name; the shipped file must give 0.05 for weight
    // training.
    QCOMPARE(CalorieFactors::lookup(factors, CalorieFactors::kWeightTraining), 0.05);
    // The shipped catalogue and journal are empty files.
    QCOMPARE(RecordFile::read(shipped(WeightCatalogue::kFileName)), QByteArray());
    QCOMPARE(RecordFile::read(shipped(QStringLiteral("ExerciseCalories.txt"))), QByteArray());
}

void TestWeightCatalogue::storedSetsGiveOneCount_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("count");
    QTest::newRow("text 3") << QByteArray("\"3\"") << 3;
    QTest::newRow("bare 2") << QByteArray("2") << 2;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("4") << QByteArray("4") << 4;
    QTest::newRow("5") << QByteArray("5") << 5;
    QTest::newRow("0 counts as 5") << QByteArray("0") << 5;
    QTest::newRow("7 counts as 5") << QByteArray("\"7\"") << 5;
    QTest::newRow("-1 counts as 5") << QByteArray("-1") << 5;
    QTest::newRow("2.5 rounds to even 2") << QByteArray("2.5") << 2;
    QTest::newRow("3.5 rounds to 4") << QByteArray("\"3.5\"") << 4;
    QTest::newRow("a word counts as 5") << QByteArray("\"three\"") << 5;
}

void TestWeightCatalogue::storedSetsGiveOneCount()
{
    QFETCH(QByteArray, field);
    QFETCH(int, count);
    // The record holds group Bi, name Curl and description d, with the field under test as its
    // fourth value and the CRLF line end the catalogue uses.
    const QByteArray bytes = "\"Bi\",\"Curl\",\"d\"," + field + "\r\n";
    const auto list = WeightCatalogue::parse(bytes, QStringLiteral("ExerciseDescription.txt"));
    QCOMPARE(list.size(), 1);
    QCOMPARE(int(list[0].setCount()), count);
}

void TestWeightCatalogue::setsBoxOfTheCreationWindows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sets"); // 0: refused
    // For the sets box, unlike a stored field, a value outside 1 to 5 is refused rather than
    // counted as 5. A fraction gives its whole part, so 2.7 gives 2, while 0.5 is refused.
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("2.7 gives 2") << "2.7" << 2;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("6") << "6" << 0;
    QTest::newRow("7") << "7" << 0;
    QTest::newRow("0.5") << "0.5" << 0;
    QTest::newRow("word") << "three" << 0;
    // An empty box is refused too, just like a word.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("40000") << "40000" << 0;
}

void TestWeightCatalogue::setsBoxOfTheCreationWindows()
{
    QFETCH(QString, text);
    QFETCH(int, sets);
    // setsFromBox returns an empty optional on refusal; value_or(0) shows that as the 0 the table
    // uses to mean refused.
    QCOMPARE(int(WeightCatalogue::setsFromBox(text).value_or(0)), sets);
}

void TestWeightCatalogue::standardInstallWritesRecordAndEmptyLog()
{
    const QString folder = TestEnvironment::freshFolder();
    // Descriptions are read from the exercise text in the target folder, so the shipped copy is
    // placed there before installing.
    QFile::copy(shipped(StandardExercises::kTextFileName), RecordFile::path(folder, StandardExercises::kTextFileName));
    TestEnvironment::writeFile(folder, WeightCatalogue::kFileName, QByteArray());

    // install takes pairs of list index and sets-box text. Its result's installed holds the
    // indices it wrote.
    const auto result = StandardExercises::install(folder, {{0, QStringLiteral("3")}});
    QVERIFY(result.complete());
    QCOMPARE(result.installed, QList<int>{0});
    const QString description = StandardExercises::descriptionOf(folder, QStringLiteral("Barbell Curl"));
    // A standard record quotes its set count ("3"). A custom record writes the count bare (see
    // customExerciseIsAdded).
    QCOMPARE(TestEnvironment::readFile(folder, WeightCatalogue::kFileName),
             "\"Bi\",\"Barbell Curl\",\"" + description.toLatin1() + "\",\"3\"\r\n");
    // The log file name is the group code followed by the exercise name, so the new log is
    // BiBarbell Curl.txt, created empty.
    QVERIFY(QFileInfo::exists(RecordFile::path(folder, QStringLiteral("BiBarbell Curl.txt"))));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("BiBarbell Curl.txt")), QByteArray());

    // Nothing ticked: nothing changes, and the install still ends normally.
    const auto before = snapshot(folder);
    QVERIFY(StandardExercises::install(folder, {}).complete());
    // The empty selection leaves every file byte for byte as it was.
    QCOMPARE(snapshot(folder), before);
}

void TestWeightCatalogue::duplicateFromAnotherGroupIsSkipped()
{
    const QString folder = TestEnvironment::freshFolder();
    // A custom "Bench Press" under Legs blocks the standard one (Chest); the
    // exercises before and after it are installed.
    const QByteArray custom = "\"Le\",\"Bench Press\",\"mine\",2\r\n";
    // The seed record writes its set count bare, in the form a custom record takes.
    TestEnvironment::writeFile(folder, WeightCatalogue::kFileName, custom);
    // The pairs are given as 14, 12, 2, yet installed reads 2 then 14 and the records are appended
    // in that order. Index 12 (Bench Press) is the one skipped.
    const auto result = StandardExercises::install(
        folder, {{14, QStringLiteral("1")}, {12, QStringLiteral("2")}, {2, QStringLiteral("4")}});
    QVERIFY(result.complete());
    QCOMPARE(result.installed, (QList<int>{2, 14}));
    // A skipped name goes to duplicates; the install still reports complete.
    QCOMPARE(result.duplicates, QStringList{QStringLiteral("Bench Press")});
    // No exercise text is in this folder, so both installed records get an empty description, and
    // the custom record stays first.
    QCOMPARE(TestEnvironment::readFile(folder, WeightCatalogue::kFileName),
             custom + "\"Bi\",\"Staggered-Grip Pull-up\",\"\",\"4\"\r\n"
                      "\"Ch\",\"Dumbbell Fly\",\"\",\"1\"\r\n");
    // A skipped exercise gets no log file of its own.
    QVERIFY(!QFileInfo::exists(RecordFile::path(folder, QStringLiteral("ChBench Press.txt"))));
    // alreadyCreated builds the message shown for a name that is taken; it is checked word for
    // word.
    QCOMPARE(ExerciseLogName::alreadyCreated(QStringLiteral("Bench Press")),
             QStringLiteral("You've already created a database for Bench Press.  Go to Edit->Delete "
                            "Exercise to delete the database and then come back to add the exercise "
                            "if you wish."));
}

void TestWeightCatalogue::badSetsBoxWritesNothing()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, WeightCatalogue::kFileName, QByteArray());
    const auto before = snapshot(folder);
    // Index 1 is fine, but index 4's box holds 7: not even index 1 is written.
    const auto result =
        StandardExercises::install(folder, {{1, QStringLiteral("2")}, {4, QStringLiteral("7")}});
    // The boxes are all checked before anything is written, so the bad box at index 4 stops index
    // 1 as well.
    QVERIFY(!result.complete());
    // badSets names the exercise whose box was refused, here the one at index 4.
    QCOMPARE(result.refusal, StandardExercises::badSets(QStringLiteral("Seated Triceps Extension")));
    QVERIFY(result.installed.isEmpty());
    QCOMPARE(snapshot(folder), before);
}

// Installing a standard exercise or adding a custom one whose log already exists keeps that log's
// entries rather than emptying it. No catalogue file is seeded here.
void TestWeightCatalogue::existingLogKeepsItsEntries()
{
    const QString folder = TestEnvironment::freshFolder();
    const QByteArray log = "\"07-Dec-26\",100,10\r\n";
    // Standard: a log left behind by a removed catalogue record.
    TestEnvironment::writeFile(folder, QStringLiteral("BiBarbell Curl.txt"), log);
    QVERIFY(StandardExercises::install(folder, {{0, QStringLiteral("1")}}).complete());
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("BiBarbell Curl.txt")), log);
    // Custom: likewise.
    TestEnvironment::writeFile(folder, QStringLiteral("ChCurl.txt"), log);
    // add takes the group's full name, the name, a description and the sets-box text. Chest gives
    // the code Ch, so the log is ChCurl.txt.
    QVERIFY(CustomExercise::add(folder, {QStringLiteral("Chest"), QStringLiteral("Curl"), QString(),
                                         QStringLiteral("1")})
                .added());
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("ChCurl.txt")), log);
}

void TestWeightCatalogue::nameMissingFromExerciseTextGetsNoDescription()
{
    const QString folder = TestEnvironment::freshFolder();
    // The exercise text has Barbell Curl (index 0) but not Dumbbell Biceps Curl (index 1). Leg
    // Squats is never asked for.
    TestEnvironment::writeFile(folder, StandardExercises::kTextFileName,
                               "\"Barbell Curl\",\"curl it\"\r\n\"Leg Squats\",\"squat\"\r\n");
    // The exercise missing from the text is still installed, with an empty description, rather
    // than refused.
    QVERIFY(StandardExercises::install(folder, {{0, QStringLiteral("1")}, {1, QStringLiteral("1")}})
                .complete());
    QCOMPARE(TestEnvironment::readFile(folder, WeightCatalogue::kFileName),
             QByteArray("\"Bi\",\"Barbell Curl\",\"curl it\",\"1\"\r\n"
                        "\"Bi\",\"Dumbbell Biceps Curl\",\"\",\"1\"\r\n"));
}

void TestWeightCatalogue::damagedCatalogueRefusesTheInstall()
{
    const QString folder = TestEnvironment::freshFolder();
    // The record ends after three values, one short, so the catalogue cannot be parsed.
    TestEnvironment::writeFile(folder, WeightCatalogue::kFileName, "\"Bi\",\"Curl\",\"cut short\"\r\n");
    const auto before = snapshot(folder);
    const auto result = StandardExercises::install(folder, {{0, QStringLiteral("1")}});
    // install refuses with a message naming the catalogue file and writes nothing.
    QVERIFY(result.refusal.contains(WeightCatalogue::kFileName));
    QCOMPARE(snapshot(folder), before);
    // add reads the same catalogue and refuses as well, leaving the folder unchanged.
    QVERIFY(!CustomExercise::add(folder, {QStringLiteral("Biceps"), QStringLiteral("Mine"), QString(),
                                          QStringLiteral("1")})
                 .added());
    QCOMPARE(snapshot(folder), before);
}

void TestWeightCatalogue::customExerciseIsAdded()
{
    const QString folder = TestEnvironment::freshFolder();
    // The factors file has no final line end, yet the new factor record must still start on a line
    // of its own.
    TestEnvironment::writeFile(folder, CalorieFactors::kFileName, "\"Weight training\",0.05"); // no line end
    // The name is given with outer blanks and the description holds a CRLF.
    const auto outcome = CustomExercise::add(
        folder, {QStringLiteral("Chest"), QStringLiteral("  Curl  "), QStringLiteral("two\r\nlines"),
                 QStringLiteral("3")});
    QVERIFY2(outcome.added(), qPrintable(outcome.refusal));
    // The name is trimmed to Curl. The description keeps its CRLF inside the quotes, so this one
    // record spans two lines of the file, and the set count is written bare.
    QCOMPARE(TestEnvironment::readFile(folder, WeightCatalogue::kFileName),
             QByteArray("\"Ch\",\"Curl\",\"two\r\nlines\",3\r\n"));
    QVERIFY(QFileInfo::exists(RecordFile::path(folder, QStringLiteral("ChCurl.txt"))));
    // The custom exercise gets a factor record of 0.05, appended after a CRLF that closes the old
    // last line.
    QCOMPARE(TestEnvironment::readFile(folder, CalorieFactors::kFileName),
             QByteArray("\"Weight training\",0.05\r\n\"Curl\",0.05\r\n"));
    // The multi-line description reads back as written.
    const auto list = WeightCatalogue::read(folder);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].description, QStringLiteral("two\r\nlines"));
    QCOMPARE(list[0].setCount(), qint16(3));

    // The same name again, in any group, is refused.
    const auto again = CustomExercise::add(
        folder, {QStringLiteral("Legs"), QStringLiteral("Curl"), QString(), QStringLiteral("1")});
    // Names are unique across groups: giving Legs instead of Chest does not help, and the refusal
    // is the already-created message.
    QCOMPARE(again.refusal, ExerciseLogName::alreadyCreated(QStringLiteral("Curl")));
}

void TestWeightCatalogue::customExerciseFollowsTheLastRecord_data()
{
    // How a hand edit left the catalogue and the factors' end, and what
    // they hold after a custom exercise (empty: refused, both unchanged).
    QTest::addColumn<QByteArray>("ending");
    // The catalogue and factors endings are separate columns, though the looped rows give both the
    // same ending.
    QTest::addColumn<QByteArray>("factorsEnding");
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QByteArray>("factors");
    const QByteArray press = "\"Sh\",\"Press\",\"\",3\r\n";
    const QByteArray training = "\"Weight training\",0.05\r\n";
    const QByteArray added = "\"Ch\",\"Fly\",\"\",2\r\n";
    const QByteArray factor = "\"Fly\",0.05\r\n";
    // Each ending goes after the last record of both files. In every case, blanks and tabs
    // included, it is dropped and the new record follows the last CRLF directly.
    for (const QByteArray &ending : {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("\r\n\r\n\r\n"),
                                     QByteArray(" \t \r\n  ")}) {
        // Percent-encoding keeps the row name printable when the ending holds CR, LF or tab.
        QTest::addRow("ending %s", ending.toPercentEncoding().constData())
            << ending << ending << press + added << training + factor;
    }
    // A last record whose last text is not closed reads, but would take
    // the new record into that text.
    QTest::newRow("a last text not closed") << QByteArray("\"Sh\",\"Row\",\"\",\"3") << QByteArray() << QByteArray()
                                            << QByteArray();
}

// A record appended to a catalogue or the factors stands on a line of its
// own after their last record, whatever a hand edit left after it; one
// that could not read as a record of its own is refused, and nothing is
// written.
void TestWeightCatalogue::customExerciseFollowsTheLastRecord()
{
    QFETCH(QByteArray, ending);
    QFETCH(QByteArray, factorsEnding);
    QFETCH(QByteArray, catalogue);
    QFETCH(QByteArray, factors);
    const QString folder = TestEnvironment::freshFolder();
    // The catalogue always starts with the Press record, and the table varies only what follows
    // it. In the refused row the ending is itself an unclosed record.
    const QByteArray catalogueBefore = "\"Sh\",\"Press\",\"\",3\r\n" + ending;
    const QByteArray factorsBefore = "\"Weight training\",0.05\r\n" + factorsEnding;
    TestEnvironment::writeFile(folder, WeightCatalogue::kFileName, catalogueBefore);
    TestEnvironment::writeFile(folder, CalorieFactors::kFileName, factorsBefore);
    const auto outcome = CustomExercise::add(
        folder, {QStringLiteral("Chest"), QStringLiteral("Fly"), QString(), QStringLiteral("2")});
    // An empty expected catalogue marks the refused row. Both files stay as they were, and no
    // ChFly.txt log is created.
    if (catalogue.isEmpty()) {
        QCOMPARE(outcome.refusal, QStringLiteral("The file ExerciseDescription.txt is damaged: a value has the wrong "
                                                 "kind (its last record is not closed)."));
        QCOMPARE(TestEnvironment::readFile(folder, WeightCatalogue::kFileName), catalogueBefore);
        QCOMPARE(TestEnvironment::readFile(folder, CalorieFactors::kFileName), factorsBefore);
        QVERIFY(!QFileInfo::exists(RecordFile::path(folder, QStringLiteral("ChFly.txt"))));
        return;
    }
    QVERIFY2(outcome.added(), qPrintable(outcome.refusal));
    QCOMPARE(TestEnvironment::readFile(folder, WeightCatalogue::kFileName), catalogue);
    QCOMPARE(TestEnvironment::readFile(folder, CalorieFactors::kFileName), factors);
    // Reading back shows that each file parses as exactly two records, so the new record did not
    // merge with anything left after the old one.
    QCOMPARE(WeightCatalogue::read(folder).size(), 2);
    QCOMPARE(CalorieFactors::read(folder).size(), 2);
}

void TestWeightCatalogue::customRefusals_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("sets");
    QTest::addColumn<QString>("refusal");
    const QString ok = QStringLiteral("fine");
    // Leaving the prompt text in the name box counts as no name, the same as an empty or
    // blank-only name.
    QTest::newRow("prompt left") << "Biceps" << CustomExercise::kNamePrompt << ok << "1" << CustomExercise::kNoName;
    QTest::newRow("empty name") << "Biceps" << "" << ok << "1" << CustomExercise::kNoName;
    QTest::newRow("blanks only") << "Biceps" << "   " << ok << "1" << CustomExercise::kNoName;
    // A double quote, slash, backslash or tab in a name is refused, as is a letter the file's code
    // page cannot hold.
    QTest::newRow("double quote") << "Biceps" << "Big \"C\"" << ok << "1" << CustomExercise::kBadName;
    QTest::newRow("slash") << "Biceps" << "Up/Down" << ok << "1" << CustomExercise::kBadName;
    QTest::newRow("backslash") << "Biceps" << "Up\\Down" << ok << "1" << CustomExercise::kBadName;
    QTest::newRow("tab") << "Biceps" << "Up\tDown" << ok << "1" << CustomExercise::kBadName;
    QTest::newRow("not in the code page") << "Biceps" << QString::fromUtf8("Curl \u4e00") << ok << "1"
                                          << CustomExercise::kBadName;
    // Descriptions are written between quotes, so a quote inside one is refused.
    QTest::newRow("quote in description") << "Biceps" << "Curl" << "say \"hi\"" << "1"
                                          << CustomExercise::kBadText;
    // The sets box follows the same rule as setsFromBox: only 1 to 5.
    QTest::newRow("sets 0") << "Biceps" << "Curl" << ok << "0" << CustomExercise::kBadSets;
    QTest::newRow("sets 6") << "Biceps" << "Curl" << ok << "6" << CustomExercise::kBadSets;
    QTest::newRow("sets word") << "Biceps" << "Curl" << ok << "x" << CustomExercise::kBadSets;
    // "Bi" + the name + ".txt" must fit the file system's 255 bytes; a
    // letter beyond ASCII takes two of them.
    QTest::newRow("name of 250 letters") << "Biceps" << QString(250, u'x') << ok << "1" << ExerciseLogName::kTooLong;
    // 2 + 125 × 2 + 4 = 256 bytes: half as many letters reach the same length.
    QTest::newRow("name of 125 accented letters") << "Biceps" << QString(125, QChar(0xE9)) << ok << "1"
                                                  << ExerciseLogName::kTooLong;
    // A typed group could name any file: "Pe" + "rsonalInformation".
    QTest::newRow("typed group") << "Personal" << "rsonalInformation" << ok << "1" << CustomExercise::kBadGroup;
}

void TestWeightCatalogue::customRefusals()
{
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, sets);
    QFETCH(QString, refusal);
    const QString folder = TestEnvironment::freshFolder();
    // The seeded PersonalInformation.txt is the file the typed-group row would reach; the snapshot
    // shows it stays untouched.
    TestEnvironment::writeFile(folder, QStringLiteral("PersonalInformation.txt"), "\"07-Dec-26\",30,150,70\r\n");
    const auto before = snapshot(folder);
    // The refusal must equal the constant exactly, and the folder must match its snapshot.
    QCOMPARE(CustomExercise::add(folder, {group, name, description, sets}).refusal, refusal);
    QCOMPARE(snapshot(folder), before);
}

// The factors file lists Squash twice. lookup returns the factor of the first pair whose name
// matches exactly, with case and blanks counting, and 0 when no name matches.
void TestWeightCatalogue::factorLookupTakesTheFirstExactName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("factor");
    // 0.07 comes from the first Squash pair, not the 0.09 after it.
    QTest::newRow("first of two") << "Squash" << 0.07;
    QTest::newRow("case counts") << "squash" << 0.0;
    QTest::newRow("blanks count") << "Squash " << 0.0;
    QTest::newRow("not there gives 0, not the last pair's") << "Golf" << 0.0;
    QTest::newRow("weight training") << "Weight training" << 0.05;
}

void TestWeightCatalogue::factorLookupTakesTheFirstExactName()
{
    QFETCH(QString, name);
    QFETCH(double, factor);
    const QString folder = TestEnvironment::freshFolder();
    // ".05" with no leading zero reads as 0.05.
    TestEnvironment::writeFile(folder, CalorieFactors::kFileName,
                               "\"Weight training\",.05\r\n\"Squash\",0.07\r\n\"Squash\",0.09\r\n\"Last\",0.3\r\n");
    QCOMPARE(CalorieFactors::lookup(CalorieFactors::read(folder), name), factor);
    // A missing file holds no pairs.
    QCOMPARE(CalorieFactors::lookup(CalorieFactors::read(TestEnvironment::freshFolder()), name), 0.0);
}

void TestWeightCatalogue::catalogueReadAgainGivesWhatItHoldsNow()
{
    // Read again and again, as every save reads it: each read gives what
    // the bytes hold then, a damaged catalogue is refused every time, and
    // reading as far as it can says so.
    const QString name = WeightCatalogue::kFileName;
    // Two records of the same length with different names: the second read must not give back the
    // first one's name.
    const QByteArray curl = "\"Bi\",\"Curl\",\"\",3\r\n";
    const QByteArray press = "\"Sh\",\"Pres\",\"\",3\r\n"; // as long
    // The slash in the name is what makes this record damaged.
    const QByteArray damaged = "\"Bi\",\"Cu/l\",\"\",3\r\n";
    // Two rounds show that a read does not depend on the reads before it.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(WeightCatalogue::parse(curl, name).first().name, QStringLiteral("Curl"));
        QCOMPARE(WeightCatalogue::parse(press, name).first().name, QStringLiteral("Pres"));
        // Without a completeness flag, a damaged record makes parse throw RecordFileError.
        QVERIFY_THROWS_EXCEPTION(RecordFileError, WeightCatalogue::parse(damaged, name));
        bool complete = true;
        // With a flag, parse returns the records before the damage (here one) and clears the flag
        // instead of throwing.
        QVERIFY(WeightCatalogue::parse(curl + damaged, name, &complete).size() == 1 && !complete);
        // A clean parse sets the flag back to true, so a flag left false by the earlier call does
        // not stick.
        QVERIFY(WeightCatalogue::parse(curl, name, &complete).size() == 1 && complete);
        // CalorieFactors parses fresh each time as well: 0.1, then 0.2.
        QCOMPARE(CalorieFactors::parse("\"Running\",0.1\r\n", name).first().factor, 0.1);
        QCOMPARE(CalorieFactors::parse("\"Running\",0.2\r\n", name).first().factor, 0.2);
    }
}

PULSAR_TEST_MAIN_CORE(TestWeightCatalogue)
#include "tst_weightcatalogue.moc"
