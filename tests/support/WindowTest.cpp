/*
 * Drives the window tests as a user would, through QTest mouse and key events sent to controls
 * found by objectName or picked out of lists, combos, calendars and date boxes. The choosing
 * helpers act first and then report whether the widget ended in the wanted state, so a caller can
 * QVERIFY the result; several return false with a qWarning when the entry or section does not
 * exist. The key helpers need the focus: focused() waits up to a second for some widget to take
 * it. dateBoxChangesOnlyByTheUser combines stepDate, frameEdges and clickDay into one check that
 * ends with the box back on its starting date.
 */
#include "WindowTest.h"

#include "TestEnvironment.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableView>
#include <QtTest>

ShellFixture::Options WindowTest::on(const QDate &today, QList<QStringList> settings)
{
    ShellFixture::Options options;
    options.today = today;
    options.settings = std::move(settings);
    return options;
}

void WindowTest::click(const QWidget *window, const QString &name)
{
    // control() warns with the name when the window has no such control.
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

void WindowTest::type(QWidget *box, const QString &text)
{
    // The click gives the box the focus; Ctrl+A then selects what it holds, so the typed keys
    // replace it rather than add to it.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

void WindowTest::clickOn(QWidget *widget, QPoint at)
{
    // A negative x is the default QPoint(-1, -1) of the declaration, meaning no point was given.
    // For a check box the point is 7 px in, or half the width when narrower: a 10 px wide box is
    // clicked at x 5.
    if (at.x() < 0) {
        // A check box or option button takes clicks on its box and caption
        // only: the box, at its left.
        const bool box = qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
        at = box ? QPoint(qMin(7, widget->width() / 2), widget->height() / 2) : widget->rect().center();
    }
    // The user clicks into a window that has come to the front.
    if (!widget->window()->isActiveWindow())
        QTest::qWaitForWindowActive(widget->window(), 1000);
    // A box of several lines takes clicks in its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QWidget *WindowTest::focused()
{
    // qWaitFor polls for up to 1000 ms while events are processed.
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000)) {
        qWarning("no widget has the focus");
        return nullptr;
    }
    return QApplication::focusWidget();
}

bool WindowTest::type(const QString &text)
{
    QWidget *w = focused();
    if (!w)
        return false;
    QTest::keyClicks(w, text);
    return true;
}

bool WindowTest::press(Qt::Key key, int count)
{
    QWidget *w = focused();
    if (!w)
        return false;
    for (int i = 0; i < count; ++i)
        QTest::keyClick(w, key);
    return true;
}

bool WindowTest::chooseByKeys(QWidget *listOrCombo, const QString &text)
{
    auto *list = qobject_cast<QListWidget *>(listOrCombo);
    auto *combo = qobject_cast<QComboBox *>(listOrCombo);
    // The row of the exact match in a list, the index of the exact match in a combo, or -1 for a
    // miss or for any other widget.
    const int row = list ? (list->findItems(text, Qt::MatchExactly).isEmpty()
                                ? -1
                                : list->row(list->findItems(text, Qt::MatchExactly).first()))
                         : combo ? combo->findText(text, Qt::MatchExactly) : -1;
    if (row < 0) {
        qWarning("no entry %s", qPrintable(text));
        return false;
    }
    listOrCombo->setFocus(Qt::TabFocusReason);
    const auto current = [&] { return list ? list->currentRow() : combo->currentIndex(); };
    // Home only when the current entry lies past the target; from before it the Down presses
    // suffice.
    if (current() > row)
        QTest::keyClick(listOrCombo, Qt::Key_Home);
    // The presses are capped at row + 1, so an entry the Down arrow never reaches ends the loop
    // instead of spinning: for row 3 from no current row, at most 4 presses.
    for (int presses = 0; current() < row && presses <= row; ++presses)
        QTest::keyClick(listOrCombo, Qt::Key_Down);
    // A list given the focus has a current row that is not chosen yet:
    // the space bar chooses it.
    if (list && list->currentItem() && !list->currentItem()->isSelected())
        QTest::keyClick(listOrCombo, Qt::Key_Space);
    // Success means the current entry is the target, not that it is selected.
    return current() == row;
}

bool WindowTest::chooseByMouse(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        qWarning("no entry %s", qPrintable(text));
        return false;
    }
    // Scrolling first puts the entry's visual rectangle inside the viewport, where the click can
    // land on it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(found.first()).center());
    return list->currentItem() == found.first();
}

void WindowTest::moveDay(QCalendarWidget *calendar, Qt::Key key, int times)
{
    auto *view = calendar->findChild<QTableView *>();
    // The calendar's day keys are handled by its table view, so the focus goes there.
    view->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(view, key);
}

bool WindowTest::clickDay(QCalendarWidget *calendar, int day)
{
    auto *view = calendar->findChild<QTableView *>();
    const QAbstractItemModel *model = view->model();
    // The days of the months before and after show too: the first row
    // holds the last days of the month before, the last rows the first
    // days of the month after. So a day from the 15th on is its last
    // match, an earlier day its first.
    QModelIndex found;
    // For days under 15 the loops stop at the first match; from 15 on they run to the end and keep
    // the last. Day 2, for instance, may show in this month's first week and again in the next
    // month's days at the bottom: the first is taken.
    for (int r = 0; r < model->rowCount() && (day >= 15 || !found.isValid()); ++r) {
        for (int c = 0; c < model->columnCount() && (day >= 15 || !found.isValid()); ++c) {
            const QModelIndex i = model->index(r, c);
            if (model->data(i).toString() == QString::number(day))
                found = i;
        }
    }
    if (!found.isValid()) {
        qWarning("no day %d", day);
        return false;
    }
    // The date wanted is the day in the month and year shown when the click is made.
    const QDate wanted(calendar->yearShown(), calendar->monthShown(), day);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found).center());
    return calendar->selectedDate() == wanted;
}

bool WindowTest::stepDate(QDateTimeEdit *box, QDateTimeEdit::Section section, int steps)
{
    // The position of a section in the box's order of sections, or -1 when the box has none of
    // that kind.
    const auto indexOf = [box](QDateTimeEdit::Section s) {
        for (int i = 0; i < box->sectionCount(); ++i) {
            if (box->sectionAt(i) == s)
                return i;
        }
        return -1;
    };
    const int target = indexOf(section);
    if (target < 0) {
        qWarning("no such section");
        return false;
    }
    if (!box->hasFocus())
        box->setFocus(Qt::TabFocusReason);
    // Each Tab or Shift+Tab moves one section toward the target; a press that leaves the position
    // where it was means the section cannot be reached, and false ends what would otherwise loop
    // forever.
    for (int at = indexOf(box->currentSection()); at != target; at = indexOf(box->currentSection())) {
        QTest::keyClick(box, at < target ? Qt::Key_Tab : Qt::Key_Backtab);
        if (indexOf(box->currentSection()) == at)
            return false;
    }
    // Zero steps only makes the section current, which callers use before typing over it.
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(box, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    return true;
}

QList<QPoint> WindowTest::frameEdges(QDateTimeEdit *box)
{
    // The box is hit-tested as an editable, framed combo box so that points on its drop-down arrow
    // can be told from its frame.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.frame = true;
    const auto onFrame = [&](QPoint p) {
        return box->rect().contains(p) && !box->childAt(p)
            && box->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, p, box) != QStyle::SC_ComboBoxArrow;
    };
    // From each side's middle inwards, the first point that is frame.
    const QRect r = box->rect();
    // Starts and directions: the left side's middle going right, the top and bottom at a third of
    // the width going down and up, and the right side at its top going left.
    const QList<QPair<QPoint, QPoint>> sides = {{QPoint(r.left(), r.center().y()), QPoint(1, 0)},
                                                 {QPoint(r.width() / 3, r.top()), QPoint(0, 1)},
                                                 {QPoint(r.width() / 3, r.bottom()), QPoint(0, -1)},
                                                 {QPoint(r.right(), r.top()), QPoint(-1, 0)}};
    QList<QPoint> out;
    for (const auto &[from, step] : sides) {
        // Each side is searched at most 6 px inwards and gives at most one point, so the list
        // holds up to four.
        for (QPoint p = from; r.contains(p) && (p - from).manhattanLength() < 6; p += step) {
            if (onFrame(p)) {
                out << p;
                break;
            }
        }
    }
    return out;
}

void WindowTest::dateBoxChangesOnlyByTheUser(QDateTimeEdit *box)
{
    const QDate start = box->date();
    const QList<QPoint> edges = frameEdges(box);
    // Fewer than three points means too little frame was found to test presses on.
    QVERIFY2(edges.size() >= 3, "the date box shows no frame to press");
    for (const auto section : {QDateTimeEdit::DaySection, QDateTimeEdit::YearSection}) {
        // Zero steps makes the section current before the presses.
        QVERIFY(stepDate(box, section, 0));
        for (const QPoint &p : edges) {
            // Each frame point takes a single and then a double click, and the date must stay as
            // it was after both.
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, p);
            QVERIFY2(box->date() == start, qPrintable(QStringLiteral("a press at %1,%2 made %3 of %4")
                                                          .arg(p.x())
                                                          .arg(p.y())
                                                          .arg(box->date().toString(Qt::ISODate),
                                                               start.toString(Qt::ISODate))));
        }
    }

    // What the user does to the date changes it.
    QVERIFY(stepDate(box, QDateTimeEdit::DaySection, 1));
    QCOMPARE(box->date(), start.addDays(1));
    // The day typed over the day section.
    const QDate typed(start.year(), start.month(), start.day() == 21 ? 20 : 21);
    QVERIFY(stepDate(box, QDateTimeEdit::DaySection, 0));
    QTest::keyClicks(box, QString::number(typed.day()));
    QCOMPARE(box->date(), typed);
    // Four pixels in from the right edge, at mid height, is where the arrow is pressed to open the
    // calendar.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
    QCalendarWidget *calendar = box->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    // The calendar is turned to the start's month so that clicking the start's day brings the box
    // back to its starting date.
    calendar->setCurrentPage(start.year(), start.month());
    QVERIFY(clickDay(calendar, start.day()));
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(box->date(), start);
}

void WindowTest::hover(QWidget *widget, QPoint at)
{
    // The event is sent at once, not posted, with no button held, as a plain mouse move.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

QByteArray WindowTest::file(const ShellFixture &f, const QString &name)
{
    return TestEnvironment::readFile(f.dataFolder(), name);
}

void WindowTest::write(const ShellFixture &f, const QString &name, const QByteArray &bytes)
{
    TestEnvironment::writeFile(f.dataFolder(), name, bytes);
}

void WindowTest::clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers)
{
    QListWidgetItem *item = list->item(row);
    // QVERIFY returns from this void function when the row has no item, before any click.
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

bool WindowTest::chooseByKeys(QComboBox *combo, const QString &text)
{
    const int target = combo->findText(text, Qt::MatchExactly);
    if (target < 0)
        return false;
    combo->setFocus(Qt::TabFocusReason);
    // The arrow is pressed toward the target until it is reached; a press that leaves the index as
    // it was, as at an end of the list, returns false.
    while (combo->currentIndex() != target) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < target ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before)
            return false;
    }
    return true;
}
