#pragma once

#include <QImage>
#include <QMdiArea>

#include <future>

// The main window's work area: black, with the background picture over it,
// scaled to fit and centred; the working windows are its sub-windows.
class WorkArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit WorkArea(QWidget *parent = nullptr);
    ~WorkArea() override;

    // The picture shown (null when the resource is missing).
    const QImage &picture() const;

    // The size the picture is shown at in an area of the given size.
    static QSize fittedSize(QSize picture, QSize area);

    inline static const QString kPicture = QStringLiteral(":/pictures/background.jpg");

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Decoded
    {
        QImage picture;
        QImage fitted; // scaled to the area's first size, or null
    };

    void giveFirstSize(QSize size) const;
    void takeDecoded() const;

    // The picture is decoded on a thread of its own while the main window
    // is built; the same thread then scales it to the area's size as the
    // window is first laid out, so that the first paint only copies it.
    mutable std::promise<QSize> m_firstSize;
    mutable bool m_firstSizeGiven = false;
    mutable std::future<Decoded> m_decoding;
    mutable QImage m_picture;
    mutable QImage m_fitted;
};
