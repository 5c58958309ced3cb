#include "WorkArea.h"

#include <QPainter>
#include <QPaintEvent>

// The picture and the sounds are compiled into this library.
static void loadShellResources()
{
    static bool loaded = false;
    if (!loaded) {
        Q_INIT_RESOURCE(shell);
        loaded = true;
    }
}

// Draws the picture smoothly scaled into the rectangle; the one drawing of
// it, so that a picture scaled ahead and one scaled as it is shown are alike.
static void drawScaled(QPainter &painter, const QRect &into, const QImage &picture)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(into, picture);
}

WorkArea::WorkArea(QWidget *parent)
    : QMdiArea(parent)
{
    loadShellResources();
    m_decoding = std::async(std::launch::async, [size = m_firstSize.get_future()]() mutable {
        Decoded decoded;
        decoded.picture = QImage(kPicture).convertToFormat(QImage::Format_RGB32);
        const QSize target = fittedSize(decoded.picture.size(), size.get());
        if (!decoded.picture.isNull() && !target.isEmpty()) {
            decoded.fitted = QImage(target, QImage::Format_RGB32);
            QPainter painter(&decoded.fitted);
            drawScaled(painter, QRect(QPoint(), target), decoded.picture);
        }
        return decoded;
    });
    setBackground(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

WorkArea::~WorkArea()
{
    // The decoding thread may still wait for a size the area never got.
    giveFirstSize(QSize());
}

QSize WorkArea::fittedSize(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    return picture.scaled(area, Qt::KeepAspectRatio);
}

void WorkArea::giveFirstSize(QSize size) const
{
    if (m_firstSizeGiven)
        return;
    m_firstSizeGiven = true;
    m_firstSize.set_value(size);
}

void WorkArea::takeDecoded() const
{
    if (!m_decoding.valid())
        return;
    // Asked for before the area had a size: nothing to scale ahead.
    giveFirstSize(QSize());
    Decoded decoded = m_decoding.get();
    m_picture = std::move(decoded.picture);
    m_fitted = std::move(decoded.fitted);
}

const QImage &WorkArea::picture() const
{
    takeDecoded();
    return m_picture;
}

void WorkArea::resizeEvent(QResizeEvent *event)
{
    QMdiArea::resizeEvent(event);
    giveFirstSize(viewport()->size());
}

void WorkArea::paintEvent(QPaintEvent *event)
{
    const QImage &shown = picture();
    QWidget *area = viewport();
    QPainter painter(area);
    const QSize target = fittedSize(shown.size(), area->size());
    const QRect at(QPoint((area->width() - target.width()) / 2, (area->height() - target.height()) / 2),
                   target);
    // The background only where the picture leaves it to be seen: filling
    // the whole area first would paint most of it twice.
    for (const QRect &rect : event->region() - at)
        painter.fillRect(rect, background());
    if (target.isEmpty())
        return;
    painter.setClipRegion(event->region());
    if (m_fitted.size() == target) {
        painter.drawImage(at.topLeft(), m_fitted);
        return;
    }
    // The area has another size now: scaled as it is drawn, only where the
    // region asks (a scaled copy of the whole picture at every change of
    // size would cost a screen-sized image each time).
    m_fitted = QImage();
    drawScaled(painter, at, shown);
}
