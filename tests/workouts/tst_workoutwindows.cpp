/*
 * Drives the exercise-catalogue windows (pick from a list, make your own) and the weight-training
 * entry window the way a user would, then checks both what the windows show and the exact bytes
 * they leave in the data folder. Each test builds its own ShellFixture with the workout windows
 * registered and the same options, so every test starts from one fixed day and one body weight.
 * When a test needs a particular catalogue, it writes the raw text before it opens the entry
 * window, because the window shows what the file holds when it opens. Files are compared byte for
 * byte: quoted fields, CR LF line ends and dates written like "07-Dec-26". Refusals are checked by
 * comparing messages and by showing that files or whole folder snapshots did not change.
 */
#include "common/RecordFile.h"
#include "common/SettingKeys.h"
#include "shell/LabelButton.h"
#include "shell/Shell.h"
#include "shell/Spinner.h"
#include "shell/DatePicker.h"
#include "shell/Shape.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"
#include "shell/WorkingWindow.h"
#include "support/ShellFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"
#include "workouts/CustomExercise.h"
#include "workouts/ExerciseLogName.h"
#include "workouts/StandardExercises.h"
#include "workouts/WeightWorkout.h"
#include "workouts/WorkoutWindows.h"
#include "workouts/frmEnterData.h"
#include "workouts/frmMakeOwn.h"
#include "FolderSnapshot.h"
#include "workouts/frmPickOwn.h"
#include "FolderSnapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <sys/stat.h>

// The catalogue and weight-training entry windows as the user drives them.
class TestWorkoutWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickInstallsTickedAndSkipsDuplicates();
    void pickRefusesABadSetsBox();
    void pickNameClickTogglesAndHintsHighlightTheGroup();
    void pickClosesOnlyWhenAnotherWindowTakesTheFocus();
    void makeOwnAddsAnExercise();
    void makeOwnRefusesAndWritesNothing();
    void entryShowsTheGroupsExercises();
    void entryWithADamagedCatalogue();
    void entryTakesTheFirstCheckedGroup();
    void firstSetFillsTheRow();
    // The data function fills the QtTest table that spinnerSteps reads with QFETCH, one row per
    // scroll bar tried.
    void spinnerSteps_data();
    void spinnerSteps();
    void dragOfTheFirstSet();
    void entrySavesAndResets();
    void entryRefusesATypedLetter();
    void entryRefusesADateTypedInPart();
    void entryDateChangesOnlyByTheUser();
    void entryHints();
    void makeOwnRefusesANameTooLongThenEveryWorkoutSaves();
    void entryRefusesCaloriesTheJournalCannotHold();
    void entryReadsFilesThatBeginWithAByteOrderMark();

private:
    // Shared fixture settings: the day the shell believes is today, and the user's stored body
    // weight.
    static ShellFixture::Options options();
    static void writeCatalogue(const ShellFixture &f, const QByteArray &bytes);
    // Defaults to the Biceps menu item, so tests that do not name a group open the Biceps rows.
    static frmEnterData *openEntry(ShellFixture &f, const QString &item = QStringLiteral("itmBiceps"));
    static void clickUpperArrow(QScrollBar *bar);
    // Types a set's weight and repetitions into a row of the entry window.
    static void typeSet(frmEnterData *w, int row, int set, const QString &weight, const QString &reps);
};

using WindowTest::file;
using WindowTest::hover;

// Fixes today as 7 December 2026, which is why saves that leave the date untouched are filed under
// "07-Dec-26". It also stores a body weight of 160, the figure the calorie totals below are built
// on.
ShellFixture::Options TestWorkoutWindows::options()
{
    return WindowTest::on(QDate(2026, 12, 7),
                          {{SettingKeys::PersonalInformation, SettingKeys::Weight, QStringLiteral("160")}});
}

// Writes the bytes as given, so a test can plant unquoted set counts, cut-off records or a
// byte-order mark exactly as it wants them.
void TestWorkoutWindows::writeCatalogue(const ShellFixture &f, const QByteArray &bytes)
{
    WindowTest::write(f, QStringLiteral("ExerciseDescription.txt"), bytes);
}

// Returns null when the menu item cannot be triggered, so callers can QVERIFY the pointer instead
// of crashing on a missing window.
frmEnterData *TestWorkoutWindows::openEntry(ShellFixture &f, const QString &item)
{
    if (!f.trigger(item))
        return nullptr;
    return f.windowAs<frmEnterData>(frmEnterData::kName);
}

void TestWorkoutWindows::clickUpperArrow(QScrollBar *bar)
{
    // Three pixels down from the top, halfway across the width, falls on the upper arrow of a
    // vertical bar of normal size.
    const QPoint arrow(bar->width() / 2, 3);
    // A press followed at once by a release at the same point gives one arrow step; a held button
    // would start the bar's auto-repeat.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, arrow);
}

void TestWorkoutWindows::pickInstallsTickedAndSkipsDuplicates()
{
    // The catalogue holds only Barbell Curl, so ticking it again must be reported as a duplicate
    // while the other ticked exercise is still installed.
    ShellFixture f({registerWorkoutWindows}, options());
    writeCatalogue(f, "\"Bi\",\"Barbell Curl\",\"mine\",\"2\"\r\n");
    QVERIFY(f.trigger(QStringLiteral("itmPick")));
    auto *w = f.windowAs<frmPickOwn>(frmPickOwn::kName);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pick Your Own Excercise"));
    QVERIFY(f.checkedItems().isEmpty());
    // Each sets box starts at "1" and offers five entries, which matches the one-to-five range the
    // other windows enforce.
    QCOMPARE(w->sets(5)->currentText(), QStringLiteral("1"));
    QCOMPARE(w->sets(5)->count(), 5);

    w->check(0)->setChecked(true);
    w->check(2)->setChecked(true);
    // Setting the edit text is not the same as choosing an entry: the typed "4" is the value that
    // must reach the catalogue as the fourth field.
    w->sets(2)->setEditText(QStringLiteral("4"));
    w->enterButton()->click();
    // One message for the duplicate only. The new exercise raises none, so one bad tick does not
    // block the rest of the batch.
    QCOMPARE(f.takeMessages(), QStringList{ExerciseLogName::alreadyCreated(QStringLiteral("Barbell Curl"))});
    const QString description =
        StandardExercises::descriptionOf(f.dataFolder(), QStringLiteral("Staggered-Grip Pull-up"));
    // The new record is appended after the existing one, with its description taken from the
    // standard list and its sets as the quoted "4".
    QCOMPARE(file(f, QStringLiteral("ExerciseDescription.txt")),
             "\"Bi\",\"Barbell Curl\",\"mine\",\"2\"\r\n\"Bi\",\"Staggered-Grip Pull-up\",\"" + description.toLatin1()
                 + "\",\"4\"\r\n");
    // Installing also creates the exercise's log, named from the group code followed by the
    // exercise name.
    QVERIFY(QFileInfo::exists(RecordFile::path(f.dataFolder(), QStringLiteral("BiStaggered-Grip Pull-up.txt"))));
    // After Enter the ticks are cleared and the sets box goes back to "1", so a second Enter does
    // not install the same choices again.
    QVERIFY(!w->check(0)->isChecked());
    QVERIFY(!w->check(2)->isChecked());
    QCOMPARE(w->sets(2)->currentText(), QStringLiteral("1"));
    QCOMPARE(w->notes()->text(), StandardExercises::kDone);
}

void TestWorkoutWindows::pickRefusesABadSetsBox()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmPick")));
    auto *w = f.windowAs<frmPickOwn>(frmPickOwn::kName);
    // Tick 15 is Leg Curl, and 7 lies outside the five entries the sets box offers.
    w->check(15)->setChecked(true);
    w->sets(15)->setEditText(QStringLiteral("7"));
    const QByteArray before = file(f, QStringLiteral("ExerciseDescription.txt"));
    w->enterButton()->click();
    // The refusal names the exercise. Because the catalogue bytes are unchanged, nothing is partly
    // written when one ticked row is bad.
    QCOMPARE(f.takeMessages(), QStringList{StandardExercises::badSets(QStringLiteral("Leg Curl"))});
    QCOMPARE(file(f, QStringLiteral("ExerciseDescription.txt")), before);
    // The tick, the notes and the window itself all stay, so the user can correct the sets box and
    // press Enter again.
    QVERIFY(w->check(15)->isChecked());
    QCOMPARE(w->notes()->text(), QStringLiteral("Notes"));
    QVERIFY(f.window(frmPickOwn::kName));
}

void TestWorkoutWindows::pickNameClickTogglesAndHintsHighlightTheGroup()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmPick")));
    auto *w = f.windowAs<frmPickOwn>(frmPickOwn::kName);
    // Clicking the name label toggles its check box, so a second click on the same name clears the
    // tick again.
    QTest::mouseClick(w->name(7), Qt::LeftButton);
    QVERIFY(w->check(7)->isChecked());
    QTest::mouseClick(w->name(7), Qt::LeftButton);
    QVERIFY(!w->check(7)->isChecked());

    // Hovering an exercise name shows its group's hint and enlarges that group's heading from 10
    // to 11 points. Name 4 belongs to group 1 and name 16 to group 5.
    hover(w->name(4));
    QCOMPARE(w->notes()->text(), frmPickOwn::groupHint(1));
    QCOMPARE(w->heading(1)->font().pointSizeF(), 11.0);
    hover(w->name(16));
    QCOMPARE(w->heading(5)->font().pointSizeF(), 11.0);
    QCOMPARE(w->heading(1)->font().pointSizeF(), 11.0); // the others keep their size
    // Hovering the button's label shows the button's own hint, which replaces the group hint.
    hover(w->enterButton()->label());
    QCOMPARE(w->notes()->text(),
             QStringLiteral("Press button to enter tables selected into your own exercise database."));
    // The bare window sets the headings back and leaves the notes.
    hover(w, QPoint(5, 5));
    // Only a hover over bare window space shrinks the enlarged headings; that hover leaves the
    // last hint in the notes.
    QCOMPARE(w->heading(1)->font().pointSizeF(), 10.0);
    QCOMPARE(w->heading(5)->font().pointSizeF(), 10.0);
    QCOMPARE(w->notes()->text(),
             QStringLiteral("Press button to enter tables selected into your own exercise database."));
}

void TestWorkoutWindows::pickClosesOnlyWhenAnotherWindowTakesTheFocus()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmPick")));
    auto *w = f.windowAs<frmPickOwn>(frmPickOwn::kName);
    // The main window is made active first, so the focus moves that follow happen inside the pick
    // window and not while it is first gaining the focus.
    QApplication::setActiveWindow(f.shell().mainWidget());
    // Moving the focus between the window's own controls must not close it.
    w->sets(3)->setFocus();
    w->check(3)->setFocus();
    // Its own message box: the duplicate refusal.
    w->check(0)->setChecked(true);
    w->enterButton()->click();
    // Enter cleared the tick, so the same exercise is ticked again, and the second Enter meets an
    // exercise that is already installed.
    w->check(0)->setChecked(true);
    w->enterButton()->click();
    // The refusal's message box and any close that might be queued are given a chance to run
    // before the window is checked for.
    QCoreApplication::processEvents();
    ShellFixture::settle();
    QVERIFY(f.window(frmPickOwn::kName));

    // Another working window takes the focus: this one goes.
    WorkingWindow *other = f.shell().loadForm(frmMakeOwn::kName);
    QVERIFY(other);
    auto *make = qobject_cast<frmMakeOwn *>(other);
    make->nameBox()->setFocus();
    // The close arrives through the event loop, so QTRY_VERIFY keeps processing events until the
    // window is gone or the timeout passes.
    QTRY_VERIFY(!f.window(frmPickOwn::kName));
    QVERIFY(f.window(frmMakeOwn::kName));
}

void TestWorkoutWindows::makeOwnAddsAnExercise()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmMake")));
    auto *w = f.windowAs<frmMakeOwn>(frmMakeOwn::kName);
    QVERIFY(w);
    // Opening this window checks no menu item, unlike the entry window, which checks its group's
    // item.
    QVERIFY(f.checkedItems().isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Make Your Own Excercise"));
    QCOMPARE(w->group()->currentText(), QStringLiteral("Biceps"));
    // The group box cannot be edited, so only its six listed groups can be chosen.
    QVERIFY(!w->group()->isEditable());
    QCOMPARE(w->group()->count(), 6);
    QCOMPARE(w->nameBox()->text(), QStringLiteral("Enter Exercise Name"));
    QCOMPARE(w->description()->toPlainText(), QStringLiteral("Enter Description Here"));
    QCOMPARE(w->sets()->currentText(), QStringLiteral("1"));

    // Typed as the user types: each box selects its whole text as it gets
    // the focus, so what is typed replaces the prompt; a line break typed
    // into the description is stored as CR LF.
    QVERIFY(WindowTest::chooseByKeys(w->group(), QStringLiteral("Chest")));
    WindowTest::clickOn(w->nameBox());
    QVERIFY(WindowTest::type(QStringLiteral("  Curl  ")));
    QVERIFY(WindowTest::press(Qt::Key_Tab));
    QVERIFY(WindowTest::type(QStringLiteral("slow")));
    QVERIFY(WindowTest::press(Qt::Key_Return));
    QVERIFY(WindowTest::type(QStringLiteral("and steady")));
    QVERIFY(WindowTest::press(Qt::Key_Tab));
    // The sets box accepts "2.7" as text, but the catalogue stores 2, as the fourth field of the
    // record below shows.
    QVERIFY(WindowTest::type(QStringLiteral("2.7")));
    QCOMPARE(w->sets()->currentText(), QStringLiteral("2.7"));
    const QByteArray factors = file(f, QStringLiteral("BurnnedCalories.txt"));
    // Clicks the control found by its object name; that control is the Enter button's label.
    WindowTest::click(w, QStringLiteral("lblEnter"));
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    QCOMPARE(w->notes()->text(), CustomExercise::kAdded);
    // The name is stored trimmed, "  Curl  " becoming "Curl". Chest becomes the code "Ch", the set
    // count is unquoted, and the description's Return is stored as CR LF inside the quoted field.
    QCOMPARE(file(f, QStringLiteral("ExerciseDescription.txt")),
             QByteArray("\"Ch\",\"Curl\",\"slow\r\nand steady\",2\r\n"));
    // The log name joins the group code and the trimmed name: "Ch" and "Curl" give "ChCurl.txt".
    QVERIFY(QFileInfo::exists(RecordFile::path(f.dataFolder(), QStringLiteral("ChCurl.txt"))));
    // Each new exercise also gets a line of its own in the calorie factors, with 0.05, appended
    // after the factors that were already there.
    QCOMPARE(file(f, QStringLiteral("BurnnedCalories.txt")), factors + "\"Curl\",0.05\r\n");
    // The boxes keep what was typed.
    QCOMPARE(w->nameBox()->text(), QStringLiteral("  Curl  "));

    // The hints: a caption grows, a text box changes no caption.
    hover(w->caption(2));
    // Hovering a caption enlarges it to 11 points; hovering another caption returns the first to
    // 10.
    QCOMPARE(w->caption(2)->font().pointSizeF(), 11.0);
    hover(w->caption(3));
    QCOMPARE(w->caption(2)->font().pointSizeF(), 10.0);
    QCOMPARE(w->notes()->text(),
             QStringLiteral("This combo box lets you enter the number of sets you wish to log from 1 to 5"));
    hover(w->nameBox());
    QCOMPARE(w->notes()->text(), QStringLiteral("This textbox lets you enter your personal excercise"));
    // Hovering a text box shows its hint but resizes no caption, so caption 3 keeps the 11 points
    // it gained before.
    QCOMPARE(w->caption(3)->font().pointSizeF(), 11.0);
    hover(w, QPoint(5, 5));
    // Unlike the pick window, bare space here clears the notes.
    QCOMPARE(w->notes()->text(), QString());
}

void TestWorkoutWindows::makeOwnRefusesAndWritesNothing()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmMake")));
    auto *w = f.windowAs<frmMakeOwn>(frmMakeOwn::kName);
    // Both files are read before the three refusals, so the checks that follow prove that not one
    // of the refused attempts wrote anything.
    const QByteArray catalogue = file(f, QStringLiteral("ExerciseDescription.txt"));
    const QByteArray factors = file(f, QStringLiteral("BurnnedCalories.txt"));
    // The first attempt leaves the name box at its prompt text, which counts as no name at all.
    w->enterButton()->click();
    w->nameBox()->setText(QStringLiteral("Rows/Curls"));
    w->enterButton()->click();
    w->nameBox()->setText(QStringLiteral("Curl"));
    // 9 lies outside the one-to-five range of the sets box.
    w->sets()->setEditText(QStringLiteral("9"));
    w->enterButton()->click();
    // Each refusal adds one message, and they arrive in the order of the attempts.
    QCOMPARE(f.takeMessages(), (QStringList{CustomExercise::kNoName, CustomExercise::kBadName, CustomExercise::kBadSets}));
    QCOMPARE(file(f, QStringLiteral("ExerciseDescription.txt")), catalogue);
    QCOMPARE(file(f, QStringLiteral("BurnnedCalories.txt")), factors);
    QCOMPARE(w->notes()->text(), QStringLiteral("Notes"));
}

void TestWorkoutWindows::entryShowsTheGroupsExercises()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Squat belongs to the Legs group, so it must not appear. The eight extra Biceps records carry
    // unquoted set counts from 1 to 8.
    QByteArray catalogue = "\"Le\",\"Squat\",\"\",\"3\"\r\n\"Bi\",\"Curl\",\"\",\"2\"\r\n";
    for (int i = 1; i <= 8; ++i)
        catalogue += "\"Bi\",\"Curl " + QByteArray::number(i) + "\",\"\"," + QByteArray::number(i) + "\r\n";
    writeCatalogue(f, catalogue);
    frmEnterData *w = openEntry(f);
    QVERIFY(w);
    // Opening from the Biceps item checks that item alone in the shell's menu.
    QCOMPARE(f.checkedItems(), QStringList{QStringLiteral("itmBiceps")});
    QCOMPARE(w->windowTitle(), QStringLiteral("Please Enter Exercises for Biceps"));
    QCOMPARE(w->groupCode(), QStringLiteral("Bi"));
    QCOMPARE(w->heightTwips(), 7058); // 40 + 319 steps of 22
    QCOMPARE(w->datePicker()->date(), QDate(2026, 12, 7));
    // Nine Biceps exercises: the first seven, in catalogue order.
    QCOMPARE(w->exercise(0)->text(), QStringLiteral("Curl"));
    QCOMPARE(w->exercise(6)->text(), QStringLiteral("Curl 6"));
    // Seven rows are shown even though nine Biceps exercises exist. The last two, Curl 7 and Curl
    // 8, have no row.
    for (int r = 0; r < frmEnterData::kRows; ++r)
        QVERIFY(w->exercise(r)->isVisible());
    // Curl has 2 sets: sets 3 to 5 stay hidden. Curl 6 (stored 6) shows five.
    QVERIFY(w->box(0, frmEnterData::Reps, 1)->isVisible());
    QVERIFY(!w->box(0, frmEnterData::Reps, 2)->isVisible());
    // A hidden set hides its scroll bar as well as its text box.
    QVERIFY(!w->bar(0, frmEnterData::Weight, 2)->isVisible());
    // A stored count above five is capped: "Curl 6" was written with 6 and gets 5 sets.
    QCOMPARE(w->setsOf(6), 5);
    QVERIFY(w->box(6, frmEnterData::Weight, 4)->isVisible());
    // Object names use the row's number as a word and the set index in brackets, so row 1 is
    // "ExTwo" and row 6 is "ExSeven".
    QCOMPARE(w->box(1, frmEnterData::Weight, 0)->objectName(), QStringLiteral("txtExTwoWeight(0)"));
    // Activation formats the controls: the text boxes at 9 points.
    QCOMPARE(w->box(3, frmEnterData::Reps, 2)->font().pointSizeF(), 9.0);
    QCOMPARE(w->bar(6, frmEnterData::Reps, 4)->objectName(), QStringLiteral("vsExSevenRep(4)"));

    // A group without exercises: no rows, the separators keep their length.
    f.trigger(QStringLiteral("itmTriceps"));
    ShellFixture::settle();
    w = f.windowAs<frmEnterData>(frmEnterData::kName);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Please Enter Exercises for Triceps"));
    // The catalogue has no Triceps record, so even the first row stays hidden.
    QVERIFY(!w->exercise(0)->isVisible());
    QCOMPARE(Twips::height(w->separator(0)), 600);
}

void TestWorkoutWindows::entryWithADamagedCatalogue()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // The third record is cut short: the rows before it are shown, and the
    // user hears which file is damaged.
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",\"2\"\r\n\"Bi\",\"Hammer\",\"\",3\r\n\"Bi\",\"Cut\"\r\n");
    frmEnterData *w = openEntry(f);
    QVERIFY(w);
    QVERIFY(w->exercise(1)->isVisible());
    QVERIFY(!w->exercise(2)->isVisible());
    const QStringList messages = f.takeMessages();
    // Exactly one message is raised for the damaged file, and it names the file rather than the
    // record.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("ExerciseDescription.txt")));
}

void TestWorkoutWindows::entryTakesTheFirstCheckedGroup()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Sh comes first, so rows are filled from the Ch records only and not by position in the file.
    writeCatalogue(f, "\"Sh\",\"Press\",\"\",\"1\"\r\n\"Ch\",\"Fly\",\"\",\"1\"\r\n\"Ch\",\"Dip\",\"\",\"1\"\r\n"
                      "\"Ch\",\"Push\",\"\",\"1\"\r\n");
    // Legs is ticked before Chest, yet the window opens on Chest, so the order of ticking does not
    // pick the group.
    f.shell().setChecked(QStringLiteral("itmLegs"), true);
    f.shell().setChecked(QStringLiteral("itmChest"), true);
    // The form is loaded directly, without a menu trigger, so the group can come only from the
    // items already checked.
    auto *w = qobject_cast<frmEnterData *>(f.shell().loadForm(frmEnterData::kName));
    QVERIFY(w);
    QCOMPARE(w->groupCode(), QStringLiteral("Ch"));
    QCOMPARE(w->exercise(2)->text(), QStringLiteral("Push"));
    // Three exercises: the separators reach the bottom of the third label.
    QCOMPARE(Twips::top(w->separator(0)) + Twips::height(w->separator(0)), 2655);
}

void TestWorkoutWindows::firstSetFillsTheRow()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Curl has two sets, but the loop below checks all five, including the hidden ones.
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",\"2\"\r\n");
    frmEnterData *w = openEntry(f);
    // Changing the spinner of the first set copies its value into the box and bar of every set in
    // the row.
    w->spinner(0, frmEnterData::Reps, 0)->setValue(12);
    for (int k = 0; k < frmEnterData::kSets; ++k) {
        QCOMPARE(w->box(0, frmEnterData::Reps, k)->text(), QStringLiteral("12"));
        QCOMPARE(w->bar(0, frmEnterData::Reps, k)->value(), 12);
    }
    // The reps spinner leaves the weights alone, so they keep their starting 0.
    QCOMPARE(w->box(0, frmEnterData::Weight, 1)->text(), QStringLiteral("0"));
    // A step on a later set changes only that set: set 2 goes from 12 to 13, and its neighbours
    // stay at 12.
    clickUpperArrow(w->bar(0, frmEnterData::Reps, 2));
    QCOMPARE(w->box(0, frmEnterData::Reps, 2)->text(), QStringLiteral("13"));
    QCOMPARE(w->box(0, frmEnterData::Reps, 1)->text(), QStringLiteral("12"));
    QCOMPARE(w->box(0, frmEnterData::Reps, 3)->text(), QStringLiteral("12"));
    // Typing does not move the bar.
    w->box(0, frmEnterData::Reps, 0)->setText(QStringLiteral("20"));
    QCOMPARE(w->bar(0, frmEnterData::Reps, 0)->value(), 12);
}

void TestWorkoutWindows::spinnerSteps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("most");
    // Weight bars step by 5 only for set 1 of row Two. Row Six, later sets and reps step by 1.
    // Weights are capped at 600 and reps at 25.
    QTest::newRow("row Two set-1 weight") << 1 << int(frmEnterData::Weight) << 0 << 5 << 600;
    QTest::newRow("row Six set-1 weight") << 5 << int(frmEnterData::Weight) << 0 << 1 << 600;
    QTest::newRow("row One set-2 weight") << 0 << int(frmEnterData::Weight) << 1 << 1 << 600;
    QTest::newRow("row Three set-1 reps") << 2 << int(frmEnterData::Reps) << 0 << 1 << 25;
}

void TestWorkoutWindows::spinnerSteps()
{
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(int, set);
    QFETCH(int, step);
    QFETCH(int, most);
    ShellFixture f({registerWorkoutWindows}, options());
    QByteArray catalogue;
    for (int i = 0; i < 6; ++i)
        catalogue += "\"Bi\",\"E" + QByteArray::number(i) + "\",\"\",5\r\n";
    writeCatalogue(f, catalogue);
    frmEnterData *w = openEntry(f);
    QScrollBar *bar = w->bar(row, frmEnterData::Kind(kind), set);
    QLineEdit *box = w->box(row, frmEnterData::Kind(kind), set);
    QVERIFY(bar->isVisible());
    // The upper arrow counts up.
    for (int i = 1; i <= 2; ++i) {
        clickUpperArrow(bar);
        QCOMPARE(box->text(), QString::number(step * i));
    }
    // Values outside the range are clamped before they are shown: 650 shows as 600, or 75 as 25,
    // and -10 as 0.
    bar->setValue(most + 50);
    QCOMPARE(box->text(), QString::number(most));
    bar->setValue(-10);
    QCOMPARE(box->text(), QStringLiteral("0"));
}

void TestWorkoutWindows::dragOfTheFirstSet()
{
    ShellFixture f({registerWorkoutWindows}, options());
    QByteArray catalogue;
    for (int i = 0; i < 3; ++i)
        catalogue += "\"Bi\",\"E" + QByteArray::number(i) + "\",\"\",5\r\n";
    writeCatalogue(f, catalogue);
    frmEnterData *w = openEntry(f);
    // Row One: while the thumb is dragged only its own box follows; the drag's
    // end fills the row. Row Three fills as it goes.
    for (int row : {0, 2}) {
        QScrollBar *bar = w->bar(row, frmEnterData::Reps, 0);
        bar->setSliderDown(true);
        bar->setSliderPosition(7);
        QCOMPARE(w->box(row, frmEnterData::Reps, 0)->text(), QStringLiteral("7"));
        QCOMPARE(w->box(row, frmEnterData::Reps, 4)->text(), row == 2 ? QStringLiteral("7") : QStringLiteral("0"));
        bar->setSliderDown(false);
        QCOMPARE(w->box(row, frmEnterData::Reps, 4)->text(), QStringLiteral("7"));
    }
}

void TestWorkoutWindows::entrySavesAndResets()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Curl appears under both Bi and Le, so the test can show that only the Biceps log is written.
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",\"2\"\r\n\"Le\",\"Curl\",\"\",3\r\n\"Bi\",\"Hammer\",\"\",3\r\n");
    // An empty log exists for Curl already, so this save writes into an existing file, while
    // Hammer's log does not exist yet.
    WindowTest::write(f, QStringLiteral("BiCurl.txt"), QByteArray());
    frmEnterData *w = openEntry(f);
    w->spinner(0, frmEnterData::Reps, 0)->setValue(10);
    w->spinner(0, frmEnterData::Weight, 0)->setValue(100);
    // Typing set 2 directly gives Curl two different sets, 100×10 and 105×8.
    w->box(0, frmEnterData::Weight, 1)->setText(QStringLiteral("105"));
    w->box(0, frmEnterData::Reps, 1)->setText(QStringLiteral("8"));
    w->spinner(1, frmEnterData::Reps, 0)->setValue(10); // Hammer: 3 sets of 10 at 0 lb
    w->datePicker()->setDate(QDate(2026, 12, 5));
    w->enterButton()->click();
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    QCOMPARE(w->notes()->text(), QStringLiteral("You're Information has been entered"));
    // A log record is the quoted date on its own line, then one "weight,reps" line for each of the
    // exercise's sets: two for Curl, three for Hammer.
    QCOMPARE(file(f, QStringLiteral("BiCurl.txt")), QByteArray("\"05-Dec-26\"\r\n100,10\r\n105,8\r\n"));
    QCOMPARE(file(f, QStringLiteral("BiHammer.txt")), QByteArray("\"05-Dec-26\"\r\n0,10\r\n0,10\r\n0,10\r\n"));
    QVERIFY(!QFileInfo::exists(RecordFile::path(f.dataFolder(), QStringLiteral("LeCurl.txt"))));
    // The journal line holds the chosen date and 40, which is five sets (Curl's two and Hammer's
    // three) at 160 lb with the same 0.05 factor used for 16 in the byte-order-mark test.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"05-Dec-26\",40\r\n"));
    for (int r : {0, 1}) {
        for (int k = 0; k < frmEnterData::kSets; ++k) {
            // A successful save resets every weight, every rep and every bar of each row to 0.
            QCOMPARE(w->box(r, frmEnterData::Weight, k)->text(), QStringLiteral("0"));
            QCOMPARE(w->box(r, frmEnterData::Reps, k)->text(), QStringLiteral("0"));
            QCOMPARE(w->bar(r, frmEnterData::Reps, k)->value(), 0);
        }
    }
    // The date is kept after the save, so several workouts can be entered for the same day.
    QCOMPARE(w->datePicker()->date(), QDate(2026, 12, 5));
    QVERIFY(w->exercise(1)->isVisible());
}

void TestWorkoutWindows::entryRefusesATypedLetter()
{
    ShellFixture f({registerWorkoutWindows}, options());
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",\"2\"\r\n");
    // An existing log record, so the test can show that a refused save leaves it exactly as it
    // was.
    WindowTest::write(f, QStringLiteral("BiCurl.txt"), "\"01-Dec-26\",90,10,95,8\r\n");
    frmEnterData *w = openEntry(f);
    w->spinner(0, frmEnterData::Reps, 0)->setValue(10);
    // The letter o makes the box's text fail as a number.
    w->box(0, frmEnterData::Weight, 1)->setText(QStringLiteral("1o5"));
    const QByteArray log = file(f, QStringLiteral("BiCurl.txt"));
    const QByteArray journal = file(f, QStringLiteral("ExerciseCalories.txt"));
    w->enterButton()->click();
    // The message names the field, the set counted from 1 (index 1 becomes set 2) and the
    // exercise.
    QCOMPARE(f.takeMessages(),
             QStringList{WeightWorkout::badBox(QStringLiteral("weight"), 2, QStringLiteral("Curl"))});
    QCOMPARE(file(f, QStringLiteral("BiCurl.txt")), log);
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), journal);
    // The bad text is left in place so the user can see it and correct it.
    QCOMPARE(w->box(0, frmEnterData::Weight, 1)->text(), QStringLiteral("1o5"));
    QCOMPARE(w->notes()->text(), QStringLiteral("Notes"));
}

// A year typed in part is no date: Enter says so and writes nothing, where
// it filed the workout under the last whole date the box had shown.
// Presses on the date box's frame leave the day the workout is logged under.
void TestWorkoutWindows::entryDateChangesOnlyByTheUser()
{
    // The day must still be the fixture's 7 December 2026 after the helper's presses. The Enter
    // below shows which date the window files the workout under.
    ShellFixture f({registerWorkoutWindows}, options());
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",1\r\n");
    frmEnterData *w = openEntry(f);
    WindowTest::dateBoxChangesOnlyByTheUser(w->datePicker());
    // The helper reports its own failures, and the checks below only make sense if the date box
    // behaved.
    if (QTest::currentTestFailed())
        return;
    WindowTest::type(w->box(0, frmEnterData::Reps, 0), QStringLiteral("10"));
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(), QStringList());
    QVERIFY(file(f, QStringLiteral("BiCurl.txt")).startsWith("\"07-Dec-26\""));
}

// The box starts at 7 December 2026.
void TestWorkoutWindows::entryRefusesADateTypedInPart()
{
    ShellFixture f({registerWorkoutWindows}, options());
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",1\r\n");
    frmEnterData *w = openEntry(f);
    WindowTest::type(w->box(0, frmEnterData::Reps, 0), QStringLiteral("10"));
    DatePicker *date = w->datePicker();
    // The four backspaces clear the year section, "2025" fills it, and the two further backspaces
    // leave only "20", which is no whole year.
    QVERIFY(WindowTest::stepDate(date, QDateTimeEdit::YearSection, 0));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClicks(date, QStringLiteral("2025"));
    QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClick(date, Qt::Key_Backspace);
    // With only "20" in the year, the box shows no valid date.
    QVERIFY(!date->shownDate());
    const auto before = folderSnapshot(f.dataFolder());
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    // The refusal is the date box's own unfinished message, and the folder snapshot shows that no
    // file was created or changed.
    QCOMPARE(f.takeMessages(), QStringList{DatePicker::kUnfinished});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);
    // The year typed whole: the workout goes under it.
    QTest::keyClicks(date, QStringLiteral("24"));
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(), QStringList());
    QVERIFY(file(f, QStringLiteral("BiCurl.txt")).startsWith("\"07-Dec-24\""));
}

void TestWorkoutWindows::entryHints()
{
    ShellFixture f({registerWorkoutWindows}, options());
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",\"2\"\r\n\"Bi\",\"Hammer\",\"\",3\r\n");
    frmEnterData *w = openEntry(f);
    // Hovering an exercise label both shows the hint and enlarges that label to 11 points.
    hover(w->exercise(0));
    QCOMPARE(w->notes()->text(),
             QStringLiteral("These are the excercises you have chosen to include in your excercise regime"));
    QCOMPARE(w->exercise(0)->font().pointSizeF(), 11.0);
    hover(w->exercise(1));
    // Hovering another exercise label moves the enlargement: the first label goes back to 10.
    QCOMPARE(w->exercise(0)->font().pointSizeF(), 10.0);
    QCOMPARE(w->exercise(1)->font().pointSizeF(), 11.0);
    hover(w->findChild<QLabel *>(QStringLiteral("lblRep(1)")));
    QCOMPARE(w->notes()->text(), QStringLiteral("Record here the number of reps you have performed for the set. "));
    // Hovering a control that is not an exercise label changes the hint but keeps the last
    // enlarged label at 11.
    QCOMPARE(w->exercise(1)->font().pointSizeF(), 11.0);
    hover(w->findChild<QLabel *>(QStringLiteral("Label1")));
    QCOMPARE(w->notes()->text(), QStringLiteral("Enter the date you performed these exercises."));
    hover(w, QPoint(5, 5));
    QCOMPARE(w->notes()->text(), QString());
    // Bare window space clears the notes and shrinks the enlarged exercise label.
    QCOMPARE(w->exercise(1)->font().pointSizeF(), 10.0);
}

void TestWorkoutWindows::typeSet(frmEnterData *w, int row, int set, const QString &weight, const QString &reps)
{
    // Types into each box the way a user would, weight first and then reps, so the box's key
    // handling runs instead of a direct setText.
    WindowTest::type(w->box(row, frmEnterData::Weight, set), weight);
    WindowTest::type(w->box(row, frmEnterData::Reps, set), reps);
}

// A name of 300 letters would make a log no file system takes: the window
// refuses it before any file is touched, and the folder goes on taking
// every save (a name that got as far as the commit used to stop them all).
void TestWorkoutWindows::makeOwnRefusesANameTooLongThenEveryWorkoutSaves()
{
    // Starts from the default catalogue; the new exercise is made in Biceps, the group the window
    // chooses first.
    ShellFixture f({registerWorkoutWindows}, options());
    QVERIFY(f.trigger(QStringLiteral("itmMake")));
    auto *w = f.windowAs<frmMakeOwn>(frmMakeOwn::kName);
    QVERIFY(w);
    const auto before = folderSnapshot(f.dataFolder());
    // Three hundred letters. The refusal must come before any file is touched, which the folder
    // snapshot below proves.
    WindowTest::type(w->nameBox(), QString(300, u'x'));
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(), QStringList{QStringLiteral("The name is too long for a file name.")});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);
    QCOMPARE(w->notes()->text(), QStringLiteral("Notes"));

    // A new log gets what the user's umask gives.
    const mode_t mask = ::umask(022);
    WindowTest::type(w->nameBox(), QStringLiteral("Cable Curl"));
    WindowTest::type(w->sets()->lineEdit(), QStringLiteral("2"));
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    ::umask(mask);
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    QCOMPARE(w->notes()->text(), CustomExercise::kAdded);
    // Owner read and write, group read, others read is 0644, which is what 022 leaves of read and
    // write for everyone. Qt reports the owner's bits as both Owner and User flags when the
    // current user owns the file.
    QCOMPARE(QFile::permissions(RecordFile::path(f.dataFolder(), QStringLiteral("BiCable Curl.txt"))),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                 | QFile::ReadOther);

    // Every workout saves.
    frmEnterData *entry = openEntry(f);
    QVERIFY(entry);
    QCOMPARE(entry->exercise(0)->text(), QStringLiteral("Cable Curl"));
    typeSet(entry, 0, 0, QStringLiteral("100"), QStringLiteral("10"));
    typeSet(entry, 0, 1, QStringLiteral("105"), QStringLiteral("8"));
    QTest::mouseClick(entry->enterButton()->label(), Qt::LeftButton);
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    QCOMPARE(entry->notes()->text(), WeightWorkout::kEntered);
    QCOMPARE(file(f, QStringLiteral("BiCable Curl.txt")), QByteArray("\"07-Dec-26\"\r\n100,10\r\n105,8\r\n"));
    // 16 is two sets at 160 lb with the factor 0.05, the same figure as in the byte-order-mark
    // test.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"07-Dec-26\",16\r\n"));
}

// A hand-edited factor so large that the workout's calories could not be
// written back by the next save: the save is refused naming the factors,
// nothing is written, and once the factor is mended the journal takes the
// workout.
void TestWorkoutWindows::entryRefusesCaloriesTheJournalCannotHold()
{
    ShellFixture f({registerWorkoutWindows}, options());
    writeCatalogue(f, "\"Bi\",\"Curl\",\"\",\"2\"\r\n");
    // A factor that parses as a number but is too large for the calories to be written back.
    WindowTest::write(f, QStringLiteral("BurnnedCalories.txt"), "\"Weight training\",99999999999999999999\r\n");
    frmEnterData *w = openEntry(f);
    QVERIFY(w);
    typeSet(w, 0, 0, QStringLiteral("100"), QStringLiteral("10"));
    // The snapshot is taken after typing and before Enter, so it covers every file the save could
    // touch, the log and the journal included.
    const auto before = folderSnapshot(f.dataFolder());
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    QCOMPARE(f.takeMessages(),
             QStringList{QStringLiteral("The calorie factor of Weight training in BurnnedCalories.txt is too large: "
                                        "the calories of this workout are too large to record.")});
    QCOMPARE(folderSnapshot(f.dataFolder()), before);

    // The factor file is read again at the next Enter; the typed set kept its values through the
    // refusal, so pressing Enter a second time saves it.
    WindowTest::write(f, QStringLiteral("BurnnedCalories.txt"), "\"Weight training\",0.05\r\n");
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    // Only set 1 was typed, and set 2 was left at zero, yet the total is still 16, the figure for
    // two sets at 160 lb with 0.05. The calories follow Curl's two catalogue sets, not the weights
    // entered.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"07-Dec-26\",16\r\n"));
}

// Files another program saved with a UTF-8 byte-order mark: the catalogue
// shows its first exercise, the factor of its first pair counts (2 sets at
// 160 lb and 0.05 give 16 calories), and a rewritten log loses the mark.
void TestWorkoutWindows::entryReadsFilesThatBeginWithAByteOrderMark()
{
    ShellFixture f({registerWorkoutWindows}, options());
    // Every one of the four files gets the mark, so each reader has to skip it on its own.
    const QByteArray mark = "\xEF\xBB\xBF";
    writeCatalogue(f, mark + "\"Bi\",\"Curl\",\"\",\"2\"\r\n\"Bi\",\"Hammer\",\"\",1\r\n");
    WindowTest::write(f, QStringLiteral("BurnnedCalories.txt"), mark + "\"Weight training\",0.05\r\n");
    WindowTest::write(f, QStringLiteral("BiCurl.txt"), mark + "\"01-Dec-26\",90,10,95,8\r\n");
    WindowTest::write(f, QStringLiteral("ExerciseCalories.txt"), mark + "\"01-Dec-26\",24\r\n");
    frmEnterData *w = openEntry(f);
    QVERIFY(w);
    // No message at all, so none of the four files was reported as damaged because of the mark.
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(w->exercise(0)->text(), QStringLiteral("Curl"));
    QCOMPARE(w->exercise(1)->text(), QStringLiteral("Hammer"));
    typeSet(w, 0, 0, QStringLiteral("100"), QStringLiteral("10"));
    typeSet(w, 0, 1, QStringLiteral("105"), QStringLiteral("8"));
    QTest::mouseClick(w->enterButton()->label(), Qt::LeftButton);
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    // The new journal line goes before the older one, and the older line is kept as it was, minus
    // the mark.
    QCOMPARE(file(f, QStringLiteral("ExerciseCalories.txt")), QByteArray("\"07-Dec-26\",16\r\n\"01-Dec-26\",24\r\n"));
    // The log gets the new record in front of the old one, and the old one-line record is kept in
    // its own format.
    QCOMPARE(file(f, QStringLiteral("BiCurl.txt")),
             QByteArray("\"07-Dec-26\"\r\n100,10\r\n105,8\r\n\"01-Dec-26\",90,10,95,8\r\n"));
}

// The moc output included below provides the meta-object for the test class, which is declared in
// this .cpp and not in a header.
PULSAR_TEST_MAIN(TestWorkoutWindows)
#include "tst_workoutwindows.moc"
