/*
 * Builds the program's main window, a maximised frame holding a work area of sub-windows and a
 * menu bar made from one table, and manages the working windows opened into it. A menu click goes
 * from itemTriggered to click and on to a handler chosen by the row's kind; a hand-over unloads
 * what is loaded, sets the item's mark and loads the row's target through the window registry.
 * loadForm and unloadWindow run each window's load and unload handlers and show their failures as
 * messages. They also keep m_loaded, the loaded windows in load order, which form() searches by
 * name. Sub-window activation is turned into the windows' activate and deactivate handlers, and
 * closing or destroying the main window unloads everything once, in closeOrder.
 */
#include "MDIFitness.h"

#include "MsgBox.h"
#include "ShellStyle.h"
#include "Twips.h"
#include "WorkArea.h"
#include "WorkingWindow.h"
#include "mFormProcedures.h"

#include "common/RecordFileError.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

// One row of the menu table.
struct MDIFitness::MenuEntry {
    // Menu rows open a submenu and HandOver rows load a working window; Quote, Exit and Scrolling
    // each have their own handler in click, and Separator rows do nothing.
    enum Kind { Menu, Separator, HandOver, Quote, Exit, Scrolling };
    // What handOver does to the window once it is loaded: nothing, the body-weight-only setup, or
    // choosing the foods report.
    enum After { Nothing, WeightOnly, FoodsReport };

    // The item's object name and its key in m_items; findEntry returns the first row with a name,
    // so names are kept distinct.
    const char *name;
    const char *caption;
    const char *parent; // null: the menu bar
    Kind kind;
    bool checksItself = false; // the hand-over sets the item's own mark
    // The registry name of the window to load; without one, a hand-over only moves the marks (the
    // hidden Abdomens and Edit Exercise rows).
    const char *target = nullptr;
    After after = Nothing;
    // Hidden and disabled items are still built and kept in m_items, so click() by name still runs
    // them.
    bool hidden = false;
    bool disabled = false;
};

namespace {

using Entry = MDIFitness::MenuEntry;

// The program's icon: a pulse line on a blue tile.
QIcon programIcon()
{
    // Drawn in code at 32 by 32 pixels on a transparent background, so the rounded corners show
    // what lies behind the icon.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 200));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    painter.setPen(QPen(QColor(255, 210, 90), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF line[] = {{4, 18}, {11, 18}, {14, 8}, {18, 26}, {21, 15}, {24, 18}, {28, 18}};
    painter.drawPolyline(line, 7);
    painter.end();
    return QIcon(pixmap);
}

const QString kIntroPage = QStringLiteral("frmIntroPage");
const QString kScrollingItem = QStringLiteral("itmScrolling");
// The Scrolling item's captions; toggleScrolling decides by comparing the current caption with
// kScrollingOff, so buildMenus and toggleScrolling both set the caption from these two.
const QString kScrollingOff = QStringLiteral("Scrolling Off");
const QString kScrollingOn = QStringLiteral("Scrolling On");

} // namespace

// The menus in menu order. Captions as the user sees them ("&&" shows one
// "&"; trailing blanks are part of the caption).
static const QList<MDIFitness::MenuEntry> &menuTable()
{
    using E = MDIFitness::MenuEntry;
    // A parent row always comes before its children, because buildMenus looks the parent up among
    // the menus already built. Food Consumption under Results loads the same window as Printable
    // Stats and then chooses the foods report.
    static const QList<E> table = {
        {"itmFile", "File", nullptr, E::Menu},
        {"itmQuote", "Quote", "itmFile", E::Quote},
        {"itmDashOne", "-", "itmFile", E::Separator},
        {"itmPersonal", "Setup", "itmFile", E::HandOver, false, "frmPersonalInformation"},
        {"itmGoal", "Goal Setting", "itmFile", E::HandOver, true, "frmGoals"},
        {"itmDashTwo", "-", "itmFile", E::Separator},
        {"itmPrintForm", "Printable Stats", "itmFile", E::HandOver, true, "frmPrintPreview"},
        {"itmDashThree", "-", "itmFile", E::Separator},
        {"itmExit", "Exit", "itmFile", E::Exit},

        {"itmEdit", "Edit", nullptr, E::Menu},
        {"itmEditEx", "Edit Exercise", "itmEdit", E::HandOver, true, nullptr, E::Nothing, true, true},
        {"itmDashEleven", "-", "itmEdit", E::Separator, false, nullptr, E::Nothing, true},
        {"itmDel", "Delete Excercise", "itmEdit", E::HandOver, true, "frmDelete"},
        {"itmDeleteFood", "Delete Food", "itmEdit", E::HandOver, true, "frmFoodDelete"},

        {"itmChart", "Charting", nullptr, E::Menu},
        {"itmEnterPA", "Physcal Actvity", "itmChart", E::Menu},
        {"itmWLifting", "Weightlifting", "itmEnterPA", E::Menu},
        {"itmBiceps", "Biceps", "itmWLifting", E::HandOver, true, "frmEnterData"},
        {"itmTriceps", "Triceps", "itmWLifting", E::HandOver, true, "frmEnterData"},
        {"itmShoulders", "Shoulders", "itmWLifting", E::HandOver, true, "frmEnterData"},
        {"itmBack", "Back", "itmWLifting", E::HandOver, true, "frmEnterData"},
        {"itmChest", "Chest", "itmWLifting", E::HandOver, true, "frmEnterData"},
        {"itmLegs", "Legs", "itmWLifting", E::HandOver, true, "frmEnterData"},
        {"itmSpaceBar", "-", "itmEnterPA", E::Separator},
        {"itmCExcercise", "Cardio", "itmEnterPA", E::Menu},
        {"itmIn", "Indoor Activities", "itmCExcercise", E::HandOver, true, "frmEnterAero"},
        {"itmOut", "Outdoor Activities", "itmCExcercise", E::HandOver, true, "frmEnterAero"},
        {"itmAqua", "Aquatic Activities", "itmCExcercise", E::HandOver, true, "frmEnterAero"},
        {"itmDashSix", "-", "itmEnterPA", E::Separator, false, nullptr, E::Nothing, true},
        {"itmAbd", "Abdomens", "itmEnterPA", E::HandOver, true, nullptr, E::Nothing, true},
        {"itmDashTwelve", "-", "itmEnterPA", E::Separator, false, nullptr, E::Nothing, true},
        {"itmEnterFI", "Food Consumption", "itmChart", E::Menu},
        {"itmMilk", "Milk", "itmEnterFI", E::HandOver, true, "frmFoodEntry"},
        {"itmMeat", "Meat", "itmEnterFI", E::HandOver, true, "frmFoodEntry"},
        {"itmVegFruit", "Veggie's && Fruit", "itmEnterFI", E::HandOver, true, "frmFoodEntry"},
        {"itmGrain", "Grain", "itmEnterFI", E::HandOver, true, "frmFoodEntry"},
        {"itmOther", "Other", "itmEnterFI", E::HandOver, true, "frmFoodEntry"},
        {"itmEnterWeight", "Body Weight Progression", "itmChart", E::HandOver, true, "frmPersonalInformation",
         E::WeightOnly},

        {"itmView", "Results", nullptr, E::Menu},
        {"itmWeight", "WeightLifting ", "itmView", E::HandOver, true, "frmChartInfo"},
        {"itmAero", "Cardio ", "itmView", E::HandOver, true, "frmChartInfo"},
        {"itmDashFive", "-", "itmView", E::Separator},
        {"itmBWG", "Body Weight ", "itmView", E::HandOver, true, "frmChartBMI"},
        {"itmCalories", "Energy Utilization", "itmView", E::HandOver, true, "frmCalDate"},
        {"itmFoodPieChart", "Food (Pie Chart)", "itmView", E::HandOver, false, "frmFoodPieChart"},
        {"itmDashSeven", "-", "itmView", E::Separator},
        {"itmDashTen", "-", "itmView", E::Separator, false, nullptr, E::Nothing, true},
        {"itmFoodView", "Food Consumption", "itmView", E::HandOver, false, "frmPrintPreview", E::FoodsReport},
        {"itmAbdGraph", "Abdomen", "itmView", E::HandOver, true, "frmChartBMI", E::Nothing, true},

        {"itmCustomizable", "Customize", nullptr, E::Menu},
        {"itmWeightlifting", "Weightlifing", "itmCustomizable", E::Menu},
        {"itmPick", "Pick From List", "itmWeightlifting", E::HandOver, false, "frmPickOwn"},
        {"itmMake", "Make Your Own", "itmWeightlifting", E::HandOver, false, "frmMakeOwn"},
        {"itmDashFour", "-", "itmCustomizable", E::Separator},
        {"itmAerobic", "Aerobic", "itmCustomizable", E::Menu},
        {"itmPickA", "Pick From List", "itmAerobic", E::HandOver, false, "frmPickAero"},
        {"itmMakeA", "Make Your Own", "itmAerobic", E::HandOver, false, "frmMakeOwnAero"},
        {"itmDashEight", "-", "itmCustomizable", E::Separator},
        {"itmFood", "Food", "itmCustomizable", E::HandOver, true, "frmFood"},

        {"itmHelp", "Help", nullptr, E::Menu},
        {"itmTut", "Tutorial", "itmHelp", E::HandOver, true, "frmWebBrowser"},
        {"itemDashNine", "-", "itmHelp", E::Separator},
        {"itmGL", "About Kestrava Pulsar", "itmHelp", E::HandOver, true, "frmAbout"},
        {"dashtwelve", "-", "itmHelp", E::Separator},
        {"itmScrolling", "Scrolling Off", "itmHelp", E::Scrolling},
    };
    return table;
}

// Linear search by name; null for a name not in the table, which click and itemTarget then ignore.
static const MDIFitness::MenuEntry *findEntry(const QString &name)
{
    for (const auto &e : menuTable()) {
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

// The windows a hand-over unloads first, by name and in this order; names not loaded are skipped,
// and loaded windows missing from the list are unloaded afterwards by unloadAll.
const QStringList &MDIFitness::unloadOrder()
{
    static const QStringList order = {
        QStringLiteral("frmFood"),         QStringLiteral("frmEnterData"),   QStringLiteral("frmIntroPage"),
        QStringLiteral("frmMakeOwn"),      QStringLiteral("frmPersonalInformation"),
        QStringLiteral("frmPickOwn"),      QStringLiteral("frmChartInfo"),   QStringLiteral("frmEnterAero"),
        QStringLiteral("frmFitnessGraph"), QStringLiteral("frmChartBMI"),    QStringLiteral("frmFitnessBMI"),
        QStringLiteral("frmFoodEntry"),    QStringLiteral("frmMakeOwnAero"), QStringLiteral("frmPickAero"),
        QStringLiteral("frmCalDate"),      QStringLiteral("frmPrintPreview"), QStringLiteral("frmRTF"),
        QStringLiteral("frmAbout"),        QStringLiteral("frmGoals"),       QStringLiteral("frmDelete"),
        QStringLiteral("frmFoodPieChart"), QStringLiteral("frmWebBrowser"),  QStringLiteral("frmFoodDelete"),
    };
    return order;
}

// The order in which closing the main window unloads what is still loaded.
static const QStringList &closeOrder()
{
    static const QStringList order = {
        QStringLiteral("frmEnterData"),    QStringLiteral("frmIntroPage"),   QStringLiteral("frmMakeOwn"),
        QStringLiteral("frmPersonalInformation"), QStringLiteral("frmPickOwn"), QStringLiteral("frmChartInfo"),
        QStringLiteral("frmEnterAero"),    QStringLiteral("frmFitnessGraph"), QStringLiteral("frmChartBMI"),
        QStringLiteral("frmFitnessBMI"),   QStringLiteral("frmFoodEntry"),   QStringLiteral("frmMakeOwnAero"),
        QStringLiteral("frmPickAero"),     QStringLiteral("frmCalDate"),     QStringLiteral("frmFoodPieChart"),
        QStringLiteral("frmPrintPreview"), QStringLiteral("frmRTF"),         QStringLiteral("frmAbout"),
        QStringLiteral("frmGoals"),        QStringLiteral("frmDelete"),      QStringLiteral("frmFoodDelete"),
        QStringLiteral("frmWebBrowser"),
    };
    return order;
}

MDIFitness::MDIFitness(std::unique_ptr<Settings> settings, QString dataFolder, WindowRegistry registry,
                       TodayFunction today, QWidget *parent)
    : QMainWindow(parent),
      m_settings(std::move(settings)),
      m_dataFolder(std::move(dataFolder)),
      m_registry(std::move(registry)),
      m_today(std::move(today))
{
    ShellStyle::install();
    setObjectName(QStringLiteral("MDIFitness"));
    setWindowTitle(QStringLiteral("Kestrava Pulsar 3.0"));
    m_area = new WorkArea(this);
    m_area->setObjectName(QStringLiteral("workArea"));
    setCentralWidget(m_area);
    // Changes of the active sub-window drive the working windows' activate and deactivate handlers
    // (subWindowActivated).
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIFitness::subWindowActivated);
    // The menu bar is drawn inside the window on every platform rather than in a system menu bar.
    menuBar()->setNativeMenuBar(false);
    // The drawn icon is a fallback, used only when the application has no icon.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(programIcon());
    buildMenus();
    mFormProcedures::attach(this);
    // A setting that could not be stored is told once the action that
    // wrote it is done: one message however many values it wrote.
    m_settings->onFailure([this] { QTimer::singleShot(0, this, &MDIFitness::tellSettingsFailure); });
}

// Shows the pending settings failure, if any; an empty one shows nothing, so a queued call after
// an action that stored everything stays silent.
void MDIFitness::tellSettingsFailure()
{
    const QString failure = m_settings->takeFailure();
    if (!failure.isEmpty())
        MsgBox::show(failure);
}

MDIFitness::~MDIFitness()
{
    // closeEvent sets m_closed once it has unloaded the windows, so after a normal close nothing
    // is unloaded a second time here.
    if (!m_closed) {
        m_closed = true;
        unloadAll(closeOrder());
    }
    // The shell is detached only while it is the one attached.
    if (mFormProcedures::attachedShell() == this)
        mFormProcedures::attach(nullptr);
    // The work area and its sub-windows go while this object is still whole.
    disconnect(m_area, nullptr, this, nullptr);
    delete m_area;
    m_area = nullptr;
}

void MDIFitness::buildMenus()
{
    // The menus built so far, by name, for the later rows that name them as parent.
    QHash<QString, QMenu *> menus;
    // The stored scrolling switch is read once here; afterwards the item's caption and mark carry
    // it.
    const bool scrolling = mFormProcedures::scrollingOn(*m_settings);
    for (const MenuEntry &e : menuTable()) {
        const QString name = QLatin1String(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QAction *action = nullptr;
        if (e.kind == MenuEntry::Menu) {
            QMenu *menu = e.parent ? menus.value(QLatin1String(e.parent))->addMenu(caption)
                                   : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
            // A submenu's own action is registered too, so a whole menu can be hidden or disabled
            // by name.
            action = menu->menuAction();
        } else {
            QMenu *menu = menus.value(QLatin1String(e.parent));
            action = new QAction(caption, menu);
            if (e.kind == MenuEntry::Separator) {
                // A separator is drawn as a line; its "-" caption would be
                // drawn beside it.
                action->setSeparator(true);
                action->setText(QString());
            }
            menu->addAction(action);
        }
        action->setObjectName(name);
        action->setVisible(!e.hidden);
        action->setEnabled(!e.disabled);
        // Only the items whose handler sets a mark can carry one.
        const bool checkable = (e.kind == MenuEntry::HandOver && e.checksItself) || e.kind == MenuEntry::Scrolling;
        action->setCheckable(checkable);
        if (e.kind == MenuEntry::Scrolling) {
            // The caption names what the next click does; the mark shows the
            // animations are on. Both follow the stored value.
            action->setText(scrolling ? kScrollingOff : kScrollingOn);
            action->setChecked(scrolling);
        }
        // Menus and separators get no handler; every other row reaches itemTriggered with its
        // name.
        if (e.kind != MenuEntry::Menu && e.kind != MenuEntry::Separator) {
            connect(action, &QAction::triggered, this,
                    [this, name](bool checked) { itemTriggered(name, checked); });
        }
        // m_itemOrder keeps table order for itemNames, which the hash does not keep.
        m_items.insert(name, action);
        m_itemOrder << name;
    }
}

// E.g. for an unmarked Goal Setting item: Qt has marked it already (checkedByQt true), so it is
// unmarked again here; then handOver clears all marks and sets Goal Setting's own. Scrolling is
// checkable too, and toggleScrolling sets its mark from the caption.
void MDIFitness::itemTriggered(const QString &name, bool checkedByQt)
{
    // Qt has already toggled a checkable item; the handler sets the marks
    // itself, so the toggle is undone before anything else runs.
    QAction *action = m_items.value(name);
    if (action && action->isCheckable())
        action->setChecked(!checkedByQt);
    click(name);
}

// Runs an item by name as its menu click would, without Qt's toggle; unknown names and Menu or
// Separator rows do nothing.
void MDIFitness::click(const QString &name)
{
    const MenuEntry *e = findEntry(name);
    if (!e)
        return;
    switch (e->kind) {
    case MenuEntry::HandOver:
        handOver(*e);
        break;
    case MenuEntry::Quote:
        quote();
        break;
    case MenuEntry::Exit:
        exitProgram();
        break;
    case MenuEntry::Scrolling:
        toggleScrolling();
        break;
    case MenuEntry::Menu:
    case MenuEntry::Separator:
        break;
    }
}

// The window an item opens: the intro page for Quote, the target for a hand-over, otherwise empty,
// as for Exit, Scrolling or a hand-over with no target.
QString MDIFitness::itemTarget(const QString &name) const
{
    const MenuEntry *e = findEntry(name);
    if (!e)
        return QString();
    if (e->kind == MenuEntry::Quote)
        return kIntroPage;
    return e->kind == MenuEntry::HandOver && e->target ? QLatin1String(e->target) : QString();
}

void MDIFitness::handOver(const MenuEntry &entry)
{
    const QString name = QLatin1String(entry.name);
    // Everything loaded is unloaded before the new window loads, even when it is the same window,
    // so the window always comes up afresh and at most one stays open.
    unloadForm();
    // The main window closed while the open window's closing was shown:
    // nothing opens in its place.
    if (m_closed)
        return;
    // All marks but Scrolling's are cleared first; only rows that check themselves get their own
    // back, so Setup and Food (Pie Chart) open with no item marked.
    uncheck();
    if (entry.checksItself)
        setChecked(name, true);
    if (!entry.target)
        return; // a window the program does not have
    WorkingWindow *window = loadForm(QLatin1String(entry.target));
    // A window that failed or unloaded itself while loading gets no after step.
    if (!window)
        return;
    if (entry.after == MenuEntry::WeightOnly)
        weightOnlyMode(window);
    else if (entry.after == MenuEntry::FoodsReport)
        chooseFoodsReport(window);
}

// Body Weight Progression reuses the personal information window: the weight box gets the focus
// with all its text selected, and the other fields and their labels are disabled. Controls are
// found by object name, and a name the window lacks is skipped.
void MDIFitness::weightOnlyMode(WorkingWindow *window)
{
    if (auto *weight = window->findChild<QLineEdit *>(QStringLiteral("txtWeight"))) {
        weight->setFocus(Qt::OtherFocusReason);
        weight->setSelection(0, weight->text().length());
    }
    static const char *const disabled[] = {"txtAge",      "txtFName",    "txtHeight",   "txtInches",
                                           "txtLName",    "cboSex",      "lblLabel(0)", "lblLabel(1)",
                                           "lblLabel(4)", "lblLabel(5)", "lblLabel(6)"};
    for (const char *controlName : disabled) {
        if (auto *control = window->findChild<QWidget *>(QLatin1String(controlName)))
            control->setEnabled(false);
    }
}

void MDIFitness::chooseFoodsReport(WorkingWindow *window)
{
    // The same as the user's click on the foods report option.
    if (auto *option = window->findChild<QAbstractButton *>(QStringLiteral("chkType(2)")))
        option->click();
}

void MDIFitness::quote()
{
    // loadForm returns a window that is already loaded unchanged, so the intro page is unloaded
    // first and the quote comes up in a newly loaded one.
    unloadForm();
    unloadWindow(kIntroPage);
    ShowIntroPage();
}

void MDIFitness::exitProgram()
{
    // Every loaded window in the order they were loaded, then the main window.
    const QList<WorkingWindow *> windows = m_loaded;
    // The copy is walked because each unload removes its window from m_loaded; the contains check
    // skips a window that an earlier unload already took away. close() then runs closeEvent, which
    // unloads anything left.
    for (WorkingWindow *w : windows) {
        if (m_loaded.contains(w))
            unloadWindow(w->objectName());
    }
    close();
}

void MDIFitness::toggleScrolling()
{
    // The item is used without a check, so the Scrolling row has to be in the table.
    QAction *action = m_items.value(kScrollingItem);
    // The caption tells the state: any caption other than kScrollingOff means the animations are
    // off, so they are turned on. The switch is stored as the text "True" or "False".
    if (action->text() != kScrollingOff) {
        action->setChecked(true);
        action->setText(kScrollingOff);
        m_settings->set(SettingKeys::Fitness, SettingKeys::Scrolling, QStringLiteral("True"));
    } else {
        action->setChecked(false);
        action->setText(kScrollingOn);
        m_settings->set(SettingKeys::Fitness, SettingKeys::Scrolling, QStringLiteral("False"));
    }
}

void MDIFitness::ShowIntroPage()
{
    loadForm(kIntroPage);
}

void MDIFitness::start()
{
    // The window's width is 12000 twips until it is maximised; it takes the
    // screen at once, so the start-up page is centred on the final area.
    resize(Twips::toPixels(12000), height() > 100 ? height() : 600);
    // The available geometry leaves out the screen's panels; the window is then maximised and the
    // intro page loaded onto the final area.
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
    ShowIntroPage();
}

// Shell --------------------------------------------------------------------

bool MDIFitness::isChecked(const QString &itemName) const
{
    // False for a name not in the menu table.
    const QAction *action = m_items.value(itemName);
    return action && action->isChecked();
}

void MDIFitness::setChecked(const QString &itemName, bool checked)
{
    // Names not in the menu table are ignored.
    if (QAction *action = m_items.value(itemName))
        action->setChecked(checked);
}

void MDIFitness::uncheck()
{
    // Help > Scrolling keeps its mark: it shows the stored switch.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.key() != kScrollingItem)
            it.value()->setChecked(false);
    }
}

void MDIFitness::unloadForm()
{
    // Used by each hand-over and by Quote.
    unloadAll(unloadOrder());
}

void MDIFitness::unloadAll(const QStringList &order)
{
    // Names that are not loaded are skipped by unloadWindow. The second pass runs over a copy
    // because unloading shrinks m_loaded, and it takes the rest in load order.
    for (const QString &name : order)
        unloadWindow(name);
    // Windows of other names close too, so at most one stays open.
    const QList<WorkingWindow *> rest = m_loaded;
    for (WorkingWindow *w : rest) {
        if (m_loaded.contains(w))
            unloadWindow(w->objectName());
    }
}

WorkingWindow *MDIFitness::form(const QString &name) const
{
    // Returns the first loaded window with that object name, or null. A window stays in m_loaded
    // while its unload handler runs, so it is still found then; unloadWindow checks isUnloading
    // for that reason.
    for (WorkingWindow *w : m_loaded) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

QList<WorkingWindow *> MDIFitness::loadedWindows() const
{
    // A copy in load order.
    return m_loaded;
}

WorkingWindow *MDIFitness::loadForm(const QString &name)
{
    // A window already loaded is returned as it is, and its load handler does not run again.
    if (WorkingWindow *loaded = form(name))
        return loaded;
    WorkingWindow *window = m_registry.create(name, *this);
    if (!window)
        return nullptr;
    // Each window lives in its own frame, hidden while its load handler runs; the event filter
    // turns the frame's close box into an unload (eventFilter).
    auto *frame = new QMdiSubWindow;
    frame->setObjectName(name + QStringLiteral("Frame"));
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame->setWidget(window);
    m_area->addSubWindow(frame);
    frame->hide();
    frame->installEventFilter(this);
    window->attach(frame);
    // Listed before Form_Load, so the handler can find its window through form() and may unload
    // it.
    m_loaded << window;

    QPointer<WorkingWindow> guard(window);
    // The outer load's state is saved and put back afterwards, so a load handler that loads
    // another window (a nested loadForm) keeps its own pending activation.
    QPointer<WorkingWindow> outerLoading = m_loading;
    const bool outerActivate = m_activateAfterLoad;
    m_loading = window;
    m_activateAfterLoad = false;
    QString failure;
    // A failing load shows the error's message (a RecordFileError's own text, else what()),
    // unloads the window and returns null.
    try {
        window->Form_Load();
    } catch (const RecordFileError &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    const bool activate = m_activateAfterLoad;
    m_loading = outerLoading;
    m_activateAfterLoad = outerActivate;
    if (!failure.isEmpty()) {
        MsgBox::show(failure);
        if (guard)
            unloadWindow(name);
        return nullptr;
    }
    if (!guard || !m_loaded.contains(window))
        return nullptr; // it unloaded itself while loading
    // The window is shown here only if its handler did not show it itself.
    if (frame->isHidden())
        window->showWindow();
    // An activation that arrived during the load is delivered now, if the window is still the
    // active one and not on its way out.
    if (activate && m_active == window && !window->isUnloading())
        window->Form_Activate();
    return window;
}

void MDIFitness::unloadWindow(const QString &name)
{
    WorkingWindow *window = form(name);
    // Does nothing for a window not loaded or already in its unload handler, so an unload started
    // from inside Form_Unload does not run the handler twice.
    if (!window || window->isUnloading())
        return;
    window->setUnloading(true);
    QPointer<WorkingWindow> guard(window);
    try {
        // A failing unload handler's message is shown and the unload goes on; the window is
        // removed all the same.
        window->Form_Unload();
    } catch (const RecordFileError &error) {
        MsgBox::show(error.message());
    } catch (const std::exception &error) {
        MsgBox::show(QString::fromLocal8Bit(error.what()));
    }
    m_loaded.removeAll(window);
    // The handler may have deleted the window itself; then nothing of it is touched further.
    if (!guard)
        return;
    if (m_active == window)
        m_active = nullptr;
    if (QMdiSubWindow *frame = window->frame()) {
        frame->removeEventFilter(this);
        frame->hide();
        // Destroyed once the event that unloaded it is done: the unload may
        // come from one of the window's own controls.
        frame->deleteLater();
    } else {
        window->deleteLater();
    }
}

int MDIFitness::mainWidthTwips() const
{
    // The work area's size in twips, converted from its viewport's pixels.
    return Twips::fromPixels(m_area->viewport()->width());
}

int MDIFitness::mainHeightTwips() const
{
    return Twips::fromPixels(m_area->viewport()->height());
}

Settings &MDIFitness::settings() const
{
    return *m_settings;
}

QString MDIFitness::dataFolder() const
{
    return m_dataFolder;
}

QDate MDIFitness::today() const
{
    // The injected clock when one was given, else the system date.
    return m_today ? m_today() : QDate::currentDate();
}

QWidget *MDIFitness::mainWidget() const
{
    return const_cast<MDIFitness *>(this);
}

QAction *MDIFitness::item(const QString &name) const
{
    // Null for a name not in the menu table.
    return m_items.value(name);
}

QStringList MDIFitness::itemNames() const
{
    return m_itemOrder;
}

QMdiArea *MDIFitness::workArea() const
{
    return m_area;
}

// Events -------------------------------------------------------------------

void MDIFitness::closeEvent(QCloseEvent *event)
{
    // Every working window closes through its own unload handler while the
    // main window is still whole.
    if (!m_closed) {
        // m_closed is set first, so hand-overs started during the unloads, keepMaximised,
        // fillScreen and the destructor see it and do nothing more.
        m_closed = true;
        unloadAll(closeOrder());
    }
    // The windows' last settings, written as they closed, are told now:
    // the program may end before the next event.
    tellSettingsFailure();
    event->accept();
}

void MDIFitness::keepMaximised()
{
    if (m_closed || !isVisible())
        return;
    // A minimised window is left as it is; otherwise it is made maximised again, with full screen
    // dropped.
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return;
    if (!(state & Qt::WindowMaximized))
        setWindowState((state & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    // Without a window manager nobody acts on the maximised state; the
    // window then takes the screen itself.
    QTimer::singleShot(200, this, &MDIFitness::fillScreen);
}

void MDIFitness::fillScreen()
{
    if (m_closed || !isVisible() || (windowState() & Qt::WindowMinimized) || !screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // E.g. with 1920 by 1040 available, a 1900 by 1000 frame is under 1904 wide and takes the
    // whole area; a 1910 by 1000 frame passes both checks (1904 and 992) and is left alone.
    if (frame.width() < available.width() - 16 || frame.height() < available.height() - 48)
        setGeometry(available);
}

void MDIFitness::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Queued, so the check runs after the state change has been handled.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &MDIFitness::keepMaximised);
}

void MDIFitness::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Every resize brings the same check, so a window made smaller goes back to the screen's size.
    QTimer::singleShot(0, this, &MDIFitness::keepMaximised);
}

bool MDIFitness::eventFilter(QObject *watched, QEvent *event)
{
    // The close box of a working window unloads it like its own Back button.
    if (event->type() == QEvent::Close) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(watched)) {
            if (auto *window = qobject_cast<WorkingWindow *>(frame->widget())) {
                // The close is refused and turned into unloadWindow, which runs the unload handler
                // and then hides and deletes the frame itself; other frames close as usual.
                event->ignore();
                unloadWindow(window->objectName());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIFitness::subWindowActivated(QMdiSubWindow *frame)
{
    // No active sub-window means the program lost the focus (a message box,
    // another program); that is no change between working windows.
    WorkingWindow *window = frame ? qobject_cast<WorkingWindow *>(frame->widget()) : nullptr;
    if (!window || window == m_active)
        return;
    QPointer<WorkingWindow> previous = m_active;
    m_active = window;
    // The previous window is deactivated only while it is still loaded and not unloading. E.g.
    // going from A to B runs A's deactivate handler, then B's activate handler; if B is the window
    // loadForm is loading, its activate waits for the end of its load.
    if (previous && !previous->isUnloading() && m_loaded.contains(previous))
        previous->Form_Deactivate();
    // A window that shows itself in its load handler is activated once the
    // handler is done.
    if (window == m_loading)
        m_activateAfterLoad = true;
    else if (!window->isUnloading() && m_loaded.contains(window))
        window->Form_Activate();
}
