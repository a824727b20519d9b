#pragma once

#include <QImage>

// The Digital design's own background picture: a dark LED wall, its dots barely lit, washed
// blue from the left and red from the right, darker toward the corners. Drawn once, at
// 1920 × 1080, and kept for the run; the background aspect-fills it over black like an
// operator's picture.
QImage digitalBackdrop();
