/*
 * Computes and draws the shaded pie: colour components are rounded halves-to-even and held to
 * 0-255, and wedge angles are chained one after another in single precision. Drawing goes
 * background, side layers, then each part's ringed top and black outline. drawBackground sets the
 * 500-unit scale the other drawing uses, so it comes first.
 */
#include "PieChart.h"

#include "common/DrawingSurface.h"
#include "common/NumberText.h"

#include <algorithm>

namespace PieChart {

namespace {

int component(double value)
{
    // Rounding comes before the clamp, so 255.4 gives 255 and -0.4 gives 0.
    return int(std::clamp(NumberText::roundHalfEven(value), 0.0, 255.0));
}

} // namespace

int ringComponent(int p, int radius, int q)
{
    // Radius 0 would divide by zero; such a ring takes the full 255.
    if (radius == 0)
        return 255;
    return component(double(p) / double(radius) * double(q));
}

int Component::at(int radius) const
{
    return p == 0 ? constant : ringComponent(p, radius, q);
}

QColor TopColour::at(int radius) const
{
    return QColor(red.at(radius), green.at(radius), blue.at(radius));
}

QColor backgroundColour(int i)
{
    // For example, i = 1 gives 55.5, which rounds to the even 56; from i = 400 on the blue is held
    // at 255.
    return QColor(0, 0, component(55 + i / 2.0));
}

int outlineWidth(qsizetype index)
{
    return index == 0 ? 2 : index == 1 ? 3 : 4;
}

QList<Angles> angles(const QList<double> &values, double total)
{
    QList<Angles> out;
    out.reserve(values.size());
    float a = kFirstStart;
    for (const double value : values) {
        const float share = float(value / total);
        // Values 1 and 1 of total 2 give sweeps of 3.14 each, so the wedges run from -0.001 to
        // -3.141 and from -3.141 to -6.281.
        const float sweep = float(double(share + share) * kHalfTurn);
        float b = a - sweep;
        // Ends below kLastEnd are held there, so no wedge reaches past it into the start of the
        // first.
        if (b < kLastEnd)
            b = kLastEnd;
        out.append({a, b});
        a = b;
    }
    return out;
}

double total(const QList<Part> &parts)
{
    double sum = 0;
    for (const Part &p : parts)
        sum += p.value;
    return NumberText::roundHalfEven(sum);
}

void drawBackground(DrawingSurface &surface)
{
    surface.scale(0, 0, kScale, kScale);
    surface.setDrawWidth(1);
    for (int i = 0; i < kBackgroundLines; ++i)
        surface.line(QPointF(i, 0), QPointF(i, kScale), backgroundColour(i));
}

void drawTop(DrawingSurface &surface, const Part &part, const Angles &wedge)
{
    const QPointF centre(kTopCentre, kTopCentre);
    surface.setDrawWidth(2);
    // Rings go from the rim inward, each smaller ring drawn over the larger ones in the colour for
    // its own radius.
    for (int j = kRim; j >= part.innermost; --j)
        surface.wedge(centre, j, -wedge.start, -wedge.end, part.top.at(j));
}

void drawPie(DrawingSurface &surface, const QList<Part> &parts, double total)
{
    QList<double> values;
    values.reserve(parts.size());
    for (const Part &part : parts)
        values.append(part.value);
    const QList<Angles> wedges = angles(values, total);

    // A part of nothing has no wedge: its outline would be a line from the
    // centre to the rim and back.
    const auto drawn = [&](qsizetype i) { return wedges[i].start != wedges[i].end; };

    // The side: each layer's rims two units further down and right.
    surface.setDrawWidth(2);
    for (int layer = 0; layer < kSideLayers; ++layer) {
        const double k = layer * kSideStep;
        // The centre moves 2 units down and right per layer, from 235 to 249; the top at 250 then
        // covers all of the side but its lower-right edge.
        const QPointF centre(kSideCentre + k, kSideCentre + k);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (!drawn(i))
                continue;
            for (int j = kRim; j > kRim - kSideRims; --j)
                surface.wedge(centre, j, -wedges[i].start, -wedges[i].end, parts[i].side);
        }
    }

    // The top over it, wedge by wedge: the rings, then the black outline.
    const QPointF centre(kTopCentre, kTopCentre);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!drawn(i))
            continue;
        drawTop(surface, parts[i], wedges[i]);
        surface.setDrawWidth(outlineWidth(i));
        surface.wedge(centre, kRim, -wedges[i].start, -wedges[i].end, Qt::black);
        // The width goes back to 2 after each part's outline, for whatever is drawn after it.
        surface.setDrawWidth(2);
    }
}

void drawSentence(DrawingSurface &surface, const QString &text)
{
    surface.setForeColour(Qt::white);
    surface.setCurrent(QPointF(50, 250));
    surface.print(text);
}

} // namespace PieChart
