#pragma once

#include "projector/FitText.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorSymbols.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// Where the point-alert badge puts its pieces, and how they look. Lengths are fractions of the
// canvas width W (times the placement's scale, when a design shrinks the badge to fit).
struct PointAlertBadgeLayout
{
    // The first version keeps the name at full size; the second lets it shrink, then cuts it.
    enum class Version { First, Second };

    QString title;
    std::optional<ProjectorSymbol> symbol;
    QPointF symbolOrigin;
    TextStyle titleStyle;
    QRectF titleRect;
    QRectF divider;
    QString subtitle;
    Version version = Version::First;
    FittedText subtitleFit;
    QColor subtitleColor;
    QRectF subtitleRect;

    // The decorated badge as placed, the widest it may be, and the narrowest (its title row
    // whole, the name shrunk or cut).
    QRectF badge;
    double maxWidth = 0;
    double minWidth = 0;
    double cornerRadius = 0;
    double borderWidth = 0;
    double highlightInset = 0;
    double highlightWidth = 0;
    ShadowStyle dropShadow;
    // The glow's radius runs between these two while the badge pulses.
    double glowSmall = 0;
    double glowLarge = 0;
};

// Where the badge stands: its centre, how far it is shrunk (never grown) to fit there, and the
// width its place offers (none: the canvas's whole width).
struct PointAlertPlacement
{
    QPointF centre;
    double scale = 1;
    double room = 0;

    bool operator==(const PointAlertPlacement &) const = default;
};

// The glowing panel that tells the hall a set, match or encounter point stands, with the name of
// the side holding it. The same in every design; each design gives it its place (the canvas's
// centre when none is given).
class ProjectorPointAlertBadge final
{
public:
    ProjectorPointAlertBadge(const ProjectorPointAlert &alert, const ProjectorData &data,
                             QSizeF size, std::optional<PointAlertPlacement> placement = {});

    static QString title(ScorePointAlertKind kind);
    PointAlertBadgeLayout layout() const;

    // Draws at `opacity`, `scale` times its size about its centre, its glow swollen by `glow`
    // (0…1).
    void paint(QPainter &painter, double opacity, double scale, double glow) const;
    // All the badge can touch on the canvas at full opacity: the shown badge with its glow at
    // the largest and its drop shadow.
    QRectF reach() const;

private:
    ProjectorPointAlert m_alert;
    QString m_name;
    QSizeF m_size;
    PointAlertPlacement m_placement;
};
