/*
 * ColumnPage collects operations through chained calls that each append one Op. ColumnPainter
 * walks that list in order: it sets the surface's font and colour, places texts at column offsets
 * taken from the current font's average character width, and ends lines and pages. A keep-together
 * group is first run in measuring mode, which draws nothing and tracks the lowest text foot. The
 * painter then restores the surface and its own line state before running the group for real.
 * Every position is multiplied by the sign of the scale rectangle's width or height, so a flipped
 * scale still moves text right and down as it reads.
 */
#include "PrintColumns.h"

#include "DrawingSurface.h"
#include "NumberText.h"

namespace {

// The direction of "down" and "right" as the scale runs.
double down(const DrawingSurface &s)
{
    // Multiplying a y coordinate by this makes "further down" the larger number whichever way the
    // scale runs.
    return s.scaleRect().height() < 0 ? -1 : 1;
}

double right(const DrawingSurface &s)
{
    return s.scaleRect().width() < 0 ? -1 : 1;
}

} // namespace

ColumnPage &ColumnPage::add(Op op)
{
    m_ops.append(std::move(op));
    return *this;
}

ColumnPage &ColumnPage::fontName(const QString &name)
{
    return add({.kind = Op::FontName, .text = name});
}

ColumnPage &ColumnPage::size(double points)
{
    return add({.kind = Op::FontSize, .value = points});
}

ColumnPage &ColumnPage::bold(bool on)
{
    return add({.kind = Op::Bold, .on = on});
}

ColumnPage &ColumnPage::italic(bool on)
{
    return add({.kind = Op::Italic, .on = on});
}

ColumnPage &ColumnPage::underline(bool on)
{
    return add({.kind = Op::Underline, .on = on});
}

ColumnPage &ColumnPage::colour(const QColor &colour)
{
    return add({.kind = Op::Colour, .colour = colour});
}

ColumnPage &ColumnPage::text(int column, const QString &text)
{
    // A negative column is clamped to 0, which means "right after what was printed last".
    return add({.kind = Op::Text, .column = qMax(column, 0), .text = text});
}

ColumnPage &ColumnPage::wrappedText(int column, const QString &text)
{
    return add({.kind = Op::WrappedText, .column = qMax(column, 0), .text = text});
}

ColumnPage &ColumnPage::number(int column, double value)
{
    return add({.kind = Op::Number, .column = qMax(column, 0), .value = value});
}

ColumnPage &ColumnPage::lineEnd()
{
    return add({.kind = Op::LineEnd});
}

ColumnPage &ColumnPage::twoEmptyLines()
{
    return add({.kind = Op::TwoEmptyLines});
}

ColumnPage &ColumnPage::newPage()
{
    return add({.kind = Op::NewPage});
}

ColumnPage &ColumnPage::endFirstPage()
{
    return add({.kind = Op::FirstPageEnd});
}

ColumnPage &ColumnPage::keepTogether()
{
    return add({.kind = Op::KeepTogether});
}

ColumnPage &ColumnPage::endKeep()
{
    return add({.kind = Op::EndKeep});
}

ColumnPage &ColumnPage::picture(const QImage &image, const QRectF &box)
{
    return add({.kind = Op::Picture, .image = image, .box = box});
}

QString ColumnPage::numberText(double value)
{
    const QString digits = NumberText::dbl(value);
    // The leading blank takes the place of a minus sign, so non-negative and negative numbers at
    // one column line up their digits.
    return (value < 0 ? QString() : QStringLiteral(" ")) + digits + u' ';
}

// ---------------------------------------------------------------------------

ColumnPainter::ColumnPainter(DrawingSurface &surface) : m_surface(surface) {}

void ColumnPainter::setNewPage(std::function<void()> newPage)
{
    m_newPage = std::move(newPage);
}

namespace {

// Lower-case letters and blanks as often as they come in English text (per
// thousand characters): the sample a font's average character width is
// taken over.
QString averageSample()
{
    // The 26 counts add up to 834, and the 166 blanks below bring the sample to exactly 1000
    // characters.
    static const int weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                    56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2};
    QString sample;
    for (int i = 0; i < 26; ++i)
        sample += QString(weights[i], QChar(u'a' + i));
    sample += QString(166, u' ');
    return sample;
}

} // namespace

double ColumnPainter::columnWidth(const DrawingSurface &surface)
{
    static const QString sample = averageSample();
    // The sample is built once. The width of all 1000 characters divided by 1000 is the average
    // width of one character.
    return surface.textWidth(sample) / sample.size();
}

double ColumnPainter::currentColumnWidth()
{
    // Measured once for each font and scale.
    const QFont font = m_surface.font();
    const QRectF scale = m_surface.scaleRect();
    // A negative width means none has been measured yet. A change of font or scale forces a new
    // measurement.
    if (m_columnWidth < 0 || font != m_columnFont || scale != m_columnScale) {
        m_columnWidth = columnWidth(m_surface);
        m_columnFont = font;
        m_columnScale = scale;
    }
    return m_columnWidth;
}

void ColumnPainter::run(const ColumnPage &page)
{
    const QList<ColumnPage::Op> &ops = page.ops();
    for (qsizetype i = 0; i < ops.size(); ++i) {
        // keepTogether returns the index of the closing EndKeep (or ops.size()), so the loop's ++i
        // steps past it.
        if (ops[i].kind == ColumnPage::Op::KeepTogether)
            i = keepTogether(ops, i);
        else
            runOp(ops[i]);
    }
}

void ColumnPainter::runOp(const ColumnPage::Op &op)
{
    using Op = ColumnPage::Op;
    // Each case changes one attribute of a copy of the current font and sets it back, so the other
    // attributes stay as they were.
    QFont font = m_surface.font();
    switch (op.kind) {
    case Op::FontName:
        font.setFamily(op.text);
        m_surface.setFont(font);
        break;
    case Op::FontSize:
        // A size of zero or less leaves the font unchanged.
        if (op.value > 0) {
            font.setPointSizeF(op.value);
            m_surface.setFont(font);
        }
        break;
    case Op::Bold:
        font.setBold(op.on);
        m_surface.setFont(font);
        break;
    case Op::Italic:
        font.setItalic(op.on);
        m_surface.setFont(font);
        break;
    case Op::Underline:
        font.setUnderline(op.on);
        m_surface.setFont(font);
        break;
    case Op::Colour:
        m_surface.setForeColour(op.colour);
        break;
    case Op::Text:
        print(op.column, op.text);
        break;
    case Op::WrappedText:
        printWrapped(op.column, op.text);
        break;
    case Op::Number:
        print(op.column, ColumnPage::numberText(op.value));
        break;
    case Op::LineEnd:
        endLine();
        break;
    case Op::TwoEmptyLines:
        endLine();
        endLine();
        break;
    case Op::NewPage:
        newPage(false);
        break;
    case Op::FirstPageEnd:
        // m_pages counts the pages begun, so this breaks only while the text is still on the first
        // page.
        if (m_pages == 1)
            newPage(false);
        break;
    case Op::Picture:
        // A picture moves no current point and does not count toward the measured foot.
        if (!m_measuring) {
            m_surface.picture(op.box.topLeft(), op.box.bottomRight(), op.image);
            m_pageHasContent = true;
        }
        break;
    // A nested KeepTogether does nothing, and the first EndKeep found closes the outer group.
    case Op::KeepTogether: // a group within a group keeps with it
    case Op::EndKeep:
        break;
    }
}

qsizetype ColumnPainter::keepTogether(const QList<ColumnPage::Op> &ops, qsizetype from)
{
    // Without an EndKeep the group runs to the end of the list, and end equals ops.size().
    qsizetype end = from + 1;
    while (end < ops.size() && ops[end].kind != ColumnPage::Op::EndKeep)
        ++end;
    // Measuring is only worth doing when a page can be ended, and newPage ignores a page with
    // nothing on it.
    if (m_newPage && m_pageHasContent && !m_measuring) {
        const Measure m = measure(ops, from + 1, end);
        // A group taller than a whole page gets no break, since it would pass the foot on a fresh
        // page as well.
        if (m.passesFoot && m.fitsAPage)
            newPage(false);
    }
    for (qsizetype i = from + 1; i < end; ++i)
        runOp(ops[i]);
    return end;
}

ColumnPainter::Measure ColumnPainter::measure(const QList<ColumnPage::Op> &ops, qsizetype from, qsizetype to)
{
    const QFont font = m_surface.font();
    const QColor fore = m_surface.foreColour();
    const QPointF at(m_surface.currentX(), m_surface.currentY());
    // Measuring runs the real ops, which move the point, change the font and set m_lineHasText.
    // These copies undo all of that afterwards.
    const QString transcript = m_transcript;
    const bool lineHasText = m_lineHasText;

    const double d = down(m_surface);
    const double start = d * at.y();
    // While m_measuring is set, print only advances and records feet, newPage returns at once, and
    // pictures are skipped.
    m_measuring = true;
    m_lowest = start;
    for (qsizetype i = from; i < to; ++i)
        runOp(ops[i]);
    m_measuring = false;
    const double lowest = m_lowest;

    m_surface.setFont(font);
    m_surface.setForeColour(fore);
    m_surface.setCurrent(at);
    m_transcript = transcript;
    m_lineHasText = lineHasText;

    const QRectF scale = m_surface.scaleRect();
    const double tolerance = 1e-6 * qAbs(scale.height());
    Measure m;
    // Example with down = 1: a page foot of 280 and a lowest foot of 285 pass the foot. With a
    // start of 200 and a page height of 280, the group's 85 units fit a page.
    m.passesFoot = lowest - d * scale.bottom() > tolerance;
    m.fitsAPage = lowest - start <= qAbs(scale.height()) + tolerance;
    return m;
}

double ColumnPainter::columnX(int column)
{
    if (column <= 0)
        return m_surface.currentX();
    // Column 1 lies on the left edge. With a column width of 2.0, column 5 lies 8.0 units to the
    // right of it.
    return m_surface.scaleRect().left() + right(m_surface) * (column - 1) * currentColumnWidth();
}

void ColumnPainter::print(int column, const QString &text)
{
    if (column > 0) {
        const double x = columnX(column);
        // A small tolerance keeps a text that ends exactly on the column from
        // counting as past it.
        if (right(m_surface) * (m_surface.currentX() - x) > 1e-6 * qAbs(m_surface.scaleRect().width()))
            endLine();
        m_surface.setCurrentX(x);
    }
    const double height = m_surface.textHeight();
    if (m_measuring) {
        // A text's foot along "down" is its top plus the line height.
        m_lowest = qMax(m_lowest, down(m_surface) * m_surface.currentY() + height);
        m_surface.setCurrentX(m_surface.currentX() + right(m_surface) * m_surface.textWidth(text));
        m_lineHasText = true;
        return;
    }
    // The break comes before drawing, so the text lands at the top of the next page in the same
    // column.
    breakPageBefore(height);
    m_surface.print(text, DrawingSurface::TextEnd::AfterText);
    if (m_lineHasText)
        m_transcript += u' ';
    m_transcript += text;
    m_lineHasText = true;
    m_pageHasContent = true;
}

void ColumnPainter::printWrapped(int column, const QString &text)
{
    QString rest = text;
    for (;;) {
        // When there is no room at all, the text prints unbroken rather than one character per
        // line.
        const double room = right(m_surface) * (m_surface.scaleRect().right() - columnX(column));
        if (room <= 0 || m_surface.textWidth(rest) <= room) {
            print(column, rest);
            return;
        }
        // After the last blank where what comes before it fits; where no
        // blank does, as many characters as fit (one at the least).
        qsizetype cut = 0;
        // Example: for "ab cd ef" with room for "ab cd", the cut falls after the second blank (6),
        // and "ef" goes on the next line. Prefixes that are only blanks are passed over.
        for (qsizetype blank = rest.indexOf(u' '); blank >= 0; blank = rest.indexOf(u' ', blank + 1)) {
            const QString before = rest.left(blank);
            if (!before.trimmed().isEmpty() && m_surface.textWidth(before) <= room)
                cut = blank + 1;
            else if (!before.trimmed().isEmpty())
                break;
        }
        if (cut == 0) {
            // At least one character is taken each round, so the loop always shortens rest.
            cut = 1;
            while (cut < rest.size() && m_surface.textWidth(rest.left(cut + 1)) <= room)
                ++cut;
        }
        print(column, rest.left(cut));
        rest.remove(0, cut);
        if (rest.isEmpty())
            return;
        // After endLine a column of 0 resolves to the left edge, because columnX returns the
        // current x.
        endLine();
    }
}

void ColumnPainter::endLine()
{
    // The step down is the current font's line height, so a change of size changes the spacing.
    m_surface.setCurrent(
        {m_surface.scaleRect().left(), m_surface.currentY() + down(m_surface) * m_surface.textHeight()});
    m_transcript += u'\n';
    m_lineHasText = false;
}

void ColumnPainter::newPage(bool keepColumn)
{
    // A page with nothing on it yet is not ended: no empty sheets.
    if (m_measuring || !m_newPage || !m_pageHasContent)
        return;
    const QRectF scale = m_surface.scaleRect();
    // A break in the middle of a line keeps the text's x, and a page end asked for by an op starts
    // at the left edge.
    const double x = keepColumn ? m_surface.currentX() : scale.left();
    // The callback runs first; then the current point is set to the top of the new page.
    m_newPage();
    m_surface.setCurrent({x, scale.top()});
    m_transcript += u'\f';
    m_lineHasText = false;
    m_pageHasContent = false;
    ++m_pages;
}

void ColumnPainter::breakPageBefore(double lineHeight)
{
    // A page with nothing on it is never broken, so a text taller than a page cannot produce a run
    // of empty sheets.
    if (!m_newPage || !m_pageHasContent)
        return;
    const double foot = m_surface.scaleRect().bottom();
    const double textFoot = m_surface.currentY() + down(m_surface) * lineHeight;
    if (down(m_surface) * (textFoot - foot) > 0)
        newPage(true);
}
