/*
 * Builds the projector's fonts in logical pixels, where one point is one pixel at 72 dots per
 * inch, and resizes them for real devices. The three font builders meet in makeFont(), which
 * registers the bundled faces before it names a family, so callers need no setup call. Condensed
 * text passes through two mappings, from the design weight to a face and from that face to a Qt
 * weight; system text goes straight to a Qt weight. forDevice() is the last step, applied once to
 * a font that still has its logical size.
 */
#include "projector/ProjectorFonts.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QStringList>

namespace {

const QString condensedFamily = QStringLiteral("Roboto Condensed");
const QString systemFamily = QStringLiteral("Roboto");
const QString segmentFamily = QStringLiteral("DSEG7 Classic");

// Logical pixels are points at 72 dots per inch.
constexpr double logicalDpi = 72.0;

QFont::Weight condensedQtWeight(CondensedFace face)
{
    switch (face) {
    case CondensedFace::Medium:
        return QFont::Medium;
    // These three share QFont::Bold, so choosing between them changes the CondensedFace value but
    // not the font that condensedFont() returns.
    case CondensedFace::Heavy:
    case CondensedFace::DemiBold:
    case CondensedFace::Bold:
        break;
    }
    return QFont::Bold;
}

// The shipped Roboto faces are Regular, Bold and Black; the database picks the nearest.
QFont::Weight systemQtWeight(FontWeight weight)
{
    switch (weight) {
    case FontWeight::UltraLight:
        return QFont::ExtraLight;
    case FontWeight::Thin:
        return QFont::Thin;
    case FontWeight::Light:
        return QFont::Light;
    case FontWeight::Regular:
        return QFont::Normal;
    case FontWeight::Medium:
        return QFont::Medium;
    case FontWeight::Semibold:
        return QFont::DemiBold;
    case FontWeight::Bold:
        return QFont::Bold;
    case FontWeight::Heavy:
    case FontWeight::Black:
        break;
    }
    return QFont::Black;
}

QFont makeFont(const QString &family, double size, QFont::Weight weight)
{
    ProjectorFonts::registerFonts();
    QFont font(family);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    font.setWeight(weight);
    // Qt refuses a point size of zero or less and would leave the font at its default size, so
    // such a size becomes 1.
    font.setPointSizeF(size > 0 ? size : 1);
    return font;
}

} // namespace

namespace ProjectorFonts {

void registerFonts()
{
    // The static's initialiser runs once, on the first call, so makeFont() can call this for each
    // font at little cost.
    static const bool registered = [] {
        static const char *const files[]
            = {":/fonts/RobotoCondensed-Medium.ttf",   ":/fonts/RobotoCondensed-Bold.ttf",
               ":/fonts/RobotoTTF/Roboto-Regular.ttf", ":/fonts/RobotoTTF/Roboto-Bold.ttf",
               ":/fonts/RobotoTTF/Roboto-Black.ttf",   ":/fonts/DSEG7Classic-Bold.ttf"};
        bool all = true;
        // The load stands before the && so that a face that fails does not keep the later ones
        // from being tried.
        for (const char *file : files)
            all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
        return all;
    }();
    Q_UNUSED(registered);
}

CondensedFace condensedFace(FontWeight weight)
{
    switch (weight) {
    case FontWeight::Heavy:
    case FontWeight::Black:
        return CondensedFace::Heavy;
    case FontWeight::Semibold:
        return CondensedFace::DemiBold;
    case FontWeight::Medium:
    case FontWeight::Regular:
        return CondensedFace::Medium;
    case FontWeight::UltraLight:
    case FontWeight::Thin:
    case FontWeight::Light:
    case FontWeight::Bold:
        break;
    }
    return CondensedFace::Bold;
}

QFont condensedFont(double size, FontWeight weight)
{
    return makeFont(condensedFamily, size, condensedQtWeight(condensedFace(weight)));
}

QFont systemFont(double size, FontWeight weight)
{
    return makeFont(systemFamily, size, systemQtWeight(weight));
}

QFont segmentFont(double size)
{
    return makeFont(segmentFamily, size, QFont::Bold);
}

double logicalSize(const QFont &font)
{
    return font.pointSizeF();
}

QFont forDevice(const QFont &font, const QPaintDevice *device)
{
    const int dpi = device ? device->logicalDpiY() : 0;
    // A null device or one without a usable resolution gets the font unchanged, as does one
    // already at 72 dpi.
    if (dpi <= 0 || qFuzzyCompare(double(dpi), logicalDpi))
        return font;
    QFont sized = font;
    // At 96 dpi a logical size of 20 becomes 15 points, which that device draws 20 pixels high. A
    // second pass would shrink it again, to 11.25.
    sized.setPointSizeF(font.pointSizeF() * logicalDpi / dpi);
    return sized;
}

} // namespace ProjectorFonts
