#include "shell/WorkArea.h"

#include <QPainter>
#include <QTest>

namespace {

// The picture as the area shows it in a viewport of the given size: black,
// the picture smoothly scaled to fit and centred.
QImage expected(const QImage &picture, QSize viewport)
{
    QImage image(viewport, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QSize target = WorkArea::fittedSize(picture.size(), viewport);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((viewport.width() - target.width()) / 2,
                                   (viewport.height() - target.height()) / 2),
                            target),
                      picture);
    return image;
}

QImage shown(WorkArea &area)
{
    return area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestWorkArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fittedSizeKeepsTheAspect_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("height limits") << QSize(850, 500) << QSize(1920, 1055) << QSize(1793, 1055);
        QTest::newRow("width limits") << QSize(850, 500) << QSize(425, 1000) << QSize(425, 250);
        QTest::newRow("no area") << QSize(850, 500) << QSize(0, 0) << QSize();
        QTest::newRow("no picture") << QSize() << QSize(800, 600) << QSize();
    }
    void fittedSizeKeepsTheAspect()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QSize, fitted);
        QCOMPARE(WorkArea::fittedSize(picture, area), fitted);
    }

    // The first paint shows the picture scaled ahead on the decoding thread,
    // later sizes scale it as they draw: both look alike, and the black
    // shows only around the picture.
    void thePictureIsShownFittedAtTheFirstSizeAndAfterAResize()
    {
        WorkArea area;
        area.resize(700, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QImage picture = area.picture();
        QVERIFY(!picture.isNull());

        for (const QSize size : {QSize(700, 300), QSize(500, 600)}) {
            area.resize(size);
            QCoreApplication::processEvents();
            const QSize viewport = area.viewport()->size();
            QCOMPARE(shown(area), expected(picture, viewport));
        }
    }

    // An area that is never shown, or asked for its picture before it has a
    // size, neither waits for a size nor scales ahead.
    void anAreaNeverShownEndsAndGivesItsPicture()
    {
        { WorkArea area; }
        WorkArea area;
        QCOMPARE(area.picture().size(), QSize(850, 500));
    }
};

QTEST_MAIN(TestWorkArea)
#include "tst_workarea.moc"
