/*
 * Resolves a design's stored customisation into colours and a background to paint with, and
 * captions its two accent colours. forModel reads the layout first, then the customisation and
 * picture of that same layout, and hands them to the constructor, which turns hex texts into
 * colours and settles the background mode. A theme holds values and no link to the model, so a
 * later change there needs a new theme.
 */
#include "projector/ProjectorTheme.h"

#include "app/HexColor.h"
#include "app/ScoreboardModel.h"

#include <QCoreApplication>

ProjectorTheme::ProjectorTheme(TVLayoutMode layout_, const TVThemeCustomization &customization,
                               const QImage &backgroundImage_)
    : layout(layout_)
    , backgroundMode(customization.backgroundMode)
    , background(colorFromHex(customization.backgroundHex))
    , backgroundImage(backgroundImage_)
    , name(colorFromHex(customization.nameHex))
    , points(colorFromHex(customization.pointsHex))
    , sets(colorFromHex(customization.setsHex))
    , match(colorFromHex(customization.matchHex))
    , accent(colorFromHex(customization.accentHex))
    , accent2(colorFromHex(customization.accent2Hex))
{
    // The check needs both the mode and the picture, so it follows the initialisers.
    if (backgroundMode == ProjectorBackgroundMode::Image && backgroundImage.isNull())
        backgroundMode = ProjectorBackgroundMode::Original;
}

ProjectorTheme ProjectorTheme::forModel(ScoreboardModel &model)
{
    const TVLayoutMode layout = model.tvLayoutMode();
    const TVThemeCustomization customization = model.themeCustomization(layout);
    const QImage picture = customization.backgroundMode == ProjectorBackgroundMode::Image
        ? model.backgroundImage(layout)
        : QImage();
    return ProjectorTheme(layout, customization, picture);
}

QString accentColorLabel(TVLayoutMode layout)
{
    // With no default case, compilers can warn when a new layout lacks a caption; a value outside
    // the enumerators gets an empty text.
    switch (layout) {
    case TVLayoutMode::Preset1:
        // The context and the source text together form the key of a translation, so rewording
        // either one loses its translations.
        return QCoreApplication::translate("ProjectorTheme", "Color de las bandas");
    case TVLayoutMode::Preset2:
        return QCoreApplication::translate("ProjectorTheme", "Marco izquierdo");
    case TVLayoutMode::Preset3:
        return QCoreApplication::translate("ProjectorTheme", "Neón izquierdo");
    case TVLayoutMode::Preset4:
        return QCoreApplication::translate("ProjectorTheme", "Marco y franja");
    }
    return {};
}

QString accent2ColorLabel(TVLayoutMode layout)
{
    switch (layout) {
    case TVLayoutMode::Preset1:
        return QCoreApplication::translate("ProjectorTheme", "Inicio de las bandas");
    case TVLayoutMode::Preset2:
        return QCoreApplication::translate("ProjectorTheme", "Marco derecho");
    case TVLayoutMode::Preset3:
        return QCoreApplication::translate("ProjectorTheme", "Neón derecho");
    case TVLayoutMode::Preset4:
        return QCoreApplication::translate("ProjectorTheme", "Degradado del fondo");
    }
    return {};
}
