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
// canvas width W.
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

    // The decorated badge, and the widest it may be.
    QRectF badge;
    double maxWidth = 0;
    double cornerRadius = 0;
    double borderWidth = 0;
    double highlightInset = 0;
    double highlightWidth = 0;
    ShadowStyle dropShadow;
    // The glow's radius runs between these two while the badge pulses.
    double glowSmall = 0;
    double glowLarge = 0;
};

// The glowing panel that tells the hall a set, match or encounter point stands, with the name of
// the side holding it. The same in every design, centred on the canvas.
class ProjectorPointAlertBadge final
{
public:
    ProjectorPointAlertBadge(const ProjectorPointAlert &alert, const ProjectorData &data,
                             QSizeF size);

    static QString title(ScorePointAlertKind kind);
    PointAlertBadgeLayout layout() const;

    // Draws at `opacity`, `scale` times its size about its centre, its glow swollen by `glow`
    // (0…1).
    void paint(QPainter &painter, double opacity, double scale, double glow) const;

private:
    ProjectorPointAlert m_alert;
    QString m_name;
    QSizeF m_size;
};
