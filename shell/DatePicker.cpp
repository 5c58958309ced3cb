#include "DatePicker.h"

#include "MsgBox.h"

#include "common/DateText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

DatePicker::DatePicker(QWidget *parent, const QString &name)
    : QDateEdit(parent)
{
    setObjectName(name);
    setCalendarPopup(true);
    setDateRange(DateText::kFirstDate, DateText::kLastDate);
    setDisplayFormat(displayFormatFor(QLocale()));
}

const QString DatePicker::kUnfinished = QStringLiteral("Please finish typing the date.");

std::optional<QDate> DatePicker::shownDate() const
{
    if (!hasAcceptableInput())
        return std::nullopt;
    return date();
}

std::optional<QDate> DatePicker::enteredDate() const
{
    const std::optional<QDate> day = shownDate();
    if (!day)
        MsgBox::show(kUnfinished);
    return day;
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    // The box is drawn as a drop-down, and its frame's sub-control shares
    // its number with a spin box's up button: left to the base class, a
    // press on the frame would step the current section up.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    if (calendarPopup() && hit != QStyle::SC_ComboBoxArrow) {
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

// A date typed in part stays as typed while the focus leaves and comes back
// (a click on a window's Enter moves it out and back), so that the save
// finds it unfinished rather than the last whole date put back in its
// place unseen.
void DatePicker::focusInEvent(QFocusEvent *event)
{
    if (!hasAcceptableInput()) {
        lineEdit()->event(event);
        QWidget::focusInEvent(event);
        return;
    }
    QDateEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason && !hasAcceptableInput()) {
        lineEdit()->event(event);
        QWidget::focusOutEvent(event);
        return;
    }
    QDateEdit::focusOutEvent(event);
}

QString DatePicker::displayFormatFor(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year would be ambiguous in the box: show all four.
    static const QRegularExpression year(QStringLiteral("y+"));
    format.replace(year, QStringLiteral("yyyy"));
    return format;
}
