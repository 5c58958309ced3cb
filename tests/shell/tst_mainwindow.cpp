/*
 * Tests the shell's main MDI window: its menu captions and start-up states, how clicking an item
 * hands over from the open window to its target and moves the check marks, the order windows
 * unload in under each way of closing, the stored scrolling setting, and activation events. Each
 * test builds a ShellFixture from registrars that fill a WindowRegistry. Most tests use
 * fakeWindows writing into one shared FakeLog, which records load and unload events and the marks
 * checked at each load. The small WorkingWindow subclasses in the anonymous namespace log or throw
 * from their handlers so a test can check the order of calls. The fixture's click and trigger
 * drive the menus, and loadedNames, checkedItems and messages show the result.
 */
#include "FakeWindow.h"
#include "support/ShellFixture.h"
#include "support/TestEnvironment.h"

#include "common/RecordFileError.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "shell/MDIFitness.h"
#include "shell/TextBox.h"
#include "shell/ShellWindows.h"
#include "shell/frmIntroPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// Every window a menu item opens.
const QStringList kTargets = {
    "frmPersonalInformation", "frmGoals",     "frmPrintPreview", "frmDelete",    "frmFoodDelete",
    "frmEnterData",           "frmEnterAero", "frmFoodEntry",    "frmChartInfo", "frmChartBMI",
    "frmCalDate",             "frmFoodPieChart", "frmPickOwn",   "frmMakeOwn",   "frmPickAero",
    "frmMakeOwnAero",         "frmFood",      "frmWebBrowser",   "frmAbout",
};

// Every item that can carry a mark, Help > Scrolling left out.
const QStringList kMarks = {
    "itmGoal",  "itmPrintForm", "itmEditEx", "itmDel",    "itmDeleteFood", "itmBiceps",   "itmTriceps",
    "itmShoulders", "itmBack",  "itmChest",  "itmLegs",   "itmIn",         "itmOut",      "itmAqua",
    "itmAbd",   "itmMilk",      "itmMeat",   "itmVegFruit", "itmGrain",    "itmOther",    "itmEnterWeight",
    "itmWeight", "itmAero",     "itmBWG",    "itmCalories", "itmAbdGraph", "itmFood",     "itmTut",
    "itmGL",
};

// Every window the main window closes by name, in an order that is none of
// its closing orders.
const QStringList kLoadOrder = {
    "frmWebBrowser", "frmRTF",       "frmPickOwn",      "frmFoodPieChart", "frmFitnessBMI",  "frmDelete",
    "frmAbout",      "frmIntroPage", "frmMakeOwnAero",  "frmFoodEntry",    "frmChartBMI",    "frmGoals",
    "frmFood",       "frmEnterData", "frmPrintPreview", "frmPickAero",     "frmEnterAero",   "frmFoodDelete",
    "frmMakeOwn",    "frmCalDate",   "frmFitnessGraph", "frmChartInfo",    "frmPersonalInformation",
};

// The start-up page with a fixed draw.
WindowRegistry::Registrar introPage(int draw = 5)
{
    // The registrar copies draw into each factory, and frmIntroPage gets a callable that always
    // returns it, so every page built from this registrar makes the same draw.
    return [draw](WindowRegistry &registry) {
        registry.add(frmIntroPage::kName, [draw](Shell &shell) { return new frmIntroPage(shell, [draw] { return draw; }); });
    };
}

// A stand-in for the profile window with the controls the weight-only
// mode touches.
class ProfileStandIn : public WorkingWindow
{
public:
    // Children are named exactly as the controls the weight-only mode looks up, because the test
    // finds them by object name and checks which of them end up disabled.
    explicit ProfileStandIn(Shell &shell) : WorkingWindow(shell)
    {
        // Each TextBox is parented to this window, so Qt deletes it with the window and
        // findChildren can reach it.
        for (const char *name : {"txtAge", "txtFName", "txtHeight", "txtInches", "txtLName", "txtWeight"})
            new TextBox(this, QLatin1String(name));
        // Preset so the test can check that weight-only mode selects the whole value, "150", from
        // position 0.
        findChild<TextBox *>("txtWeight")->setText("150");
        (new QComboBox(this))->setObjectName("cboSex");
        // Seven labels, lblLabel(0) to lblLabel(6); the test expects 0, 1, 4, 5 and 6 disabled, so
        // 2 and 3 must stay enabled.
        for (int i = 0; i <= 6; ++i)
            (new QLabel(this))->setObjectName(QStringLiteral("lblLabel(%1)").arg(i));
        // None of these scroll bars is in the test's disabled list, so the mode must leave every
        // one of them enabled.
        for (const char *name : {"vsWeight", "vsAge", "vsFeet", "vsInches"})
            (new QScrollBar(this))->setObjectName(QLatin1String(name));
    }
};

// A stand-in for the report-choice dialog: records the clicks on the foods
// report option and whether the dialog had loaded by then.
class ReportChoiceStandIn : public WorkingWindow
{
public:
    // The log is owned by the test and must outlive this window; the constructor only keeps the
    // pointer.
    ReportChoiceStandIn(Shell &shell, QStringList *log) : WorkingWindow(shell), m_log(log)
    {
        auto *foods = new QRadioButton("Foods", this);
        foods->setObjectName("chkType(2)");
        // The entry shows whether Form_Load had already run when the option was clicked, so the
        // test can tell a choice made after loading from one made before.
        connect(foods, &QRadioButton::clicked, this, [this] { *m_log << (m_loaded ? "click after load" : "click"); });
    }
    void Form_Load() override
    {
        // Set before logging, so any click from here on is logged as "click after load".
        m_loaded = true;
        *m_log << "load";
    }

private:
    // Borrowed from the test and never deleted here.
    QStringList *m_log;
    bool m_loaded = false;
};

// Throws from its load handler, as a window whose file cannot be read does.
class FailingWindow : public WorkingWindow
{
public:
    using WorkingWindow::WorkingWindow;
    // Lets the test check that the shell catches the error, leaves no window loaded and shows one
    // message naming the file.
    void Form_Load() override
    {
        throw RecordFileError(RecordFileError::PastEnd, "PersonalInformation.txt", "input past end of file", 3);
    }
};

// Looks at the main window from inside its unload handler.
class UnloadWitness : public WorkingWindow
{
public:
    // The log pointer is borrowed from the test, which declares the list before the fixture so it
    // outlives every window.
    UnloadWitness(Shell &shell, QStringList *log) : WorkingWindow(shell), m_log(log) {}
    // Logs how many windows the shell still lists and the main window's title at unload time; with
    // two windows open the test expects 2 and then 1, so each window unloads before it leaves the
    // list and while the main window is still whole.
    void Form_Unload() override
    {
        *m_log << QStringLiteral("unload with %1 windows, title %2")
                      .arg(shell().loadedWindows().size())
                      .arg(shell().mainWidget()->windowTitle());
    }

private:
    QStringList *m_log;
};

// Writes its load, activation and deactivation into the log.
class ActivationWitness : public WorkingWindow
{
public:
    ActivationWitness(Shell &shell, QStringList *log) : WorkingWindow(shell), m_log(log) {}
    // Logging before and after showWindow separates what showing causes (another window's
    // deactivation lands between "load" and "loaded") from this window's own activation, which the
    // test expects after "loaded".
    void Form_Load() override
    {
        *m_log << "load " + objectName();
        showWindow();
        *m_log << "loaded " + objectName();
    }
    void Form_Activate() override { *m_log << "activate " + objectName(); }
    void Form_Deactivate() override { *m_log << "deactivate " + objectName(); }

private:
    QStringList *m_log;
};

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows for the test of
// the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuItemsHaveTheirCaptionsAndStartUpStates()
    {
        // With no registrars, no working window can load; only the main window and its menus are
        // checked.
        ShellFixture fixture;
        MDIFitness &main = fixture.main();
        QCOMPARE(main.windowTitle(), QStringLiteral("Kestrava Pulsar 3.0"));
        // The count includes separators such as itmDashOne, not just commands.
        QCOMPARE(main.itemNames().size(), 65);
        // In Qt action text "&&" shows one literal ampersand instead of marking a mnemonic.
        QCOMPARE(main.item("itmVegFruit")->text(), QStringLiteral("Veggie's && Fruit"));
        // Compared exactly, trailing space included, as are the other captions here.
        QCOMPARE(main.item("itmWeight")->text(), QStringLiteral("WeightLifting "));
        QCOMPARE(main.item("itmBWG")->text(), QStringLiteral("Body Weight "));
        QCOMPARE(main.item("itmEnterPA")->text(), QStringLiteral("Physcal Actvity"));
        QVERIFY(main.item("itmDashOne")->isSeparator());

        QStringList hidden;
        QStringList disabled;
        QStringList checkable;
        // Every item's object name must match the name it is listed under.
        for (const QString &name : main.itemNames()) {
            QAction *a = main.item(name);
            QCOMPARE(a->objectName(), name);
            if (!a->isVisible())
                hidden << name;
            // Disabled is counted only among visible items, since a hidden item would count as
            // disabled anyway.
            if (a->isVisible() && !a->isEnabled())
                disabled << name;
            if (a->isCheckable())
                checkable << name;
        }
        QCOMPARE(hidden, (QStringList{"itmEditEx", "itmDashEleven", "itmDashSix", "itmAbd", "itmDashTwelve",
                                      "itmDashTen", "itmAbdGraph"}));
        QCOMPARE(disabled, QStringList());
        // Edit > Edit Exercise stays disabled even when shown (Qt counts
        // every hidden item as disabled).
        main.item("itmEditEx")->setVisible(true);
        QVERIFY(!main.item("itmEditEx")->isEnabled());
        main.item("itmAbd")->setVisible(true);
        // itmAbd, once shown, is enabled: being hidden was its only restriction.
        QVERIFY(main.item("itmAbd")->isEnabled());
        // Every item in kMarks plus itmScrolling must be checkable; both lists are sorted so the
        // comparison ignores order.
        QStringList expected = kMarks;
        expected << "itmScrolling";
        std::sort(expected.begin(), expected.end());
        std::sort(checkable.begin(), checkable.end());
        QCOMPARE(checkable, expected);
        // No mark is set at start-up.
        QCOMPARE(fixture.checkedItems(), QStringList());
    }

    // Each row: the item clicked, the one window expected open afterwards (empty for none) and the
    // one mark expected afterwards (empty for none). itmEditEx and itmAbd open nothing yet still
    // carry their mark.
    void handOverOpensExactlyItsTarget_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("mark");
        const QList<QStringList> rows = {
            {"itmPersonal", "frmPersonalInformation", ""},
            {"itmGoal", "frmGoals", "itmGoal"},
            {"itmPrintForm", "frmPrintPreview", "itmPrintForm"},
            {"itmEditEx", "", "itmEditEx"},
            {"itmDel", "frmDelete", "itmDel"},
            {"itmDeleteFood", "frmFoodDelete", "itmDeleteFood"},
            {"itmBiceps", "frmEnterData", "itmBiceps"},
            {"itmTriceps", "frmEnterData", "itmTriceps"},
            {"itmShoulders", "frmEnterData", "itmShoulders"},
            {"itmBack", "frmEnterData", "itmBack"},
            {"itmChest", "frmEnterData", "itmChest"},
            {"itmLegs", "frmEnterData", "itmLegs"},
            {"itmIn", "frmEnterAero", "itmIn"},
            {"itmOut", "frmEnterAero", "itmOut"},
            {"itmAqua", "frmEnterAero", "itmAqua"},
            {"itmAbd", "", "itmAbd"},
            {"itmMilk", "frmFoodEntry", "itmMilk"},
            {"itmMeat", "frmFoodEntry", "itmMeat"},
            {"itmVegFruit", "frmFoodEntry", "itmVegFruit"},
            {"itmGrain", "frmFoodEntry", "itmGrain"},
            {"itmOther", "frmFoodEntry", "itmOther"},
            {"itmEnterWeight", "frmPersonalInformation", "itmEnterWeight"},
            {"itmWeight", "frmChartInfo", "itmWeight"},
            {"itmAero", "frmChartInfo", "itmAero"},
            {"itmBWG", "frmChartBMI", "itmBWG"},
            {"itmCalories", "frmCalDate", "itmCalories"},
            {"itmFoodPieChart", "frmFoodPieChart", ""},
            {"itmFoodView", "frmPrintPreview", ""},
            {"itmAbdGraph", "frmChartBMI", "itmAbdGraph"},
            {"itmPick", "frmPickOwn", ""},
            {"itmMake", "frmMakeOwn", ""},
            {"itmPickA", "frmPickAero", ""},
            {"itmMakeA", "frmMakeOwnAero", ""},
            {"itmFood", "frmFood", "itmFood"},
            {"itmTut", "frmWebBrowser", "itmTut"},
            {"itmGL", "frmAbout", "itmGL"},
        };
        // Rows are named after the item, so a failure names the menu item.
        for (const QStringList &r : rows)
            QTest::newRow(qPrintable(r[0])) << r[0] << r[1] << r[2];
    }
    void handOverOpensExactlyItsTarget()
    {
        QFETCH(QString, item);
        QFETCH(QString, target);
        QFETCH(QString, mark);
        auto log = std::make_shared<FakeLog>();
        // Registers a fake window for every name in kTargets, all writing into the shared log,
        // with kMarks passed along.
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        // Something else is open and marked before the hand-over.
        fixture.click("itmChest");
        QCOMPARE(fixture.loadedNames(), QStringList{"frmEnterData"});
        // Cleared so the unload count below covers only the hand-over and not the first load.
        log->events.clear();

        // For the itmChest row the same window type is wanted again, so the first frmEnterData
        // still unloads once and a fresh one loads.
        fixture.click(item);

        const QStringList expectedMarks = mark.isEmpty() ? QStringList() : QStringList{mark};
        QCOMPARE(fixture.loadedNames(), target.isEmpty() ? QStringList() : QStringList{target});
        QCOMPARE(fixture.checkedItems(), expectedMarks);
        // Whatever the item, the window open before is unloaded exactly once, even when no target
        // opens.
        QCOMPARE(log->unloads("frmEnterData"), 1);
        if (!target.isEmpty()) {
            // The new mark is already set when the target's load handler runs, so the handler can
            // read which item opened it.
            QCOMPARE(log->marksAtLoad.value(target), expectedMarks);
            // Shown, not just loaded.
            QVERIFY(fixture.window(target)->isShownWindow());
            // Grown by the open animation, painted and centred.
            QCOMPARE(fixture.window(target)->heightTwips(), 5040);
            QVERIFY(fixture.window(target)->hasGradient());
        }
        // A normal hand-over raises no message box.
        QVERIFY(fixture.messages().isEmpty());
    }

    void aUsersClickSetsTheMarksOnlyThroughTheHandler()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        // Qt toggles a checkable item before its handler runs; the window
        // that closes must not see the new mark, the one that opens must.
        QVERIFY(fixture.trigger("itmBiceps"));
        QVERIFY(fixture.trigger("itmBiceps"));
        QCOMPARE(fixture.checkedItems(), QStringList{"itmBiceps"});
        // The second frmEnterData saw itmBiceps checked when it loaded.
        QCOMPARE(log->marksAtLoad.value("frmEnterData"), QStringList{"itmBiceps"});
        // itmPersonal carries no mark, and its hand-over clears itmBiceps.
        QVERIFY(fixture.trigger("itmPersonal"));
        QCOMPARE(fixture.checkedItems(), QStringList());
        // trigger returns false when the action cannot fire, here because the item is disabled.
        QVERIFY(!fixture.trigger("itmEditEx")); // disabled
    }

    void theSameItemTwiceGivesAFreshWindow()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        fixture.click("itmGoal");
        // A QPointer turns null when its object is deleted, which shows below that the first
        // window was destroyed instead of reused.
        QPointer<WorkingWindow> first = fixture.window("frmGoals");
        // A dynamic property as a marker: its absence on the second window proves it is a new
        // object.
        first->setProperty("changed", true);
        fixture.click("itmGoal");
        // Gives pending events a chance to run before the pointer is checked.
        ShellFixture::settle();
        QVERIFY(first.isNull());
        WorkingWindow *second = fixture.window("frmGoals");
        QVERIFY(second);
        QVERIFY(!second->property("changed").isValid());
        // The old window unloads before the new one loads.
        QCOMPARE(log->events, (QStringList{"load frmGoals", "unload frmGoals", "load frmGoals"}));
        QCOMPARE(fixture.checkedItems(), QStringList{"itmGoal"});
    }

    void startUpPageClosingClosesEachWindowOnce()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks), introPage()});
        // The page is shown directly, before any window; it is the real frmIntroPage, so it writes
        // nothing into the FakeLog.
        fixture.main().ShowIntroPage();
        // Windows loaded beside the page, before and after it in UnloadForm's order.
        fixture.main().loadForm("frmFood");
        fixture.main().loadForm("frmGoals");
        fixture.main().loadForm("frmDelete");
        log->events.clear();

        // With the page open, the hand-over closes the three windows in the order they are
        // expected in, before the target loads.
        QVERIFY(fixture.trigger("itmBiceps"));

        // The page has closed as well, since only the target is left loaded.
        QCOMPARE(fixture.loadedNames(), QStringList{"frmEnterData"});
        QCOMPARE(fixture.checkedItems(), QStringList{"itmBiceps"});
        QCOMPARE(log->events,
                 (QStringList{"unload frmFood", "unload frmGoals", "unload frmDelete", "load frmEnterData"}));
    }

    void quoteClosesTheWindowAndTheMarksGoWithThePage()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks), introPage()});
        fixture.click("itmMilk");
        // The quote shows the start-up page and unloads the open window.
        QVERIFY(fixture.trigger("itmQuote"));
        QCOMPARE(fixture.loadedNames(), QStringList{"frmIntroPage"});
        QCOMPARE(log->unloads("frmFoodEntry"), 1);
        // The marks stay until the page closes.
        QCOMPARE(fixture.checkedItems(), QStringList{"itmMilk"});

        // Quote again while the page shows: a new page.
        QPointer<WorkingWindow> page = fixture.window("frmIntroPage");
        // A second quote replaces the page; the marks go when the first page closes.
        QVERIFY(fixture.trigger("itmQuote"));
        ShellFixture::settle();
        QVERIFY(page.isNull());
        QVERIFY(fixture.window("frmIntroPage"));
        QCOMPARE(fixture.checkedItems(), QStringList());

        // The cast holds because introPage registers a frmIntroPage under this name.
        auto *intro = static_cast<frmIntroPage *>(fixture.window("frmIntroPage"));
        // Calling the timer handler directly closes the page without waiting, leaving no window
        // loaded.
        intro->Timer1_Timer();
        QCOMPARE(fixture.loadedNames(), QStringList());
    }

    void exitUnloadsEveryWindowAndClosesTheMain()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        fixture.main().loadForm("frmChartInfo");
        fixture.main().loadForm("frmFitnessGraph"); // not registered: nothing
        fixture.main().loadForm("frmFood");
        fixture.click("itmScrolling"); // no hand-over
        QCOMPARE(fixture.loadedNames(), (QStringList{"frmChartInfo", "frmFood"}));
        log->events.clear();
        // The rest of the menu hands over, but File > Exit closes everything.
        QVERIFY(fixture.trigger("itmExit"));
        // In the order they were loaded.
        QCOMPARE(log->events, (QStringList{"unload frmChartInfo", "unload frmFood"}));
        QVERIFY(fixture.loadedNames().isEmpty());
        // The main window itself is no longer visible afterwards.
        QVERIFY(!fixture.main().isVisible());
    }

    // Every working window loaded at once (in an order of their own), then
    // closed: UnloadForm and the main window's closing each go by their fixed
    // order, File > Exit by the order the windows were loaded.
    void windowsCloseInTheirOrder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        // UnloadForm's fixed order, 23 names including frmFood.
        QTest::newRow("UnloadForm") << "UnloadForm"
                                    << QStringList{"frmFood",         "frmEnterData",    "frmIntroPage",
                                                   "frmMakeOwn",      "frmPersonalInformation",
                                                   "frmPickOwn",      "frmChartInfo",    "frmEnterAero",
                                                   "frmFitnessGraph", "frmChartBMI",     "frmFitnessBMI",
                                                   "frmFoodEntry",    "frmMakeOwnAero",  "frmPickAero",
                                                   "frmCalDate",      "frmPrintPreview", "frmRTF",
                                                   "frmAbout",        "frmGoals",        "frmDelete",
                                                   "frmFoodPieChart", "frmWebBrowser",   "frmFoodDelete"};
        // The closing order lists 22 names and leaves frmFood out; the test body accepts frmFood
        // once anywhere.
        QTest::newRow("closing the main window")
            << "close"
            << QStringList{"frmEnterData",    "frmIntroPage",   "frmMakeOwn",      "frmPersonalInformation",
                           "frmPickOwn",      "frmChartInfo",   "frmEnterAero",    "frmFitnessGraph",
                           "frmChartBMI",     "frmFitnessBMI",  "frmFoodEntry",    "frmMakeOwnAero",
                           "frmPickAero",     "frmCalDate",     "frmFoodPieChart", "frmPrintPreview",
                           "frmRTF",          "frmAbout",       "frmGoals",        "frmDelete",
                           "frmFoodDelete",   "frmWebBrowser"};
        // File > Exit must follow the loading order itself, kLoadOrder.
        QTest::newRow("File > Exit") << "itmExit" << kLoadOrder;
    }
    void windowsCloseInTheirOrder()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        auto log = std::make_shared<FakeLog>();
        // Registers a fake for every name in kLoadOrder, with no marks list.
        ShellFixture fixture({fakeWindows(log, kLoadOrder)});
        for (const QString &name : kLoadOrder)
            QVERIFY(fixture.main().loadForm(name));
        log->events.clear();

        if (how == "UnloadForm")
            fixture.main().unloadForm();
        else if (how == "close")
            fixture.main().close();
        else
            QVERIFY(fixture.trigger(how));

        QStringList unloaded;
        // Every event after the clear must be an unload; mid(7) drops the 7 characters of "unload
        // ", so "unload frmRTF" becomes "frmRTF".
        for (const QString &event : log->events) {
            QVERIFY2(event.startsWith("unload "), qPrintable(event));
            unloaded << event.mid(7);
        }
        // The main window's own list leaves frmFood to the closing of its
        // child windows; it only has to go exactly once.
        if (!expected.contains("frmFood"))
            QCOMPARE(unloaded.removeAll("frmFood"), 1);
        QCOMPARE(unloaded, expected);
        // Whichever way closes them, no window is left loaded.
        QVERIFY(fixture.loadedNames().isEmpty());
    }

    void closingTheMainWindowUnloadsWhileItIsWhole()
    {
        QStringList log;
        // The registrars capture the log by reference; it is declared before the fixture, so it
        // outlives every window the fixture destroys.
        ShellFixture fixture({[&log](WindowRegistry &r) {
            r.add("frmGoals", [&log](Shell &s) { return new UnloadWitness(s, &log); });
            r.add("frmDelete", [&log](Shell &s) { return new UnloadWitness(s, &log); });
        }});
        fixture.main().loadForm("frmDelete");
        fixture.main().loadForm("frmGoals");
        // close() unloads the windows from the main window's closing.
        fixture.main().close();
        // In the main window's closing order: frmGoals before frmDelete.
        QCOMPARE(log, (QStringList{"unload with 2 windows, title Kestrava Pulsar 3.0",
                                   "unload with 1 windows, title Kestrava Pulsar 3.0"}));
    }

    void closingDuringAPauseLeavesNothingOpen_data()
    {
        QTest::addColumn<QString>("during");
        // The pressed look of the About box's OK button; the About box's
        // closing, shown as the tutorial is handed over.
        QTest::newRow("a button's press") << "press";
        QTest::newRow("a hand-over") << "hand-over";
    }
    // The main window closed while a pause lets events through: the button
    // pressed goes with its window, and nothing opens afterwards.
    void closingDuringAPauseLeavesNothingOpen()
    {
        QFETCH(QString, during);
        // Registers the real shell windows, so the About box's own button and pauses are used.
        ShellFixture fixture({registerShellWindows});
        fixture.click("itmGL");
        QVERIFY(fixture.window("frmAbout"));
        // The guard puts both pauses back to zero even when a check returns early, so later tests
        // are not slowed.
        const auto restore = qScopeGuard([] { ShellFixture::setPauses(0, 0); });
        if (during == "press")
            ShellFixture::setPauses(300, 0);
        else
            ShellFixture::setPauses(0, 400);
        // At 100 ms the close lands inside the 300 or 400 ms pause, while the pause lets events
        // through.
        QTimer::singleShot(100, &fixture.main(), [&] { fixture.main().close(); });
        if (during == "press")
            QTest::mouseClick(fixture.window("frmAbout")->findChild<QLabel *>("lblPrint"), Qt::LeftButton);
        else
            fixture.click("itmTut");
        // Lets every pending event run, so anything left queued by the pause would show in the
        // checks below.
        ShellFixture::settle();
        QVERIFY(!fixture.main().isVisible());
        QCOMPARE(fixture.loadedNames(), QStringList());
    }

    void scrollingFollowsTheStoredValue_data()
    {
        // Each row: the stored value (a null string means none is written), the expected caption
        // and the expected checked state.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("checked");
        QTest::newRow("missing") << QString() << "Scrolling Off" << true;
        QTest::newRow("True") << "True" << "Scrolling Off" << true;
        QTest::newRow("False") << "False" << "Scrolling On" << false;
        // Any value other than "False" acts like "True": missing, "True" and this one all give
        // "Scrolling Off" and checked.
        QTest::newRow("not a Boolean") << "#maybe#" << "Scrolling Off" << true;
    }
    void scrollingFollowsTheStoredValue()
    {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        QFETCH(bool, checked);
        ShellFixture::Options options;
        // QString() is null and writes nothing, while an empty string would be stored, so
        // "missing" is told apart from a stored value.
        if (!stored.isNull())
            options.settings = {{SettingKeys::Fitness, SettingKeys::Scrolling, stored}};
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks), introPage()}, options);
        QAction *scrolling = fixture.main().item("itmScrolling");
        QCOMPARE(scrolling->text(), caption);
        QCOMPARE(scrolling->isChecked(), checked);

        // Neither a hand-over nor the start-up page's closing wipes it.
        fixture.main().ShowIntroPage();
        fixture.click("itmGoal");
        QCOMPARE(scrolling->isChecked(), checked);
        QCOMPARE(scrolling->text(), caption);
    }

    void scrollingClickTogglesAndStores()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        fixture.click("itmGoal");
        QAction *scrolling = fixture.main().item("itmScrolling");
        // Toggling scrolling is not a hand-over; it flips the caption and check and writes the new
        // value.
        QVERIFY(fixture.trigger("itmScrolling"));
        QCOMPARE(scrolling->text(), QStringLiteral("Scrolling On"));
        QVERIFY(!scrolling->isChecked());
        // The "?" default shows that a value was really written.
        QCOMPARE(fixture.settings().get("Fitness", "Scrolling", "?"), QStringLiteral("False"));
        // No hand-over: the window and its mark stay.
        QCOMPARE(fixture.loadedNames(), QStringList{"frmGoals"});
        QCOMPARE(fixture.checkedItems(), QStringList{"itmGoal"});

        QVERIFY(fixture.trigger("itmScrolling"));
        QCOMPARE(scrolling->text(), QStringLiteral("Scrolling Off"));
        QVERIFY(scrolling->isChecked());
        QCOMPARE(fixture.settings().get("Fitness", "Scrolling", "?"), QStringLiteral("True"));

        // Switched off, the next window opens at once.
        QVERIFY(fixture.trigger("itmScrolling"));
        // Height in twips, passed as a 16-bit integer.
        qint16 h = 4321;
        fixture.click("itmDel");
        fixture.window("frmDelete")->setHeightTwips(40);
        // With scrolling off, OpenForm sets frmDelete's height straight to h: from 40 to 4321 at
        // once.
        mFormProcedures::OpenForm(h);
        QCOMPARE(fixture.window("frmDelete")->heightTwips(), 4321);
    }

    void weightOnlyModeLeavesOnlyTheWeightUsable()
    {
        ShellFixture fixture({[](WindowRegistry &r) {
            r.add("frmPersonalInformation", [](Shell &s) { return new ProfileStandIn(s); });
        }});
        QApplication::setActiveWindow(&fixture.main());
        fixture.click("itmEnterWeight");
        WorkingWindow *w = fixture.window("frmPersonalInformation");
        // Found as a QLineEdit, so the TextBox is one.
        auto *weight = w->findChild<QLineEdit *>("txtWeight");
        // The whole weight is selected, from its first character.
        QCOMPARE(weight->selectedText(), QStringLiteral("150"));
        QCOMPARE(weight->selectionStart(), 0);
        QStringList disabled;
        // findChildren searches the whole subtree, not only direct children.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isEnabled())
                disabled << c->objectName();
        }
        disabled.sort();
        // txtWeight, lblLabel(2), lblLabel(3) and every scroll bar stay enabled.
        QCOMPARE(disabled, (QStringList{"cboSex", "lblLabel(0)", "lblLabel(1)", "lblLabel(4)", "lblLabel(5)",
                                        "lblLabel(6)", "txtAge", "txtFName", "txtHeight", "txtInches", "txtLName"}));
        QCOMPARE(fixture.checkedItems(), QStringList{"itmEnterWeight"});

        // File > Setup opens the same window with everything usable.
        fixture.click("itmPersonal");
        // File > Setup builds a fresh window from the same factory, and nothing in it may be
        // disabled.
        for (QWidget *c : fixture.window("frmPersonalInformation")->findChildren<QWidget *>())
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    }

    void foodsReportIsChosenAfterTheDialogLoads()
    {
        QStringList log;
        ShellFixture fixture({[&log](WindowRegistry &r) {
            r.add("frmPrintPreview", [&log](Shell &s) { return new ReportChoiceStandIn(s, &log); });
        }});
        fixture.click("itmFoodView");
        // Exactly one click on the foods option, after the dialog loaded.
        QCOMPARE(log, (QStringList{"load", "click after load"}));
        QCOMPARE(fixture.checkedItems(), QStringList());
        // Printable Stats chooses nothing.
        log.clear();
        // Printable Stats opens the same dialog, sets its own mark and clicks nothing.
        fixture.click("itmPrintForm");
        QCOMPARE(log, QStringList{"load"});
        QCOMPARE(fixture.checkedItems(), QStringList{"itmPrintForm"});
    }

    void aLoadHandlerThatFailsIsReportedAndClosed()
    {
        ShellFixture fixture({[](WindowRegistry &r) {
            r.add("frmPersonalInformation", [](Shell &s) { return new FailingWindow(s); });
        }});
        // The exception from the load handler must not escape the click.
        fixture.click("itmPersonal");
        QCOMPARE(fixture.loadedNames(), QStringList());
        // Exactly one message, naming the file from the error.
        QCOMPARE(fixture.messages().size(), 1);
        QVERIFY(fixture.messages().first().contains("PersonalInformation.txt"));
    }

    void theCloseBoxUnloadsTheWindow()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        fixture.click("itmWeight");
        WorkingWindow *w = fixture.window("frmChartInfo");
        // Closing the window's frame, as its close box does, must run the unload handler once.
        w->frame()->close();
        QCOMPARE(log->unloads("frmChartInfo"), 1);
        QCOMPARE(fixture.loadedNames(), QStringList());
    }

    void windowsAreCentredOverTheWorkArea()
    {
        auto log = std::make_shared<FakeLog>();
        ShellFixture fixture({fakeWindows(log, kTargets, kMarks)});
        fixture.click("itmGoal");
        WorkingWindow *w = fixture.window("frmGoals");
        // Left is (main width - 6000) / 2 and top is (main height - 40) / 8, in twips: for a main
        // window 12000 by 8040, left 3000 and top 1000.
        QCOMPARE(w->leftTwips(), (fixture.main().mainWidthTwips() - 6000) / 2);
        QCOMPARE(w->topTwips(), (fixture.main().mainHeightTwips() - 40) / 8);
        // The main width is the work area's viewport width in pixels times 15 twips.
        QCOMPARE(fixture.main().mainWidthTwips(), fixture.main().workArea()->viewport()->width() * 15);
    }

    void activationFollowsTheLoad()
    {
        QStringList log;
        ShellFixture fixture({[&log](WindowRegistry &r) {
            for (const char *name : {"frmChartInfo", "frmFitnessGraph"})
                r.add(name, [&log](Shell &s) { return new ActivationWitness(s, &log); });
        }});
        // The window activates only after its load handler, including its showWindow, has
        // finished.
        fixture.click("itmWeight");
        QCOMPARE(log, (QStringList{"load frmChartInfo", "loaded frmChartInfo", "activate frmChartInfo"}));
        log.clear();
        // The choice dialog hides itself and loads its result window.
        fixture.window("frmChartInfo")->hideWindow();
        fixture.main().loadForm("frmFitnessGraph");
        // Showing the new window deactivates the hidden frmChartInfo between "load" and "loaded",
        // and the new window activates after its load ends.
        QCOMPARE(log, (QStringList{"load frmFitnessGraph", "deactivate frmChartInfo", "loaded frmFitnessGraph",
                                   "activate frmFitnessGraph"}));
        log.clear();
        // Showing the hidden window again moves activation back to it.
        fixture.window("frmChartInfo")->showWindow();
        QCOMPARE(log, (QStringList{"deactivate frmFitnessGraph", "activate frmChartInfo"}));
    }

    void theMainWindowStaysMaximised()
    {
        ShellFixture fixture;
        MDIFitness &main = fixture.main();
        main.showNormal();
        // QTRY_VERIFY polls until the state holds or times out, since the window is maximised
        // again only after the restore has gone through.
        QTRY_VERIFY(main.windowState() & Qt::WindowMaximized);
        main.showMinimized();
        // A short wait would let any re-maximising happen; minimising must stick.
        QTest::qWait(20);
        QVERIFY(main.windowState() & Qt::WindowMinimized);
    }
};

// Builds the test program's main for this class; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
PULSAR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
