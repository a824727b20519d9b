#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// The program's one table of symbols, looked up by the names the views use ("gearshape",
// "checkmark.circle.fill", "person.2"...). Most are icons bundled from Bootstrap Icons (MIT,
// ":/symbols/"), the few that set lacks are drawn here. Every symbol is a single-colour shape:
// the caller gives the colour. An unknown name draws nothing (and says so in the debug log).
// GUI thread only.
class Symbols final
{
public:
    Symbols() = delete;

    static bool has(const QString &name);
    // Every name of the table, in a stable order.
    static QStringList names();

    // Draws the symbol fitted and centred in `box`, in `color`, sharp at the painter's
    // device pixel ratio.
    static void paint(QPainter &painter, const QString &name, const QRectF &box,
                      const QColor &color);
    // The symbol in `color` on a transparent image of `size` logical pixels; a null image for
    // an unknown name.
    static QImage image(const QString &name, QSize size, const QColor &color,
                        qreal devicePixelRatio = 1.0);
    // An icon for buttons and menus that renders sharp at any size; disabled it fades. A null
    // icon for an unknown name.
    static QIcon icon(const QString &name, const QColor &color);
};
