#pragma once

#include "app/ModelTypes.h"
#include "projector/ProjectorTypes.h"

#include <QColor>
#include <QImage>
#include <QString>

class ScoreboardModel;

// The colours and background a match design draws with, resolved from its customisation.
struct ProjectorTheme
{
    TVLayoutMode layout = TVLayoutMode::Preset1;
    // The background actually drawn: "image" without a picture falls back to the design's own.
    ProjectorBackgroundMode backgroundMode = ProjectorBackgroundMode::Original;
    QColor background;
    // Null unless the operator's picture for this design was loaded.
    QImage backgroundImage;
    QColor name;
    QColor points;
    QColor sets;
    QColor match;
    QColor accent;
    QColor accent2;

    ProjectorTheme() = default;
    ProjectorTheme(TVLayoutMode layout, const TVThemeCustomization &customization,
                   const QImage &backgroundImage = {});

    // The theme of the model's chosen design: its stored colours or the built-in ones, and its
    // picture, looked up only when the design asks for one.
    static ProjectorTheme forModel(ScoreboardModel &model);

    bool operator==(const ProjectorTheme &) const = default;
};

// The captions under which the design settings offer a design's two accent colours.
QString accentColorLabel(TVLayoutMode layout);
QString accent2ColorLabel(TVLayoutMode layout);
