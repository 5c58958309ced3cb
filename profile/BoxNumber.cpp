/*
 * Reads a number typed in a box and turns it into a 16-bit whole number within given bounds. The
 * fraction is either dropped (floor, so -1.5 gives -2) or rounded half to even. Text that is not a
 * number, or falls outside the bounds, gives nothing.
 */
#include "BoxNumber.h"

#include "common/NumberText.h"

#include <cmath>

std::optional<double> BoxNumber::value(const QString &text)
{
    return NumberText::typed(text);
}

namespace {

std::optional<qint16> inRange(double whole, qint16 lowest, qint16 highest)
{
    if (whole < lowest || whole > highest)
        return std::nullopt;
    return qint16(whole);
}

} // namespace

std::optional<qint16> BoxNumber::wholePart(const QString &text, qint16 lowest, qint16 highest)
{
    const auto v = value(text);
    if (!v)
        return std::nullopt;
    return inRange(std::floor(*v), lowest, highest);
}

std::optional<qint16> BoxNumber::nearest(const QString &text, qint16 lowest, qint16 highest)
{
    const auto v = value(text);
    if (!v)
        return std::nullopt;
    return inRange(NumberText::roundHalfEven(*v), lowest, highest);
}
