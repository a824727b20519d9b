#include "projector/ShirtShape.h"

#include <array>

namespace {

// The outline on a grid of 240 × 240 units.
constexpr double grid = 240;
constexpr std::array<QPointF, 12> outline {{
    {82, 25}, // collar, left end
    {36, 46}, // left shoulder
    {10, 90}, // left sleeve, outer top corner
    {43, 109}, // left sleeve, outer bottom corner
    {55, 95}, // left armpit
    {55, 215}, // hem, left
    {185, 215}, // hem, right
    {185, 95}, // right armpit
    {197, 109}, // right sleeve, outer bottom corner
    {230, 90}, // right sleeve, outer top corner
    {204, 46}, // right shoulder
    {158, 25}, // collar, right end
}};
constexpr QPointF collarControl {120, 74};

} // namespace

QPainterPath shirtShape(const QRectF &rect)
{
    const auto at = [&rect](QPointF unit) {
        return QPointF(rect.left() + unit.x() / grid * rect.width(),
                       rect.top() + unit.y() / grid * rect.height());
    };
    QPainterPath path;
    path.moveTo(at(outline.front()));
    for (size_t i = 1; i < outline.size(); ++i)
        path.lineTo(at(outline[i]));
    path.quadTo(at(collarControl), at(outline.front()));
    path.closeSubpath();
    return path;
}
