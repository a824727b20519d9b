#pragma once

#include <QFont>

class QPaintDevice;

// The typefaces of the projector designs, compiled into the program so the hall's computer
// needs none installed. Sizes are logical pixels: a font from here is turned into the painter's
// device resolution with forDevice() before it draws or measures.

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

// The condensed faces the designs ask for by weight. The program ships Roboto Condensed, whose
// heaviest face is Bold: Heavy and DemiBold are drawn in it (the nearest heavier-or-equal face,
// as CSS picks one), Medium in its Medium face.
enum class CondensedFace { Heavy, DemiBold, Medium, Bold };

namespace ProjectorFonts {

// Registers the bundled faces with the font database; later calls do nothing.
void registerFonts();

CondensedFace condensedFace(FontWeight weight);

// Roboto Condensed at `size` in the face `weight` asks for.
QFont condensedFont(double size, FontWeight weight);
// Roboto, the designs' "system font", whose digits all share one advance.
QFont systemFont(double size, FontWeight weight);
// DSEG7 Classic Bold at `size`: the digits of an electronic scoreboard, whose 8 lights every
// segment, so an unlit "88" under a score covers all a score can light.
QFont segmentFont(double size);

// The logical size a font from this module was made with.
double logicalSize(const QFont &font);
// The same font sized for `device`, so `logicalSize` logical pixels come out on it whatever its
// resolution.
QFont forDevice(const QFont &font, const QPaintDevice *device);

} // namespace ProjectorFonts
