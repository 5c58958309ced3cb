/*
 * Drives the workout module's aerobic pick, make-your-own, entry and delete windows the way a user
 * would, with menu items, clicks, key presses and hovers, and checks the files each window leaves
 * in the fixture's data folder. Each test builds a ShellFixture with registerWorkoutWindows and
 * options(), often seeds files with write(), triggers a menu item and fetches the window it opened
 * with windowAs. Messages the windows raise are read back with takeMessages or messages. A
 * folderSnapshot taken before a refused action proves that nothing on disk changed. Every calorie
 * figure follows from the weight of 150 and the date set in options().
 */
#include "common/SettingKeys.h"
#include "shell/DatePicker.h"
#include "shell/LabelButton.h"
#include "shell/Shape.h"
#include "shell/Spinner.h"
#include "shell/TextBox.h"
#include "support/ShellFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"
#include "workouts/AerobicWorkout.h"
#include "workouts/CustomAerobic.h"
#include "workouts/ExerciseDeletion.h"
#include "workouts/ExerciseLogName.h"
#include "workouts/WorkoutWindows.h"
#include "workouts/frmDelete.h"
#include "workouts/frmEnterAero.h"
#include "workouts/frmMakeOwnAero.h"
#include "workouts/frmPickAero.h"
#include "FolderSnapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

// The aerobic windows and the deletion window as the user drives them.
class TestAerobicWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ticked activities go into the catalogue in box order and get logs, and the ticks are cleared
    // afterwards.
    void pickInstallsTheTickedActivities();
    // An activity already in the catalogue stops the run partway, and the boxes stay ticked.
    void pickStopsAtAnActivityAlreadyThere();
    void pickNamesToggleAndHint();
    void makeOwnAddsAnActivity();
    void makeOwnOptionsAndRefusal();
    void entryListsTheClassOfTheCheckedItem_data();
    void entryListsTheClassOfTheCheckedItem();
    // Which of the distance and terrain controls show depends on the flags of the chosen
    // activity's catalogue record.
    void entryShowsWhatTheActivityRecords();
    void entrySavesOnMouseDown();
    void entryRefusesAndWritesNothing();
    void minutesRollOverIntoHours();
    // Deletion removes the chosen catalogue rows and their logs, but not a log with the same name
    // in another class.
    void deleteRemovesTheChosenRows();
    void deleteLeavesADamagedCatalogue();
    void deleteIsAllOrNone();
    void makeOwnBoundsTheSampleAndTheName();
    void entryListsTheFirstActivityOfACatalogueWithAByteOrderMark();

private:
    static ShellFixture::Options options();
    static void choose(QListWidget *list, const QString &text);
};

namespace {

// Six records, each holding a class code, a name and three flags. In the entry window the fourth
// field decides whether the distance box shows and the fifth whether terrain shows: indoor Golf
// shows distance only, Skiing shows terrain only, and Running shows both. Golf appears in two
// classes, so the tests can show that the class keeps their logs apart. "Squash " keeps its
// trailing space, and so does its log name.
const QByteArray kCatalogue = "\"Ou\",\"Golf\",#TRUE#,#FALSE#,#FALSE#\r\n"
                              "\"Ou\",\"Running\",#TRUE#,#TRUE#,#TRUE#\r\n"
                              "\"Ou\",\"Skiing\",#TRUE#,#FALSE#,#TRUE#\r\n"
                              "\"In\",\"Golf\",#TRUE#,#TRUE#,#FALSE#\r\n"
                              "\"In\",\"Squash \",#TRUE#,#FALSE#,#FALSE#\r\n"
                              "\"Aq\",\"Swimming\",#TRUE#,#TRUE#,#TRUE#\r\n";

} // namespace

using WindowTest::file;
using WindowTest::hover;
using WindowTest::write;

// Every fixture starts on 7 December 2026 with a weight of 150 stored under personal information.
// The worked calorie figures in the tests below depend on these two values.
ShellFixture::Options TestAerobicWindows::options()
{
    return WindowTest::on(QDate(2026, 12, 7),
                          {{SettingKeys::PersonalInformation, SettingKeys::Weight, QStringLiteral("150")}});
}

// Chooses a list row with the mouse, the way a user would.
void TestAerobicWindows::choose(QListWidget *list, const QString &text)
{
    // QVERIFY2 returns only from this helper. The failure is recorded with the text, but the
    // calling test keeps running.
    QVERIFY2(WindowTest::chooseByMouse(list, text), qPrintable(text));
}

void TestAerobicWindows::pickInstallsTheTickedActivities()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmPickA")));
    auto *w = f.windowAs<frmPickAero>(frmPickAero::kName);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pick Aerobic Excercise"));
    // Opening the pick window ticks no menu item, unlike the entry and delete items.
    QVERIFY(f.checkedItems().isEmpty());
    QCOMPARE(w->name(7)->text(), QStringLiteral("Football "));
    QCOMPARE(w->heading(2)->text(), QStringLiteral("Aquatic Acitivity"));
    QCOMPARE(w->heightTwips(), 5640);

    // The catalogue written below shows that box 0 is Running and box 22 is Swimming. The records
    // are appended in box order.
    w->check(0)->setChecked(true);
    w->check(22)->setChecked(true);
    w->enterButton()->click();
    // A full success raises no message.
    QVERIFY(f.takeMessages().isEmpty());
    QCOMPARE(file(f, QStringLiteral("AerobicDescription.txt")),
             QByteArray(
                 "\"Ou\",\"Running\",#TRUE#,#TRUE#,#TRUE#\r\n\"Aq\",\"Swimming\",#TRUE#,#TRUE#,#TRUE#\r\n"));
    QVERIFY(QFile::exists(
        ExerciseLogName::path(f.dataFolder(), QStringLiteral("Ou"), QStringLiteral("Running"))));
    QVERIFY(QFile::exists(
        ExerciseLogName::path(f.dataFolder(), QStringLiteral("Aq"), QStringLiteral("Swimming"))));
    // After a full success the ticks are cleared, so a second Enter would add nothing.
    QVERIFY(!w->check(0)->isChecked());
    QVERIFY(!w->check(22)->isChecked());
}

void TestAerobicWindows::pickStopsAtAnActivityAlreadyThere()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Biking is already in the catalogue before the window opens.
    write(f, QStringLiteral("AerobicDescription.txt"), "\"Ou\",\"Biking\",#TRUE#,#TRUE#,#TRUE#\r\n");
    QVERIFY(f.trigger(QStringLiteral("itmPickA")));
    auto *w = f.windowAs<frmPickAero>(frmPickAero::kName);
    // The expected results show the order: Running, from box 0, is appended first. Biking then
    // stops the run with an "already created" message, so Walking, which comes after it, gets
    // neither a record nor a log.
    w->check(0)->setChecked(true);
    w->check(1)->setChecked(true);
    w->check(2)->setChecked(true);
    w->enterButton()->click();
    QCOMPARE(f.takeMessages(), QStringList{ExerciseLogName::alreadyCreated(QStringLiteral("Biking"))});
    QCOMPARE(
        file(f, QStringLiteral("AerobicDescription.txt")),
        QByteArray("\"Ou\",\"Biking\",#TRUE#,#TRUE#,#TRUE#\r\n\"Ou\",\"Running\",#TRUE#,#TRUE#,#TRUE#\r\n"));
    QVERIFY(!QFile::exists(
        ExerciseLogName::path(f.dataFolder(), QStringLiteral("Ou"), QStringLiteral("Walking"))));
    // After the refusal every tick stays, including Running's, even though Running was already
    // written.
    for (int i : {0, 1, 2})
        QVERIFY(w->check(i)->isChecked());
}

void TestAerobicWindows::pickNamesToggleAndHint()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmPickA")));
    auto *w = f.windowAs<frmPickAero>(frmPickAero::kName);
    // A click on a name label toggles its box, so a second click unticks it.
    QTest::mouseClick(w->name(12), Qt::LeftButton);
    QVERIFY(w->check(12)->isChecked());
    QTest::mouseClick(w->name(12), Qt::LeftButton);
    QVERIFY(!w->check(12)->isChecked());

    // Hovering sets the hint in notes and enlarges the heading of the hovered item's group to 11
    // points, while the earlier heading drops back to 10. Name 12 lies under heading 1; name 23
    // and box 22 lie under heading 2.
    hover(w->name(12));
    QCOMPARE(w->notes()->text(), QStringLiteral("These exercise are mainly performed in the indoors."));
    QCOMPARE(w->heading(1)->font().pointSizeF(), 11.0);
    hover(w->name(23));
    QCOMPARE(w->notes()->text(), QStringLiteral("These exercises are performed in the water."));
    QCOMPARE(w->heading(1)->font().pointSizeF(), 10.0);
    QCOMPARE(w->heading(2)->font().pointSizeF(), 11.0);
    hover(w->check(22));
    QCOMPARE(w->notes()->text(), QStringLiteral("Check box to install a Swimming Table"));
    QCOMPARE(w->heading(2)->font().pointSizeF(), 11.0);
    // The Enter button's hint comes from hovering its label.
    hover(w->enterButton()->label());
    QCOMPARE(w->notes()->text(), QStringLiteral("Press button to select the checked exercises."));
    // A point near the bottom-left corner, over no control, empties the hint, but heading 2 stays
    // at 11 points.
    hover(w, QPoint(2, w->height() - 2));
    QCOMPARE(w->notes()->text(), QString());
    QCOMPARE(w->heading(2)->font().pointSizeF(), 11.0);
}

void TestAerobicWindows::makeOwnAddsAnActivity()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmMakeA")));
    auto *w = f.windowAs<frmMakeOwnAero>(frmMakeOwnAero::kName);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Make Your Own Aerobic Excercise"));
    // The class box is a fixed list with nothing chosen and a placeholder prompt. The name box, by
    // contrast, holds its prompt as real text.
    QVERIFY(!w->category()->isEditable());
    QCOMPARE(w->category()->currentIndex(), -1);
    QCOMPARE(w->category()->placeholderText(), QStringLiteral("Choose Type of Activity"));
    QCOMPARE(w->nameBox()->text(), QStringLiteral("Place Excersice Name Here"));
    // Time Only starts chosen, so the terrain box starts disabled, and both sample fields start at
    // 1.
    QVERIFY(w->timeOnly()->isChecked());
    QVERIFY(!w->terrain()->isEnabled());
    QCOMPARE(w->calories()->text(), QStringLiteral("1"));
    QCOMPARE(w->minutes()->text(), QStringLiteral("1"));

    // Index 1 is the outdoor class, as the "Ou" record written below shows.
    w->category()->setCurrentIndex(1);
    w->nameBox()->setText(QStringLiteral("Hiking "));
    // Clicking label 1 chooses Distance and Time, which unchecks Time Only and enables terrain.
    // Label 3 then ticks terrain.
    QTest::mouseClick(w->label(1), Qt::LeftButton);
    QVERIFY(w->distanceAndTime()->isChecked());
    QVERIFY(!w->timeOnly()->isChecked());
    QVERIFY(w->terrain()->isEnabled());
    QTest::mouseClick(w->label(3), Qt::LeftButton);
    QVERIFY(w->terrain()->isChecked());
    // Setting the spinner writes its value into the calories box.
    w->caloriesSpinner()->setValue(300);
    QCOMPARE(w->calories()->text(), QStringLiteral("300"));
    w->minutes()->setText(QStringLiteral("30"));

    // Reading the factor file before Enter lets the check below require exactly one appended line.
    const QByteArray factors = file(f, QStringLiteral("BurnnedCalories.txt"));
    w->enterButton()->click();
    QVERIFY(f.takeMessages().isEmpty());
    QCOMPARE(w->notes()->text(), CustomAerobic::kAdded);
    QCOMPARE(file(f, QStringLiteral("AerobicDescription.txt")),
             QByteArray("\"Ou\",\"Hiking \",#TRUE#,#TRUE#,#TRUE#\r\n"));
    QVERIFY(QFile::exists(
        ExerciseLogName::path(f.dataFolder(), QStringLiteral("Ou"), QStringLiteral("Hiking "))));
    // The factor is calories per minute per pound, rounded to four places: 300 / 30 / 150 =
    // 0.06666…, written as 0.0667. Here the name loses its trailing space, while the catalogue
    // record and the log keep "Hiking ".
    QCOMPARE(file(f, QStringLiteral("BurnnedCalories.txt")), factors + "\"Hiking\",0.0667\r\n");
    // The inputs stay; the same activity a second time is refused.
    w->enterButton()->click();
    // The refusal names the activity with its trailing space, and nothing is added a second time.
    QCOMPARE(f.takeMessages(), QStringList{ExerciseLogName::alreadyCreated(QStringLiteral("Hiking "))});
}

void TestAerobicWindows::makeOwnOptionsAndRefusal()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmMakeA")));
    auto *w = f.windowAs<frmMakeOwnAero>(frmMakeOwnAero::kName);
    // Index 0 is the indoor class, as the saved "In" record shows.
    w->category()->setCurrentIndex(0);
    w->nameBox()->setText(QStringLiteral("Rowing"));

    // A click on the chosen option itself, or the space bar on it, keeps it
    // chosen.
    WindowTest::clickOn(w->timeOnly());
    QVERIFY(w->timeOnly()->isChecked());
    QTest::keyClick(w->timeOnly(), Qt::Key_Space);
    QVERIFY(w->timeOnly()->isChecked());
    QVERIFY(!w->distanceAndTime()->isChecked());
    // The terrain ticked through its label while Time Only is chosen.
    QTest::mouseClick(w->label(3), Qt::LeftButton);
    QVERIFY(w->terrain()->isChecked());
    QVERIFY(!w->terrain()->isEnabled());
    // Time Only's label while it is chosen leaves no option chosen.
    QTest::mouseClick(w->label(2), Qt::LeftButton);
    QVERIFY(!w->timeOnly()->isChecked());
    QVERIFY(!w->distanceAndTime()->isChecked());
    // The snapshot is taken with neither option chosen, so the refusal below must leave the folder
    // exactly as it was.
    const auto before = folderSnapshot(f.dataFolder());
    w->enterButton()->click();
    // With no recording option chosen, Enter is refused with kIncomplete.
    QCOMPARE(f.takeMessages(), QStringList{CustomAerobic::kIncomplete});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);

    // A second click on Time Only's label chooses it again, so the same inputs now save.
    QTest::mouseClick(w->label(2), Qt::LeftButton);
    QVERIFY(w->timeOnly()->isChecked());
    w->enterButton()->click();
    QVERIFY(f.takeMessages().isEmpty());
    // Time Only gives FALSE in the distance field. The terrain field is TRUE, from the tick made
    // through the label while the box was disabled.
    QCOMPARE(file(f, QStringLiteral("AerobicDescription.txt")),
             QByteArray("\"In\",\"Rowing\",#TRUE#,#FALSE#,#TRUE#\r\n"));

    // Hints: the class and name headings grow one at a time.
    hover(w->heading(0));
    QCOMPARE(w->notes()->text(), QStringLiteral("Select which category excercise will fall under"));
    QCOMPARE(w->heading(0)->font().pointSizeF(), 11.0);
    // Hovering label 1 moves the enlargement from heading 0 to heading 2, the options' heading.
    hover(w->label(1));
    QCOMPARE(w->heading(0)->font().pointSizeF(), 10.0);
    QCOMPARE(w->heading(2)->font().pointSizeF(), 11.0);
    hover(w->label(2));
    QCOMPARE(w->notes()->text(),
             QStringLiteral("Select option if you  wish to record only the time of the excercise"));
    QCOMPARE(w->heading(2)->font().pointSizeF(), 11.0);
    // From the bottom-right corner the hint empties and heading 2 shrinks back to 10 points,
    // unlike in the pick window.
    hover(w, QPoint(w->width() - 4, w->height() - 4));
    QCOMPARE(w->notes()->text(), QString());
    QCOMPARE(w->heading(2)->font().pointSizeF(), 10.0);
}

// Builds one row per class menu item. Each row gives the item, the caption the entry window must
// show, that class's kCatalogue names in file order, and the terrain choices offered. The indoor
// and outdoor classes share one terrain list; the aquatic class has its own.
void TestAerobicWindows::entryListsTheClassOfTheCheckedItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("terrains");

    const QStringList land = {"Hilly ", "Flat - Indoor", "Flat - Outdoor"};
    QTest::newRow("indoor") << "itmIn" << "Please Enter Exercises for Indoor Activites"
                            << QStringList{"Golf", "Squash "} << land;
    QTest::newRow("outdoor") << "itmOut" << "Please Enter Exercises for Outdoor Actities"
                             << QStringList{"Golf", "Running", "Skiing"} << land;
    QTest::newRow("aquatic") << "itmAqua" << "Please Enter Exercises for Aquatic Activities"
                             << QStringList{"Swimming"}
                             << QStringList{"Choppy Waters", "Calm Waters", "Indoor"};
}

void TestAerobicWindows::entryListsTheClassOfTheCheckedItem()
{
    QFETCH(QString, item);
    QFETCH(QStringList, names);
    QFETCH(QStringList, terrains);
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    // Triggering the item ticks it, and only it, in the menu.
    QVERIFY(f.trigger(item));
    QCOMPARE(f.checkedItems(), QStringList{item});
    auto *w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    QVERIFY(w);
    // QTEST compares against the "caption" column without a QFETCH.
    QTEST(w->windowTitle(), "caption");
    QCOMPARE(w->heightTwips(), 4240);
    QStringList listed;
    // The list keeps catalogue order within the class and leaves out the records of other classes.
    for (int i = 0; i < w->activities()->count(); ++i)
        listed << w->activities()->item(i)->text();
    QCOMPARE(listed, names);
    QStringList offered;
    for (int i = 0; i < w->terrain()->count(); ++i)
        offered << w->terrain()->itemText(i);
    QCOMPARE(offered, terrains);
    QVERIFY(!w->terrain()->isEditable());
    // Terrain starts with nothing chosen and the date starts at the fixture's day. Hours, minutes
    // and distance all start at "0".
    QCOMPARE(w->terrain()->currentIndex(), -1);
    QCOMPARE(w->date()->date(), QDate(2026, 12, 7));
    // The casts give the three boxes one element type so they can share a single initializer list.
    for (QLineEdit *box : {static_cast<QLineEdit *>(w->hours()), static_cast<QLineEdit *>(w->minutes()),
                           static_cast<QLineEdit *>(w->distance())})
        QCOMPARE(box->text(), QStringLiteral("0"));
}

void TestAerobicWindows::entryShowsWhatTheActivityRecords()
{
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    QVERIFY(f.trigger(QStringLiteral("itmIn")));
    auto *w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    // Before any activity is chosen, both the distance and terrain controls are hidden.
    QVERIFY(w->distance()->isHidden());
    QVERIFY(w->terrain()->isHidden());
    // The indoor Golf records a distance; the outdoor one, first in the
    // file, records the time alone.
    choose(w->activities(), QStringLiteral("Golf"));
    QVERIFY(!w->distance()->isHidden());
    // Label 7 shows together with the distance box; label 6, below, shows together with terrain.
    QVERIFY(!w->label(7)->isHidden());
    QVERIFY(w->terrain()->isHidden());
    choose(w->activities(), QStringLiteral("Squash "));
    QVERIFY(w->distance()->isHidden());

    // The window is fetched again after the new trigger rather than reused.
    f.trigger(QStringLiteral("itmOut"));
    w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    choose(w->activities(), QStringLiteral("Skiing"));
    QVERIFY(w->distance()->isHidden());
    QVERIFY(!w->terrain()->isHidden());
    QVERIFY(!w->label(6)->isHidden());
    choose(w->activities(), QStringLiteral("Running"));
    QVERIFY(!w->distance()->isHidden());
    QVERIFY(!w->terrain()->isHidden());

    hover(w->label(1));
    QCOMPARE(w->notes()->text(), QStringLiteral("Please choose from the list of excercises"));
    hover(w->label(6));
    QCOMPARE(w->notes()->text(), QStringLiteral("Please enter type of terrain"));
    hover(w, QPoint(w->width() - 4, w->height() - 4));
    QCOMPARE(w->notes()->text(), QString());
}

void TestAerobicWindows::entrySavesOnMouseDown()
{
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    // The InGolf.txt records run newest first and hold a date, minutes and distance. OuGolf.txt,
    // the outdoor Golf log, holds time alone and must stay untouched.
    write(f, QStringLiteral("InGolf.txt"), "\"09-Dec-26\",20,1\r\n\"05-Dec-26\",40,2\r\n");
    write(f, QStringLiteral("OuGolf.txt"), "\"01-Dec-26\",90\r\n");
    QVERIFY(f.trigger(QStringLiteral("itmIn")));
    auto *w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    choose(w->activities(), QStringLiteral("Golf"));
    // One hour on the spinner plus "30" in the minutes box gives the 90 minutes that are saved.
    w->hoursSpinner()->setValue(1);
    w->minutes()->setText(QStringLiteral("30"));
    w->distance()->setText(QStringLiteral("2.5"));

    // Mouse-down alone does the work.
    QTest::mousePress(w->enterButton()->label(), Qt::LeftButton);
    QVERIFY(f.takeMessages().isEmpty());
    // The new record, dated with the fixture's day in dd-MMM-yy form, goes between 09-Dec and
    // 05-Dec, so the log stays newest first.
    QCOMPARE(file(f, QStringLiteral("InGolf.txt")),
             QByteArray("\"09-Dec-26\",20,1\r\n\"07-Dec-26\",90,2\r\n\"05-Dec-26\",40,2\r\n"));
    QCOMPARE(file(f, QStringLiteral("OuGolf.txt")), QByteArray("\"01-Dec-26\",90\r\n"));
    // 90 minutes × 150 pounds × Golf's shipped 0.0381.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"07-Dec-26\",514.35\r\n"));
    // After the save the three boxes read "0", but the hours spinner keeps 1 and the chosen
    // activity stays.
    QCOMPARE(w->hours()->text(), QStringLiteral("0"));
    QCOMPARE(w->minutes()->text(), QStringLiteral("0"));
    QCOMPARE(w->distance()->text(), QStringLiteral("0"));
    QCOMPARE(w->hoursSpinner()->value(), 1);
    QCOMPARE(w->chosenName(), QStringLiteral("Golf"));
    // The release writes nothing more; the calories file is unchanged.
    QTest::mouseRelease(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"07-Dec-26\",514.35\r\n"));

    // A standard activity with its shipped factor.
    f.trigger(QStringLiteral("itmOut"));
    w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    choose(w->activities(), QStringLiteral("Running"));
    w->minutes()->setText(QStringLiteral("30"));
    w->distance()->setText(QStringLiteral("3"));
    // Terrain index 0 is "Hilly ", which the log stores quoted, trailing space included, as the
    // fourth field.
    w->terrain()->setCurrentIndex(0);
    // A later date makes the new calories record land above the 07-Dec one.
    w->date()->setDate(QDate(2026, 12, 8));
    QTest::mousePress(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(file(f, QStringLiteral("OuRunning.txt")), QByteArray("\"08-Dec-26\",30,3,\"Hilly \"\r\n"));
    // 30 minutes × 150 pounds × 0.0659 per pound and minute.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")),
             QByteArray("\"08-Dec-26\",296.55\r\n\"07-Dec-26\",514\r\n"));
}

void TestAerobicWindows::entryRefusesAndWritesNothing()
{
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    QVERIFY(f.trigger(QStringLiteral("itmOut")));
    auto *w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    // All four refusals below must leave this snapshot unchanged.
    const auto before = folderSnapshot(f.dataFolder());
    w->minutes()->setText(QStringLiteral("30"));
    // With no activity chosen, Enter is refused with kPickOne.
    QTest::mousePress(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(), QStringList{AerobicWorkout::kPickOne});

    choose(w->activities(), QStringLiteral("Running"));
    // With an activity chosen but zero hours and zero minutes, Enter gets the same kPickOne
    // message.
    w->minutes()->setText(QStringLiteral("0"));
    QTest::mousePress(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(), QStringList{AerobicWorkout::kPickOne});
    // A fractional hour is refused with its own message.
    w->hours()->setText(QStringLiteral("0.5"));
    QTest::mousePress(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(), QStringList{QStringLiteral("The hours must be a whole number of 0 or more.")});
    w->hours()->setText(QStringLiteral("1"));
    // A distance that is not a number is refused with a message naming the 0 to 32767 range.
    w->distance()->setText(QStringLiteral("x"));
    QTest::mousePress(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(),
             QStringList{QStringLiteral("The distance must be a number from 0 to 32767 miles.")});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);
    // A refusal keeps the typed hours and leaves the Enter button unpressed.
    QCOMPARE(w->hours()->text(), QStringLiteral("1"));
    QVERIFY(!w->enterButton()->isPressed());
}

void TestAerobicWindows::minutesRollOverIntoHours()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmAqua")));
    auto *w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    // The minutes spinner's scroll bar is driven directly to fire one step.
    QScrollBar *minutes = w->minutesSpinner()->bar();
    w->hoursSpinner()->setValue(2);
    // One step up from 59 wraps the minutes to 0 and adds an hour to both the box and the spinner,
    // so 2:59 becomes 3:00.
    w->minutesSpinner()->setValue(59);
    minutes->triggerAction(QAbstractSlider::SliderSingleStepSub); // the up arrow
    QCOMPARE(w->minutes()->text(), QStringLiteral("0"));
    QCOMPARE(w->minutesSpinner()->value(), 0);
    QCOMPARE(w->hours()->text(), QStringLiteral("3"));
    QCOMPARE(w->hoursSpinner()->value(), 3);

    // At six hours the hours stay at six.
    w->hoursSpinner()->setValue(6);
    w->minutesSpinner()->setValue(59);
    minutes->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(w->hours()->text(), QStringLiteral("6"));
    QCOMPARE(w->minutes()->text(), QStringLiteral("0"));

    // Typing into the box does not move its bar.
    w->hours()->setText(QStringLiteral("4"));
    QCOMPARE(w->hoursSpinner()->value(), 6);
}

void TestAerobicWindows::deleteRemovesTheChosenRows()
{
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    // A record in the other catalogue, ExerciseDescription.txt, which the aerobic deletion must
    // leave alone.
    write(f, QStringLiteral("ExerciseDescription.txt"), "\"Bi\",\"Barbell Curl\",\"Curl\",3\r\n");
    // Log file names join the class code and the name, so "InSquash .txt" keeps Squash's space.
    for (const char *log : {"InSquash .txt", "OuGolf.txt", "InGolf.txt", "BiBarbell Curl.txt"})
        write(f, QLatin1String(log), "\"07-Dec-26\",30\r\n");
    QVERIFY(f.trigger(QStringLiteral("itmDel")));
    auto *w = f.windowAs<frmDelete>(frmDelete::kName);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Delete Exercise(s)"));
    QCOMPARE(f.checkedItems(), QStringList{QStringLiteral("itmDel")});
    QVERIFY(!w->categoryBox()->isEditable());
    QCOMPARE(w->categoryBox()->placeholderText(), QStringLiteral("Choose A Category"));
    // The list stays empty until a category is chosen or Enter is pressed.
    QCOMPARE(w->list()->count(), 0);

    // Before a category is chosen: nothing goes, and the aerobic list shows.
    w->enterButton()->click();
    QCOMPARE(w->notes()->text(), ExerciseDeletion::kDone);
    QCOMPARE(w->list()->count(), 6);

    // Index 0 lists the single ExerciseDescription.txt record; index 1 lists the six aerobic
    // records.
    w->categoryBox()->setCurrentIndex(0);
    QCOMPARE(w->list()->count(), 1);
    w->categoryBox()->setCurrentIndex(1);
    QCOMPARE(w->list()->count(), 6);
    w->notes()->clear();
    w->list()->item(3)->setSelected(true); // the indoor Golf
    w->list()->item(4)->setSelected(true); // Squash
    w->enterButton()->click();
    QVERIFY(f.takeMessages().isEmpty());
    QCOMPARE(w->notes()->text(), ExerciseDeletion::kDone);
    // Both chosen rows and their logs are gone, while OuGolf.txt, the outdoor Golf with the same
    // name, remains. The list reloads to 4 rows with nothing selected.
    QCOMPARE(file(f, QStringLiteral("AerobicDescription.txt")),
             QByteArray("\"Ou\",\"Golf\",#TRUE#,#FALSE#,#FALSE#\r\n"
                        "\"Ou\",\"Running\",#TRUE#,#TRUE#,#TRUE#\r\n"
                        "\"Ou\",\"Skiing\",#TRUE#,#FALSE#,#TRUE#\r\n"
                        "\"Aq\",\"Swimming\",#TRUE#,#TRUE#,#TRUE#\r\n"));
    QVERIFY(
        !QFile::exists(ExerciseLogName::path(f.dataFolder(), QStringLiteral("In"), QStringLiteral("Golf"))));
    QVERIFY(!QFile::exists(
        ExerciseLogName::path(f.dataFolder(), QStringLiteral("In"), QStringLiteral("Squash "))));
    QVERIFY(
        QFile::exists(ExerciseLogName::path(f.dataFolder(), QStringLiteral("Ou"), QStringLiteral("Golf"))));
    QCOMPARE(w->list()->count(), 4);
    QVERIFY(w->list()->selectedItems().isEmpty());
    // The other catalogue is untouched.
    QCOMPARE(file(f, QStringLiteral("ExerciseDescription.txt")),
             QByteArray("\"Bi\",\"Barbell Curl\",\"Curl\",3\r\n"));

    hover(w->list());
    QCOMPARE(w->notes()->text(),
             QStringLiteral("Select from the list of exercises in your database you wish to delete."));
    hover(w, QPoint(2, w->height() - 2));
    QCOMPARE(w->notes()->text(), QString());
}

void TestAerobicWindows::deleteLeavesADamagedCatalogue()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Two complete records, so the list fills with two rows.
    write(f, QStringLiteral("ExerciseDescription.txt"),
          "\"Bi\",\"Barbell Curl\",\"Curl\",3\r\n\"Ch\",\"Bench Press\",\"Press\",3\r\n");
    QVERIFY(f.trigger(QStringLiteral("itmDel")));
    auto *w = f.windowAs<frmDelete>(frmDelete::kName);
    w->categoryBox()->setCurrentIndex(0);
    QCOMPARE(w->list()->count(), 2);
    w->list()->item(0)->setSelected(true);
    // The file is damaged after the list was filled.
    write(f, QStringLiteral("ExerciseDescription.txt"),
          "\"Bi\",\"Barbell Curl\",\"Curl\",3\r\n\"Ch\",\"Bench Press\"\r\n");
    // The snapshot is taken after the damage, so it holds the damaged file.
    const auto before = folderSnapshot(f.dataFolder());
    w->enterButton()->click();
    // Enter reads the file again instead of acting on the list. It reports the damage with the
    // line where the last record breaks off, and it writes nothing.
    QCOMPARE(f.takeMessages(), QStringList{QStringLiteral(
                                   "The file ExerciseDescription.txt is damaged: it ends inside a record "
                                   "(line 3).")});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);
    // No kDone note appears, and the list now shows one row.
    QCOMPARE(w->notes()->text(), QString());
    QCOMPARE(w->list()->count(), 1);
}

// Two activities chosen as the user chooses them, one of whose logs cannot
// go (a folder stands in its place): the window names that log, and every
// file stays as it was. Once the way is clear the same choice deletes both,
// with their logs.
void TestAerobicWindows::deleteIsAllOrNone()
{
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    write(f, QStringLiteral("InSquash .txt"), "\"07-Dec-26\",30\r\n");
    write(f, QStringLiteral("OuGolf.txt"), "\"07-Dec-26\",45\r\n");
    // A folder with a child inside is made at the outdoor Skiing log's path, so that log cannot be
    // removed like a file.
    const QString skiing = ExerciseLogName::path(f.dataFolder(), QStringLiteral("Ou"), QStringLiteral("Skiing"));
    QVERIFY(QDir().mkpath(skiing + QStringLiteral("/in the way")));
    QVERIFY(f.trigger(QStringLiteral("itmDel")));
    auto *w = f.windowAs<frmDelete>(frmDelete::kName);
    QVERIFY(w);
    // Chooses the aerobic category by typing "Cardio", then Skiing by keys and Squash, row 4, by
    // Ctrl-click so both stay selected. It then clicks the control named lblEnter.
    auto deleteSkiingAndSquash = [&] {
        QVERIFY(WindowTest::chooseByKeys(w->categoryBox(), QStringLiteral("Cardio")));
        QVERIFY(WindowTest::chooseByKeys(w->list(), QStringLiteral("Skiing")));
        WindowTest::clickRow(w->list(), 4, Qt::ControlModifier); // Squash too
        QCOMPARE(w->list()->selectedItems().size(), 2);
        WindowTest::click(w, QStringLiteral("lblEnter"));
    };
    const auto before = folderSnapshot(f.dataFolder());
    deleteSkiingAndSquash();
    // A QVERIFY inside the lambda returns only from the lambda, so the test checks for a failure
    // itself and stops.
    if (QTest::currentTestFailed())
        return;
    // The message names the blocked log and says nothing changed. The list keeps all six rows.
    QCOMPARE(f.takeMessages(), QStringList{QStringLiteral("The log OuSkiing.txt could not be deleted: it is a "
                                                          "folder. Nothing was changed.")});
    QCOMPARE(w->notes()->text(), QString());
    QCOMPARE(folderSnapshot(f.dataFolder()), before);
    QCOMPARE(w->list()->count(), 6);

    // Removing the folder and writing a real log clears the way for the same choice.
    QVERIFY(QDir(skiing).removeRecursively());
    write(f, QStringLiteral("OuSkiing.txt"), "\"06-Dec-26\",60\r\n");
    deleteSkiingAndSquash();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.takeMessages().isEmpty());
    QCOMPARE(w->notes()->text(), ExerciseDeletion::kDone);
    QCOMPARE(file(f, QStringLiteral("AerobicDescription.txt")),
             QByteArray("\"Ou\",\"Golf\",#TRUE#,#FALSE#,#FALSE#\r\n"
                        "\"Ou\",\"Running\",#TRUE#,#TRUE#,#TRUE#\r\n"
                        "\"In\",\"Golf\",#TRUE#,#TRUE#,#FALSE#\r\n"
                        "\"Aq\",\"Swimming\",#TRUE#,#TRUE#,#TRUE#\r\n"));
    QVERIFY(!QFileInfo::exists(skiing));
    QVERIFY(!QFileInfo::exists(
        ExerciseLogName::path(f.dataFolder(), QStringLiteral("In"), QStringLiteral("Squash "))));
    // The outdoor Golf log stays as written.
    QCOMPARE(file(f, QStringLiteral("OuGolf.txt")), QByteArray("\"07-Dec-26\",45\r\n"));
    QCOMPARE(w->list()->count(), 4);
}

// The sample workout's calories and minutes are numbers within their
// spinners' ranges, and the name must make a log the file system takes:
// 99999999999 calories in a minute used to give a factor whose workouts the
// journal could not hold. Nothing is written; the journal takes the next
// workout.
void TestAerobicWindows::makeOwnBoundsTheSampleAndTheName()
{
    ShellFixture f({registerWorkoutWindows}, options());
    write(f, QStringLiteral("AerobicDescription.txt"), kCatalogue);
    QVERIFY(f.trigger(QStringLiteral("itmMakeA")));
    auto *w = f.windowAs<frmMakeOwnAero>(frmMakeOwnAero::kName);
    QVERIFY(w);
    // With the class box focused, one Down press moves from no choice to the first entry, "Indoor
    // Activity".
    w->category()->setFocus();
    QTest::keyClick(w->category(), Qt::Key_Down);
    QCOMPARE(w->category()->currentText(), QStringLiteral("Indoor Activity"));
    WindowTest::type(w->nameBox(), QStringLiteral("Stairs"));
    // Each refusal below must leave the folder as this snapshot shows it.
    const auto before = folderSnapshot(f.dataFolder());
    auto enter = [&] { QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton); };

    // A far larger count, then 1001, then 1000 with 121 minutes: each is refused with kIncomplete.
    // So 1000 calories and 120 minutes are the largest values accepted.
    WindowTest::type(w->calories(), QStringLiteral("99999999999"));
    enter();
    WindowTest::type(w->calories(), QStringLiteral("1001"));
    enter();
    WindowTest::type(w->calories(), QStringLiteral("1000"));
    WindowTest::type(w->minutes(), QStringLiteral("121"));
    enter();
    QCOMPARE(f.takeMessages(), QStringList(3, CustomAerobic::kIncomplete));
    WindowTest::type(w->minutes(), QStringLiteral("120"));
    // A 250-character name is refused with its own message about the file name.
    WindowTest::type(w->nameBox(), QString(250, u's'));
    enter();
    QCOMPARE(f.takeMessages(), QStringList{QStringLiteral("The name is too long for a file name.")});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);

    // At the top of both ranges: 1000 calories in 120 minutes at 150 lb.
    WindowTest::type(w->nameBox(), QStringLiteral("Stairs"));
    enter();
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    QCOMPARE(w->notes()->text(), CustomAerobic::kAdded);
    // 1000 / 120 / 150 = 0.005555… per… no: 1000 / 120 / 150 = 0.05555…, written as 0.0556.
    QVERIFY(file(f, QStringLiteral("BurnnedCalories.txt")).endsWith("\"Stairs\",0.0556\r\n"));

    // Its workout: 30 minutes × 150 lb × 0.0556.
    QVERIFY(f.trigger(QStringLiteral("itmIn")));
    auto *entry = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    QVERIFY(entry);
    choose(entry->activities(), QStringLiteral("Stairs"));
    WindowTest::type(entry->minutes(), QStringLiteral("30"));
    // Both press and release are sent; the save happens on the press.
    QTest::mousePress(entry->enterButton()->label(), Qt::LeftButton);
    QTest::mouseRelease(entry->enterButton()->label(), Qt::LeftButton);
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    // The workout is dated the fixture's day, and 30 typed minutes with zero hours is enough to
    // save it.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"07-Dec-26\",250.2\r\n"));
}

// A catalogue another program saved with a UTF-8 byte-order mark lists its
// first activity like the others.
void TestAerobicWindows::entryListsTheFirstActivityOfACatalogueWithAByteOrderMark()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // The mark's three bytes come before the first record.
    write(f, QStringLiteral("AerobicDescription.txt"), "\xEF\xBB\xBF" + kCatalogue);
    QVERIFY(f.trigger(QStringLiteral("itmOut")));
    auto *w = f.windowAs<frmEnterAero>(frmEnterAero::kName);
    QVERIFY(w);
    QVERIFY(f.messages().isEmpty());
    QVERIFY(w->activities()->count() > 0);
    // The first outdoor record, Golf, is listed by its plain name, with no mark bytes in front.
    QCOMPARE(w->activities()->item(0)->text(), QStringLiteral("Golf"));
}

PULSAR_TEST_MAIN(TestAerobicWindows)
#include "tst_aerobicwindows.moc"
