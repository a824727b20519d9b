#pragma once

#include <QString>

#include <optional>

// The control panel's sizes (in points) for the screen it is on: three presets, chosen by the
// visible height of that screen.
struct ScreenMetrics
{
    enum class Size { Compact, Regular, Large };

    Size size = Size::Regular;
    double matchScoreFont = 0;
    double pointsFont = 0;
    double pointButtonHeight = 0;
    double cardButtonHeight = 0;
    double setCellHeight = 0;
    double bottomButtonHeight = 0;
    double previewWidth = 0;
    double previewHeight = 0;
    double sectionPadding = 0;
    double teamWindowHeight = 0;
    double quickWindowHeight = 0;
    double quickDoublesWindowHeight = 0;
    double dashboardWindowHeight = 0;

    // Below 900 compact, below 1150 regular, large from there on.
    static ScreenMetrics forHeight(double visibleHeight);
    // The preset for the screen of the window in front (its visible area); 900 high when there
    // is no screen at all.
    static ScreenMetrics current();

    bool operator==(const ScreenMetrics &) const = default;
};

QString rawValue(ScreenMetrics::Size size);
std::optional<ScreenMetrics::Size> screenMetricsSizeFromRaw(const QString &text);
