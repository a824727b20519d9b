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
