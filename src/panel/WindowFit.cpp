#include "panel/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double maximumWidth = 920;
constexpr double screenShare = 0.96;
// The room the preview cards take beyond their own height.
constexpr double previewRowExtra = 28;

} // namespace

std::optional<WindowFit> computeWindowFit(const WindowFitRequest &request)
{
    const bool measured = request.panelContentHeight > 0;
    if (request.showControlPanel && !measured && !request.force)
        return std::nullopt;

    WindowFit fit;
    fit.metrics = ScreenMetrics::forHeight(request.visibleFrame.height());
    const ScreenMetrics &metrics = fit.metrics;

    double target = 0;
    if (!request.showControlPanel) {
        target = metrics.dashboardWindowHeight;
    } else if (measured) {
        target = std::ceil(request.chromeHeight + request.panelContentHeight);
    } else {
        target = request.showPreviews ? metrics.previewHeight + previewRowExtra : 0;
        if (request.quickMatch)
            target += request.isDoublesMatch ? metrics.quickDoublesWindowHeight
                                             : metrics.quickWindowHeight;
        else
            target += metrics.teamWindowHeight;
    }

    const double width = std::min(screenShare * request.visibleFrame.width(), maximumWidth);
    const double height = std::min(screenShare * request.visibleFrame.height(), target);
    // The window grows and shrinks downwards: its top edge stays where it is.
    fit.frame = QRectF(request.frame.left(), request.frame.top(), width, height);
    return fit;
}

QRectF fitSheetToScreen(const SheetFitRequest &request)
{
    const QMarginsF &decorations = request.decorations;
    const QRectF &area = request.visibleFrame;
    const QSizeF wanted(request.ownSize.width(), request.ownSize.height() + request.noticeHeight);
    const QSizeF room = area.size().shrunkBy(decorations);
    // Never below the least size (its controls would overlap), never above what it wants.
    const auto length = [](double want, double fits, double least) {
        return std::max(std::min(want, fits), std::min(least, want));
    };
    const QSizeF content(length(wanted.width(), room.width(), request.minimumSize.width()),
                         length(wanted.height(), room.height(), request.minimumSize.height()));
    const QSizeF frame = content.grownBy(decorations);
    // Moved back inside the area only as far as it reaches out of it; the top-left corner wins
    // over the bottom-right one (the title bar stays reachable).
    const auto start = [](double at, double extent, double areaStart, double areaExtent) {
        return std::max(std::min(at, areaStart + areaExtent - extent), areaStart);
    };
    return QRectF(start(request.frame.left(), frame.width(), area.left(), area.width()),
                  start(request.frame.top(), frame.height(), area.top(), area.height()),
                  frame.width(), frame.height());
}
