/*
 * Shared helpers for the entry and catalogue windows: label clicks through an event filter owned
 * by the label, getting and setting a caption's point size, a focus watcher that unloads a working
 * window, and builders for the round label-button and for captions placed in twips. The click
 * filter and the focus connection are tied to the label and the window, so each stops working when
 * its widget is destroyed. The focus watcher never unloads inside the focus change: it posts the
 * unload to run once the current event is over.
 */
#include "WindowBits.h"

#include "shell/Controls.h"
#include "shell/Shell.h"
#include "shell/Twips.h"
#include "shell/WorkingWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

// A click is a left press followed by a left release inside the label. A release outside the
// label, or a release of another button, drops the pending press without running the work.
class ClickFilter : public QObject
{
public:
    // Parented to the label, so the filter is deleted together with the label and needs no other
    // owner.
    ClickFilter(QLabel *label, std::function<void()> work) : QObject(label), m_work(std::move(work))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_down = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *label = static_cast<QWidget *>(watched);
            // The position is in the label's own coordinates, so it is tested against its rect: a
            // press dragged off the label and released there is no click.
            if (m_down && mouse->button() == Qt::LeftButton
                && label->rect().contains(mouse->position().toPoint())) {
                m_down = false;
                m_work();
                // The matching release is consumed, so the label never sees it. The press before
                // it went through.
                return true;
            }
            m_down = false;
        }
        return false;
    }

private:
    std::function<void()> m_work;
    bool m_down = false;
};

bool within(const QWidget *outer, const QWidget *w)
{
    return outer && w && (outer == w || outer->isAncestorOf(w));
}

} // namespace

// The filter is not kept here: the label owns it from the moment it is created.
void WindowBits::onClick(QLabel *label, std::function<void()> work)
{
    new ClickFilter(label, std::move(work));
}

void WindowBits::setPointSize(QWidget *caption, int points)
{
    QFont f = caption->font();
    if (f.pointSizeF() != points) {
        f.setPointSizeF(points);
        caption->setFont(f);
    }
}

qreal WindowBits::pointSize(const QWidget *caption)
{
    return caption->font().pointSizeF();
}

void WindowBits::unloadOnFocusLoss(WorkingWindow *window)
{
    QPointer<WorkingWindow> w(window);
    // The QPointer turns into null once the window is deleted, and using the window as the
    // connection's context disconnects the lambda when the window is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, window, [w](QWidget *, QWidget *now) {
        // `now` is null when the focus leaves the application altogether; that does not count as a
        // loss.
        if (!w || w->isUnloading() || !now)
            return;
        const QWidget *main = w->shell().mainWidget();
        const QWidget *own = w->frame() ? static_cast<QWidget *>(w->frame()) : w.data();
        // A separate top-level window, such as a message box or a popup list, is not inside the
        // main widget, so focus moving there is ignored. Focus inside the window's own frame is
        // ignored too.
        if (!within(main, now) || within(own, now))
            return;
        // Walks up from the new focus widget; a menu bar anywhere above it means the focus went to
        // the menus.
        for (const QWidget *p = now; p; p = p->parentWidget()) {
            if (qobject_cast<const QMenuBar *>(p))
                return;
        }
        // Not from inside the focus change itself: the window goes once the
        // event is over.
        QTimer::singleShot(0, w, [w] {
            // Checked again because the window may have been deleted, or may have begun unloading,
            // between the focus change and this call.
            if (w && !w->isUnloading())
                w->unloadSelf();
        });
    });
}

LabelButton *WindowBits::roundButton(QWidget *window, const QString &labelName, const QString &caption,
                                     int left, int top, LabelButton::Options options)
{
    constexpr int kSize = 1455;
    // The back shape's offset of -45 puts it 45 twips to the left of the front shape.
    const Controls::ButtonShapes shapes{QStringLiteral("Shape1"), QStringLiteral("Shape2"), Shape::Circle,
                                        QColor(0xE0, 0xE0, 0xE0), QColor(0, 0, 60), -45, 0};
    return Controls::labelButton(window, labelName, caption, shapes, left, top, kSize, kSize, options);
}

QLabel *WindowBits::caption(QWidget *window, const QString &name, const QString &text, int left, int top,
                            int width, int height)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(name);
    Twips::place(label, left, top, width, height);
    return label;
}
