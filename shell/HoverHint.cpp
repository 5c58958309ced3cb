/*
 * Shows a hint in a window's notes label and marks a caption while the mouse moves over registered
 * controls, and clears both when the mouse moves over the window's bare area. The window and each
 * added control (and a scroll area's viewport) send their mouse moves to eventFilter, which calls
 * hover for a control and clear for bare window. Each entry pairs a control with its hint and the
 * caption that gets marked, either with an 11-point font or with the highlighted colour. Hovering
 * one entry resets the captions of the others, so the mark follows the mouse.
 */
#include "HoverHint.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

HoverHint::HoverHint(QWidget *window, QLabel *notes, Highlight highlight)
    : QObject(window), m_window(window), m_notes(notes), m_highlight(highlight)
{
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void HoverHint::add(QWidget *control, const QString &hint, QWidget *caption)
{
    if (!control)
        return;
    Entry e;
    e.control = control;
    // With NoHighlight no caption is kept, so highlight and reset get null and do nothing;
    // otherwise the control marks itself unless a separate caption is given.
    e.caption = m_highlight == NoHighlight ? nullptr : (caption ? caption : control);
    e.hint = hint;
    // A control added twice gets two entries: hover and hint use the first one, and setHint
    // changes both.
    m_entries << e;
    control->setMouseTracking(true);
    control->installEventFilter(this);
    // A list or a box of several lines gets the mouse in its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control)) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(this);
    }
}

void HoverHint::setHint(QWidget *control, const QString &hint)
{
    for (Entry &e : m_entries) {
        if (e.control == control)
            e.hint = hint;
    }
}

QString HoverHint::hint(QWidget *control) const
{
    for (const Entry &e : m_entries) {
        if (e.control == control)
            return e.hint;
    }
    // Null for a control that was never added.
    return QString();
}

void HoverHint::setColours(const QColor &normal, const QColor &highlighted)
{
    m_normal = normal;
    m_highlighted = highlighted;
}

void HoverHint::highlight(QWidget *caption)
{
    if (!caption)
        return;
    if (m_highlight == FontSize) {
        QFont f = caption->font();
        if (f.pointSizeF() != 11) {
            f.setPointSizeF(11);
            caption->setFont(f);
        }
    } else if (m_highlight == Colour) {
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, m_highlighted);
        caption->setPalette(p);
    }
}

void HoverHint::reset(QWidget *caption)
{
    if (!caption)
        return;
    if (m_highlight == FontSize) {
        QFont f = caption->font();
        // Only a font above 10 points is set back, to 10; a caption of 10 points or less keeps its
        // own size.
        if (f.pointSizeF() > 10) {
            f.setPointSizeF(10);
            caption->setFont(f);
        }
    } else if (m_highlight == Colour) {
        QPalette p = caption->palette();
        // Only a caption still in the highlighted colour gets the normal one back, so a colour the
        // window set meanwhile is kept.
        if (p.color(QPalette::WindowText) == m_highlighted) {
            p.setColor(QPalette::WindowText, m_normal);
            caption->setPalette(p);
        }
    }
}

void HoverHint::hover(QWidget *control)
{
    const Entry *found = nullptr;
    for (const Entry &e : m_entries) {
        if (e.control == control) {
            found = &e;
            break;
        }
    }
    if (!found)
        return;
    // A null hint leaves the notes as they are; an empty but non-null hint clears them.
    if (m_notes && !found->hint.isNull() && m_notes->text() != found->hint)
        m_notes->setText(found->hint);
    // Captions shared with the hovered entry are skipped, so that caption is not reset and then
    // marked again in one move.
    for (const Entry &e : m_entries) {
        if (e.caption && e.caption != found->caption)
            reset(e.caption);
    }
    highlight(found->caption);
    Q_EMIT hovered(control);
}

void HoverHint::clear()
{
    if (m_notes) {
        // With no bare text set (null) the notes are emptied; otherwise they show the bare text.
        if (m_bareText.isNull()) {
            if (!m_notes->text().isEmpty())
                m_notes->clear();
        } else if (m_notes->text() != m_bareText) {
            m_notes->setText(m_bareText);
        }
    }
    for (const Entry &e : m_entries)
        reset(e.caption);
    Q_EMIT cleared();
}

bool HoverHint::eventFilter(QObject *watched, QEvent *event)
{
    // Every event passes on, since false is always returned: the filter only watches mouse moves.
    if (event->type() != QEvent::MouseMove)
        return false;
    if (watched == m_window) {
        // Only the window's own area counts as bare: shapes let the mouse
        // through, so they are bare window too.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_window->childAt(mouse->position().toPoint()))
            clear();
        return false;
    }
    if (auto *w = qobject_cast<QWidget *>(watched)) {
        // The viewport of a list registered whole stands for the list.
        const bool own = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) { return e.control == w; });
        auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
        // E.g. for a list added whole, a move over its viewport finds no entry for the viewport
        // and hovers the list itself; a viewport that was added itself is hovered as it is.
        hover(!own && area && area->viewport() == w ? area : w);
    }
    return false;
}
