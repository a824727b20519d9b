/*
 * Picks one of three fixed sets of panel sizes by screen height, and turns a size into text and
 * back. current() finds a screen and hands its usable height to forHeight(), which returns a copy
 * of the matching preset. The choice is not remembered, so a panel moved to another screen needs a
 * new call.
 */
#include "app/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

const ScreenMetrics &compactPreset()
{
    // Values go to the struct's members by position, so a member added or moved there must change
    // in all three presets.
    static const ScreenMetrics preset {
        ScreenMetrics::Size::Compact, 36, 32, 38, 28, 22, 44, 150, 84, 8, 770, 720, 770, 640};
    return preset;
}

const ScreenMetrics &regularPreset()
{
    static const ScreenMetrics preset {
        ScreenMetrics::Size::Regular, 44, 38, 44, 32, 26, 50, 175, 98, 12, 940, 780, 840, 650};
    return preset;
}

// The quick-match window heights of the large preset are lower than the regular ones; only the
// team-encounter and home-screen heights grow with every step.
const ScreenMetrics &largePreset()
{
    static const ScreenMetrics preset {
        ScreenMetrics::Size::Large, 52, 42, 48, 34, 28, 54, 190, 107, 14, 1110, 755, 815, 660};
    return preset;
}

QWindow *frontWindow()
{
    if (QWindow *focus = QGuiApplication::focusWindow())
        return focus;
    // With no focused window, the first visible one in Qt's list is taken, which need not be the
    // topmost.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

ScreenMetrics ScreenMetrics::forHeight(double visibleHeight)
{
    if (visibleHeight < 900)
        return compactPreset();
    if (visibleHeight < 1150)
        return regularPreset();
    return largePreset();
}

ScreenMetrics ScreenMetrics::current()
{
    // Windows and screens need a QGuiApplication; without one, 900 is not below the first limit
    // and gives Regular.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return forHeight(900);
    QScreen *screen = nullptr;
    if (QWindow *window = frontWindow())
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Available geometry excludes taskbars and docks: 1080 less a 40 bar is 1040, so Regular.
    return forHeight(screen ? screen->availableGeometry().height() : 900);
}

QString rawValue(ScreenMetrics::Size size)
{
    switch (size) {
    case ScreenMetrics::Size::Compact:
        return QStringLiteral("compact");
    case ScreenMetrics::Size::Regular:
        return QStringLiteral("regular");
    case ScreenMetrics::Size::Large:
        return QStringLiteral("large");
    }
    return {};
}

std::optional<ScreenMetrics::Size> screenMetricsSizeFromRaw(const QString &text)
{
    for (const auto size :
         {ScreenMetrics::Size::Compact, ScreenMetrics::Size::Regular, ScreenMetrics::Size::Large}) {
        // Comparing with rawValue() keeps both directions in step; case counts, so "Compact" gives
        // nullopt.
        if (rawValue(size) == text)
            return size;
    }
    return std::nullopt;
}
