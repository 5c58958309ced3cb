#pragma once

#include <QDateEdit>

#include <optional>

// A date picker: a date box with a calendar that drops down, limited to
// 1 Jan 1950 - 31 Dec 2049 (the years a record date can hold). It shows the
// date in the user's short format with the full year.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr, const QString &name = QString());

    // The display format used: the locale's short date with a four-digit year.
    static QString displayFormatFor(const QLocale &locale);

    // The date the box shows; none while its text is a date typed in part
    // (two digits of a year's four), when date() still gives the last whole
    // date, which the box no longer shows.
    std::optional<QDate> shownDate() const;
    // shownDate() for a save: where there is none, the user is told to
    // finish typing it (kUnfinished).
    std::optional<QDate> enteredDate() const;
    // What a window says when a save finds no whole date in the box.
    static const QString kUnfinished;

protected:
    // The mouse changes the date through the calendar alone: a press on the
    // arrow drops it down; a press anywhere else on the box (its frame)
    // changes nothing.
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
