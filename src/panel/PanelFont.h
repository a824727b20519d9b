#pragma once

#include <QFont>
#include <QGuiApplication>

#include <cmath>

// The system font at a size in points of the panel (logical pixels) and a weight.
inline QFont panelFont(double size, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(weight);
    return font;
}
