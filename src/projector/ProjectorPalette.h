#pragma once

#include <QColor>

// The fixed colours of the projector's overlays and side parts, the same in every design and in
// light or dark appearance. Each is made once from its hex text.
namespace ProjectorPalette {

QColor timeoutAmber(); // #FBBF24: the timeout title, border, bar and used-timeout chip
QColor timeoutChipLetter(); // #1A1203
QColor panelNavy(); // the timeout panel, at 94 %
QColor badgeCyan(); // #5EF2E4
QColor badgePale(); // #D3FBF7
QColor badgeTop(); // #13204A at 94 %
QColor badgeBottom(); // #070C22 at 90 %
QColor yellowCard(); // #FACC15
QColor redCard(); // #EF4444

// The colour at `opacity` (0…1) of its own.
QColor withOpacity(QColor color, double opacity);

} // namespace ProjectorPalette
