/*
 * Builds the widgets the food windows share, placing each by twips: round green label-buttons with
 * an offset shadow, caption labels and flat single-selection list views. setColumns fits a list's
 * column widths into the space left beside its vertical scroll bar, narrowing them all in
 * proportion when they would reach under it.
 */
#include "FoodWindowBits.h"

#include "shell/Controls.h"
#include "shell/Twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QLabel>
#include <QTreeWidget>

#include <numeric>

LabelButton *FoodWindowBits::roundButton(QWidget *window, const QString &labelName, const QString &caption,
                                         const QString &frontName, const QString &backName, int left, int top,
                                         int size, int shadowOffset, LabelButton::Options options)
{
    Controls::ButtonShapes shapes = Controls::greenRound(frontName, backName);
    shapes.backLeft = -shadowOffset;
    return Controls::labelButton(window, labelName, caption, shapes, left, top, size, size, options);
}

void FoodWindowBits::shadowWhilePressed(LabelButton *button)
{
    button->setPressedFill(button->back()->fillColor());
}

QLabel *FoodWindowBits::caption(QWidget *window, const QString &name, const QString &text, int left, int top,
                                int width, int height)
{
    QLabel *label = Controls::label(window, name, text);
    Twips::place(label, left, top, width, height);
    return label;
}

void FoodWindowBits::blackCaption(QLabel *label)
{
    Controls::setTextColour(label, Qt::black);
}

QTreeWidget *FoodWindowBits::listView(QWidget *window, const QString &name, int left, int top, int width,
                                      int height)
{
    auto *list = new QTreeWidget(window);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // Rows are the unit of selection and the root has no expand controls, so the tree shows as a
    // plain table.
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    Twips::place(list, left, top, width, height);
    return list;
}

void FoodWindowBits::setColumns(QTreeWidget *list, const QStringList &headings, const QList<int> &widths)
{
    list->clear();
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    QList<int> pixels;
    // Twips become pixels before the fit, since room is measured in pixels.
    for (const int twips : widths)
        pixels.append(Twips::toPixels(twips));
    // The columns leave room for the vertical scroll bar that a long list
    // shows, so that it covers none of the last column: where they would
    // reach under it, each is made narrower in proportion to its width.
    const int room = list->width() - 2 * list->frameWidth()
                     - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    // For example, columns of 200 and 100 pixels in a room of 240 total 300, so they become
    // 200*240/300 = 160 and 100*240/300 = 80; the integer division rounds down, so the narrowed
    // widths never add up to more than room.
    const qint64 total = std::accumulate(pixels.cbegin(), pixels.cend(), qint64(0));
    // When room is 0 or negative the widths are kept as given, since scaling to it would make
    // every column zero or negative wide.
    if (total > room && room > 0) {
        for (int &width : pixels)
            width = int(qint64(width) * room / total);
    }
    for (int i = 0; i < pixels.size(); ++i)
        list->setColumnWidth(i, pixels[i]);
}
