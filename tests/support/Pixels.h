#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QStringList>

// Where a picture has ink, for the tests of what is drawn.
namespace Pixels {

// The bounding box of every pixel of the image that is not `back`.
inline QRect inkBox(const QImage &image, QColor back = Qt::white)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the pixels of one colour.
inline QRect colourBox(const QImage &image, QColor colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels ("x,y") farther than `radius` from every one of the circles'
// centres (in pixels) where `image` differs from `reference`: what is drawn
// outside the circles.
inline QStringList changedOutside(const QImage &image, const QImage &reference, const QList<QPointF> &centres,
                                  double radius)
{
    QStringList out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            bool inside = false;
            for (const QPointF &c : centres)
                inside = inside || QLineF(p, c).length() <= radius;
            if (!inside && image.pixelColor(x, y) != reference.pixelColor(x, y))
                out << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    return out;
}

} // namespace Pixels
