/*
 * Tests the personal information and goal-setting windows by driving them through a shell fixture.
 * Each test builds a ShellFixture with registerProfileWindows and settings seeded through on(),
 * triggers menu items to open windows, types into or clicks their controls, and then checks the
 * boxes, the messages the fixture collected, the stored settings and the weight history file. The
 * helpers in the anonymous namespace read a control's text whatever its widget kind, type over a
 * box, and read back stored settings and the history file. Order matters in several tests: the
 * profile window stores its values only when it closes, which happens when another item is
 * triggered or the shell unloads the form.
 */
#include "support/ShellFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "profile/ProfileWindows.h"
#include "profile/WeightGoal.h"
#include "profile/WeightHistory.h"
#include "profile/frmPersonalInformation.h"
#include "shell/DatePicker.h"
#include "shell/Shell.h"
#include "shell/WorkingWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Passed to every fixture as the current day, so the date pickers' defaults and the day written
// into history lines are the same on every run.
const QDate kToday(2026, 12, 14);

using WindowTest::click;
using WindowTest::control;
using WindowTest::hover;

// Each inner list is a section, a key and a value, as in {PersonalInformation, Weight, "450"};
// with no list the fixture starts with no stored settings.
ShellFixture::Options on(QList<QStringList> settings = {})
{
    return WindowTest::on(kToday, std::move(settings));
}

// Tries a line edit, then a combo box, then a label, and returns the first match, so one call
// reads boxes, combo selections and captions alike.
QString text(WorkingWindow *window, const QString &name)
{
    if (auto *box = window->findChild<QLineEdit *>(name))
        return box->text();
    if (auto *combo = window->findChild<QComboBox *>(name))
        return combo->currentText();
    return control<QLabel>(window, name)->text();
}

// A click into the box, which selects its whole text, then the value typed
// over it (an empty value deletes the text).
void type(WorkingWindow *window, const QString &name, const QString &value)
{
    auto *box = control<QLineEdit>(window, name);
    WindowTest::clickOn(box);
    // Backspace clears the selected text; keyClicks with an empty string would type nothing and
    // leave the old text in place.
    if (value.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, value);
    // Passes only if the click selected the whole old text, since any leftover text would stay
    // next to the typed value.
    QCOMPARE(box->text(), value);
}

// The "(none)" fallback lets a test assert that a key was never written, as before the profile
// window closes.
QString stored(ShellFixture &f, const QString &section, const QString &key)
{
    return f.settings().get(section, key, "(none)");
}

QByteArray history(ShellFixture &f)
{
    // The raw bytes of the weight history file, so comparisons cover the quotes and the CRLF line
    // endings.
    return WindowTest::file(f, WeightHistory::kFileName);
}

} // namespace

// Every slot builds its own fixture, so no window or setting carries over between tests; each
// _data slot feeds rows to the slot of the same name.
class TestProfileWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsTheDefaults();
    void profileIsEnteredAndShownAgain();
    void profileDateChangesOnlyByTheUser();
    void storedValuesBeyondTheBarsStayInTheBoxes();
    void weightOnlyMode();
    void enterRefusesBadBoxesAndDamagedHistory_data();
    void enterRefusesBadBoxesAndDamagedHistory();
    void closingKeepsStoredValuesOfBadBoxes();
    void settingsThatCannotBeStoredAreToldOnce();
    void captionsHighlightOnHover();
    void goalWindowFirstStart();
    void goalIsAcceptedOrRefused();
    void goalWindowStoresTheAdjustmentOnClose();
    void goalPointersOnHover();
    void typingAfterAHandOverReplacesTheFocusedBox_data();
    void typingAfterAHandOverReplacesTheFocusedBox();
};

void TestProfileWindows::firstStartShowsTheDefaults()
{
    ShellFixture f({registerProfileWindows}, on());
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    QVERIFY(w);
    QCOMPARE(f.openWindow(), w);
    // Opening the profile window through itmPersonal leaves no menu item checked, unlike
    // itmEnterWeight and itmGoal.
    QVERIFY(f.checkedItems().isEmpty());
    QCOMPARE(w->frame()->windowTitle(), QString("Personal Information"));
    QCOMPARE(text(w, "txtFName"), QString("Enter First Name"));
    QCOMPARE(text(w, "txtLName"), QString("Enter Last Name"));
    QCOMPARE(text(w, "txtAge"), QString("15"));
    QCOMPARE(text(w, "txtWeight"), QString("95"));
    QCOMPARE(text(w, "txtHeight"), QString("2"));
    QCOMPARE(text(w, "txtInches"), QString("1"));
    QCOMPARE(text(w, "cboSex"), QString("M"));
    QCOMPARE(control<QComboBox>(w, "cboSex")->count(), 2);
    QCOMPARE(control<QScrollBar>(w, "vsWeight")->value(), 95);
    QCOMPARE(control<DatePicker>(w, "DTPicker1")->date(), kToday);
    QCOMPARE(w->widthTwips(), 7035);
    QCOMPARE(w->heightTwips(), 4940); // 40 twips grown by 100 a step to reach 4845
}

void TestProfileWindows::profileIsEnteredAndShownAgain()
{
    ShellFixture f({registerProfileWindows}, on());
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    type(w, "txtFName", "Ada");
    type(w, "txtLName", "Byron");
    type(w, "txtAge", "36");
    type(w, "txtWeight", "150.7");
    type(w, "txtHeight", "5");
    type(w, "txtInches", "11");
    control<QComboBox>(w, "cboSex")->setCurrentIndex(1);
    control<DatePicker>(w, "DTPicker1")->setDate(QDate(2026, 12, 7));
    click(w, "lblEnter");
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(text(w, "Label3"), QString("Your personal information has been updated!"));
    // The new record comes before the "Initializer" record and holds the day, the age, the weight
    // cut to 150, and the height in inches: 5 feet 11 inches gives 5 x 12 + 11 = 71.
    QCOMPARE(history(f), QByteArray("\"07-Dec-26\",36,150,71\r\n\"Initializer\",0,0,0\r\n"));
    // Nothing is stored before the window closes.
    QCOMPARE(stored(f, SettingKeys::PersonalInformation, SettingKeys::Weight), QString("(none)"));

    QVERIFY(f.trigger("itmGoal")); // closes the profile window
    ShellFixture::settle();
    QVERIFY(!f.window("frmPersonalInformation"));
    // The same typed 150.7 is stored as 151 in the settings, while the history line got 150.
    QCOMPARE(stored(f, SettingKeys::PersonalInformation, SettingKeys::Weight), QString("151"));
    QCOMPARE(stored(f, SettingKeys::PersonalInformation, SettingKeys::Sex), QString("Female"));

    QVERIFY(f.trigger("itmPersonal"));
    w = f.window("frmPersonalInformation");
    // Once a profile is stored, the title starts with the stored first name and adds the reminder.
    QCOMPARE(w->frame()->windowTitle(),
             QString("Ada's Personal Information - Remember To Update Your Weight"));
    QCOMPARE(text(w, "txtFName"), QString("Ada"));
    QCOMPARE(text(w, "txtLName"), QString("Byron"));
    QCOMPARE(text(w, "txtAge"), QString("36"));
    QCOMPARE(text(w, "txtWeight"), QString("151"));
    QCOMPARE(text(w, "txtHeight"), QString("5"));
    QCOMPARE(text(w, "txtInches"), QString("11"));
    QCOMPARE(text(w, "cboSex"), QString("Female"));
    // The picker reopens at the fixture's current day, not at the entered day, which went only
    // into the history line.
    QCOMPARE(control<DatePicker>(w, "DTPicker1")->date(), kToday);
}

// Presses on the date box's frame leave the day the history line gets.
void TestProfileWindows::profileDateChangesOnlyByTheUser()
{
    ShellFixture f({registerProfileWindows}, on());
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    WindowTest::dateBoxChangesOnlyByTheUser(control<DatePicker>(w, "DTPicker1"));
    // Stops here if the shared date-box check failed, so the history check does not add a second,
    // misleading failure.
    if (QTest::currentTestFailed())
        return;
    click(w, "lblEnter");
    // The history line carries the fixture's current day, showing the presses did not move the
    // date.
    QVERIFY(history(f).startsWith("\"14-Dec-26\","));
}

void TestProfileWindows::storedValuesBeyondTheBarsStayInTheBoxes()
{
    using namespace SettingKeys;
    ShellFixture f({registerProfileWindows},
                   on({{PersonalInformation, Weight, "450"}, {PersonalInformation, Age, "130"}}));
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    QCOMPARE(text(w, "txtWeight"), QString("450"));
    // A stored weight of 450 stays in the box, while the bar stops at 400.
    QCOMPARE(control<QScrollBar>(w, "vsWeight")->value(), 400);
    QCOMPARE(text(w, "txtAge"), QString("130"));

    // The bar writes into its box; typing does not move the bar.
    control<QScrollBar>(w, "vsWeight")->setValue(399);
    // Moving the bar writes its value into the box.
    QCOMPARE(text(w, "txtWeight"), QString("399"));
    type(w, "txtWeight", "210");
    // Typing 210 leaves the bar at 399.
    QCOMPARE(control<QScrollBar>(w, "vsWeight")->value(), 399);

    f.shell().unloadForm();
    // Closing stores the box's 210, not the bar's 399, and the age above the bar's range is kept
    // as typed.
    QCOMPARE(stored(f, PersonalInformation, Weight), QString("210"));
    QCOMPARE(stored(f, PersonalInformation, Age), QString("130"));
}

void TestProfileWindows::weightOnlyMode()
{
    ShellFixture f({registerProfileWindows}, on({{SettingKeys::PersonalInformation, SettingKeys::Weight, "182"}}));
    QVERIFY(f.trigger("itmEnterWeight"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    QVERIFY(w);
    // Only itmEnterWeight is checked, and the weight box gets the focus with its whole text
    // selected, starting at 0.
    QCOMPARE(f.checkedItems(), QStringList{"itmEnterWeight"});
    auto *weight = control<QLineEdit>(w, "txtWeight");
    QTRY_VERIFY(weight->hasFocus());
    QCOMPARE(weight->selectedText(), QString("182"));
    QCOMPARE(weight->selectionStart(), 0);

    // The other boxes and their captions are disabled, so only the weight can be typed.
    const QStringList disabled{"txtAge",      "txtFName",    "txtHeight",   "txtInches",
                               "txtLName",    "cboSex",      "lblLabel(0)", "lblLabel(1)",
                               "lblLabel(4)", "lblLabel(5)", "lblLabel(6)"};
    // The bars and the date picker stay enabled even though the boxes for age, feet and inches are
    // not.
    const QStringList enabled{"txtWeight", "vsWeight",    "vsAge",       "vsFeet",  "vsInches",
                              "DTPicker1", "lblEnter",    "lblLabel(2)", "lblLabel(3)"};
    for (const QString &name : disabled)
        QVERIFY2(!control(w, name)->isEnabled(), qPrintable(name));
    for (const QString &name : enabled)
        QVERIFY2(control(w, name)->isEnabled(), qPrintable(name));

    // Typing replaces the weight at once; Enter saves all four fields.
    QTest::keyClicks(weight, "176");
    QCOMPARE(weight->text(), QString("176"));
    click(w, "lblEnter");
    // Untouched fields keep their defaults: age 15, and height 2 feet 1 inch, written as 2 x 12 +
    // 1 = 25.
    QCOMPARE(history(f), QByteArray("\"14-Dec-26\",15,176,25\r\n\"Initializer\",0,0,0\r\n"));
}

// Whatever window was open before, the box that has the focus when a window
// opens holds its whole text selected once the window is filled: what the
// user types replaces it.
void TestProfileWindows::typingAfterAHandOverReplacesTheFocusedBox_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("box");
    QTest::newRow("goal after setup") << "itmPersonal" << "itmGoal" << "txtGoalWeight";
    QTest::newRow("goal after goal") << "itmGoal" << "itmGoal" << "txtGoalWeight";
    QTest::newRow("goal first") << QString() << "itmGoal" << "txtGoalWeight";
    QTest::newRow("setup after goal") << "itmGoal" << "itmPersonal" << "txtFName";
    QTest::newRow("weight after setup") << "itmPersonal" << "itmEnterWeight" << "txtWeight";
}

void TestProfileWindows::typingAfterAHandOverReplacesTheFocusedBox()
{
    QFETCH(QString, before);
    QFETCH(QString, item);
    QFETCH(QString, box);
    ShellFixture f({registerProfileWindows}, on({{SettingKeys::PersonalInformation, SettingKeys::Weight, "170"}}));
    // An empty "before" row opens the target window with nothing opened first.
    if (!before.isEmpty())
        QVERIFY(f.trigger(before));
    QVERIFY(f.trigger(item));
    WorkingWindow *w = f.openWindow();
    QVERIFY(w);
    // The focused box must hold text, so the check shows that typing replaces it rather than
    // adding to it.
    QVERIFY(!text(w, box).isEmpty());
    // Types into whatever widget has the focus, so the next check shows which box that was.
    QVERIFY(WindowTest::type("165"));
    QCOMPARE(text(w, box), QString("165"));
}

void TestProfileWindows::enterRefusesBadBoxesAndDamagedHistory_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QByteArray good = "\"07-Dec-26\",36,150,71\r\n";
    // The good record followed by a record that has only three fields.
    QTest::newRow("truncated history")
        << QByteArray(good + "\"30-Nov-26\",36,151\r\n") << "txtWeight" << "150"
        << "The file PersonalInformation.txt is damaged: it ends inside a record (line 3).";
    // The letter O stands in place of a zero, so the age is not a number.
    QTest::newRow("age no number") << good << "txtAge" << "3O"
                                   << "Your age must be a number from 0 to 32767.";
    // 40000 is above 32767, the largest value a 16-bit signed integer holds.
    QTest::newRow("weight too large") << good << "txtWeight" << "40000"
                                      << "Your weight must be a number from 0 to 32767.";
}

void TestProfileWindows::enterRefusesBadBoxesAndDamagedHistory()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, box);
    QFETCH(QString, value);
    ShellFixture f({registerProfileWindows}, on());
    // Written before the window opens, so this history file is the one present when Enter is
    // pressed.
    WindowTest::write(f, WeightHistory::kFileName, file);
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    type(w, box, value);
    click(w, "lblEnter");
    // Messages are joined with "|", so an extra or missing message fails the comparison against
    // the "message" column.
    QTEST(f.takeMessages().join("|"), "message");
    // A refused Enter leaves the history file byte for byte as it was written.
    QCOMPARE(history(f), file);
    // The status label stays empty, since the update message is shown only on success.
    QCOMPARE(text(w, "Label3"), QString());
}

void TestProfileWindows::closingKeepsStoredValuesOfBadBoxes()
{
    using namespace SettingKeys;
    ShellFixture f({registerProfileWindows}, on({{PersonalInformation, Age, "44"}}));
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    type(w, "txtAge", "forty");
    type(w, "txtWeight", "160");
    f.shell().unloadForm();
    // A bad box does not stop the closing: the user is told the stored age was kept.
    QCOMPARE(f.takeMessages(),
             QStringList{"Your age must be a number from 0 to 32767. The stored age was kept."});
    QCOMPARE(stored(f, PersonalInformation, Age), QString("44"));
    // The valid weight is still stored, so one bad box does not block the others.
    QCOMPARE(stored(f, PersonalInformation, Weight), QString("160"));
}

// A settings file nothing can write: closing the window after Setup's Enter
// stores the profile's seven values, and the user is told once that they
// could not be stored, naming the file; once it can be written again the
// values are stored without a word.
void TestProfileWindows::settingsThatCannotBeStoredAreToldOnce()
{
    ShellFixture f({registerProfileWindows}, on());
    const QString ini = f.settings().fileName();
    // Removing the file lets mkpath create a folder at the same path.
    QFile::remove(ini);
    QVERIFY(QDir().mkpath(ini)); // a folder in its place: root cannot write it either
    QVERIFY(f.trigger("itmPersonal"));
    WorkingWindow *w = f.window("frmPersonalInformation");
    WindowTest::type(control<QLineEdit>(w, "txtWeight"), "170");
    click(w, "lblEnter");
    QCOMPARE(text(w, "Label3"), QString("Your personal information has been updated!"));
    // Enter itself reports nothing, even though the settings cannot be written; the failure
    // appears only when the window closes.
    QVERIFY(f.takeMessages().isEmpty());

    QVERIFY(f.trigger("itmGoal")); // closes the profile window, which stores the profile
    // Lets the close finish, so the message it produces is collected before the check.
    QCoreApplication::processEvents();
    QCOMPARE(f.takeMessages(), QStringList{"The settings could not be stored in " + ini + "."});
    // What was typed stays in use for now.
    QCOMPARE(stored(f, SettingKeys::PersonalInformation, SettingKeys::Weight), QString("170"));

    // With the folder gone the file can be written again, and reopening then closing the profile
    // window stores the profile once more.
    QVERIFY(QDir(ini).removeRecursively());
    QVERIFY(f.trigger("itmPersonal"));
    QVERIFY(f.trigger("itmGoal"));
    QCoreApplication::processEvents();
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    QFile written(ini);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The weight appears as its own line of the form key=value in the written file.
    QVERIFY(written.readAll().contains("\nWeight=170"));
}

void TestProfileWindows::captionsHighlightOnHover()
{
    ShellFixture f({registerProfileWindows}, on());
    QVERIFY(f.trigger("itmPersonal"));
    // Taken as frmPersonalInformation so Notes can be called directly.
    auto *w = f.windowAs<frmPersonalInformation>("frmPersonalInformation");
    QLabel *lastName = control<QLabel>(w, "lblLabel(6)");
    QLabel *firstName = control<QLabel>(w, "lblLabel(0)");
    hover(firstName);
    // A hovered caption grows to 11 points.
    QCOMPARE(firstName->font().pointSizeF(), 11.0);
    // Notes(6) moves the highlight to the last-name caption, returns the first-name caption to 10
    // points and shows that caption's note.
    w->Notes(6);
    QCOMPARE(lastName->font().pointSizeF(), 11.0);
    QCOMPARE(firstName->font().pointSizeF(), 10.0);
    QCOMPARE(text(w, "Label3"), QString("Please enter your last name in textbox"));
    hover(control(w, "lblEnter"));
    QCOMPARE(text(w, "Label3"), QString("Press to enter information"));
    hover(w, QPoint(1, 1)); // the bare window
    QCOMPARE(lastName->font().pointSizeF(), 10.0);
    QCOMPARE(text(w, "Label3"), QString());
}

void TestProfileWindows::goalWindowFirstStart()
{
    ShellFixture f({registerProfileWindows},
                   on({{SettingKeys::PersonalInformation, SettingKeys::Weight, "150"}}));
    QVERIFY(f.trigger("itmGoal"));
    WorkingWindow *w = f.window("frmGoals");
    QVERIFY(w);
    QCOMPARE(f.checkedItems(), QStringList{"itmGoal"});
    QCOMPARE(w->frame()->windowTitle(), QString("Goal Setting"));
    // With no stored goal, both the current weight and the goal come from the stored weight, and
    // the metabolic adjustment starts at 0.
    QCOMPARE(text(w, "lblCurWeight"), QString("150"));
    QCOMPARE(text(w, "txtGoalWeight"), QString("150"));
    QCOMPARE(text(w, "txtMetabolic"), QString("0"));
    QCOMPARE(control<DatePicker>(w, "DTPicker1")->date(), kToday);
    QCOMPARE(control<QScrollBar>(w, "vsGoalWeight")->value(), 150);
    QCOMPARE(w->widthTwips(), 4845);
}

void TestProfileWindows::goalIsAcceptedOrRefused()
{
    using namespace SettingKeys;
    ShellFixture f({registerProfileWindows}, on({{PersonalInformation, Weight, "150"}}));
    QVERIFY(f.trigger("itmGoal"));
    WorkingWindow *w = f.window("frmGoals");
    auto *date = control<DatePicker>(w, "DTPicker1");

    // A goal that is due on the current day is refused, and the box keeps the typed 149.
    type(w, "txtGoalWeight", "149");
    click(w, "lblEnter");
    QCOMPARE(f.takeMessages(), QStringList{WeightGoal::kTodayMessage});
    QCOMPARE(text(w, "txtGoalWeight"), QString("149"));

    // A goal one week away is still refused as too fast.
    date->setDate(kToday.addDays(7));
    click(w, "lblEnter");
    QCOMPARE(f.takeMessages(), QStringList{WeightGoal::kTooFastMessage});
    QCOMPARE(text(w, "txtGoalWeight"), QString("95")); // no goal stored yet
    QVERIFY(!f.settings().contains(Goals, WeightGoal::kGoalWeightKey));

    // A goal of 79 five hundred days away is accepted, and the goal date is stored in M/d/yyyy
    // form.
    type(w, "txtGoalWeight", "79");
    date->setDate(kToday.addDays(500));
    click(w, "lblEnter");
    QCOMPARE(f.takeMessages(), QStringList{WeightGoal::kAcceptedMessage});
    QCOMPARE(stored(f, Goals, WeightGoal::kGoalWeightKey), QString("79"));
    QCOMPARE(stored(f, Goals, WeightGoal::kGoalDateKey), kToday.addDays(500).toString("M/d/yyyy"));

    // A goal that is not a number is refused, and the goal stored before stays.
    type(w, "txtGoalWeight", "a lot less");
    click(w, "lblEnter");
    QCOMPARE(f.takeMessages(), QStringList{WeightGoal::kNotANumberMessage});
    QCOMPARE(stored(f, Goals, WeightGoal::kGoalWeightKey), QString("79"));

    // Reopened: the stored goal, its date, and a bar that could not take 79.
    f.shell().unloadForm();
    QVERIFY(f.trigger("itmGoal"));
    w = f.window("frmGoals");
    QCOMPARE(text(w, "txtGoalWeight"), QString("79"));
    // The bar sits at 95 while the box shows the stored 79.
    QCOMPARE(control<QScrollBar>(w, "vsGoalWeight")->value(), 95);
    QCOMPARE(control<DatePicker>(w, "DTPicker1")->date(), kToday.addDays(500));
}

void TestProfileWindows::goalWindowStoresTheAdjustmentOnClose()
{
    using namespace SettingKeys;
    ShellFixture f({registerProfileWindows}, on({{PersonalInformation, Met, "-20"}}));
    QVERIFY(f.trigger("itmGoal"));
    WorkingWindow *w = f.window("frmGoals");
    // A stored adjustment of -20 fills both the box and the bar.
    QCOMPARE(text(w, "txtMetabolic"), QString("-20"));
    auto *bar = control<QScrollBar>(w, "vsMetabolic");
    QCOMPARE(bar->value(), -20);
    bar->setValue(-15);
    QCOMPARE(text(w, "txtMetabolic"), QString("-15"));
    // Opening the profile window closes the goal window, which stores the bar's -15.
    QVERIFY(f.trigger("itmPersonal"));
    QCOMPARE(stored(f, PersonalInformation, Met), QString("-15"));

    QVERIFY(f.trigger("itmGoal"));
    // Text that is not a number makes closing report one message and keep the stored -15.
    type(f.window("frmGoals"), "txtMetabolic", "lots");
    f.shell().unloadForm();
    QCOMPARE(f.takeMessages().size(), 1);
    QCOMPARE(stored(f, PersonalInformation, Met), QString("-15"));
}

void TestProfileWindows::goalPointersOnHover()
{
    ShellFixture f({registerProfileWindows}, on());
    QVERIFY(f.trigger("itmGoal"));
    WorkingWindow *w = f.window("frmGoals");
    hover(control(w, "Label2"));
    // QChar(0xBB) is the right-pointing double angle quotation mark, drawn after the dashes at 16
    // points.
    QCOMPARE(text(w, "lblPointer1"), QString("----") + QChar(0xBB));
    QCOMPARE(control(w, "lblPointer1")->font().pointSizeF(), 16.0);
    hover(control(w, "lblGoalSetting"));
    QCOMPARE(text(w, "lblPointer2"), QString("--") + QChar(0xBB));
    hover(control(w, "lblMetabolic"));
    // Only the opening words of the note are checked.
    QVERIFY(text(w, "lblNotes").startsWith("Adjusts the calories you have burnned"));
    // Hovering the bare window clears both pointers and the note.
    hover(w, QPoint(1, 1));
    QCOMPARE(text(w, "lblPointer1"), QString());
    QCOMPARE(text(w, "lblPointer2"), QString());
    QCOMPARE(text(w, "lblNotes"), QString());
}

PULSAR_TEST_MAIN(TestProfileWindows)
#include "tst_profilewindows.moc"
