#pragma once

#include "panel/PanelPalette.h"

// The tints of the home screen's cards and of the output cards that the panel palette has no
// entry for, in the same dark / light pairs. Fills carry white text, so they stay dark enough
// to read from the back of a hall; the text tints are for text on the cards' own background.
struct HomePalette final
{
    HomePalette() = delete;

    static constexpr PanelColor orange {0xFF9F0A, 0xF28C00};
    static constexpr PanelColor blue = PanelPalette::blue;
    static constexpr PanelColor green {0x30D158, 0x28B14C};

    static constexpr PanelColor greenFill {0x248A3D, 0x248A3D};
    static constexpr PanelColor redFill = PanelPalette::destructiveButton;
    static constexpr PanelColor blueFill = PanelPalette::primaryButton;
    static constexpr PanelColor onFill = PanelColor::fixed(0xFFFFFF);

    static constexpr PanelColor greenText {0x32D74B, 0x1E8E3E};
    static constexpr PanelColor redText = PanelPalette::redCardText;

    // The raised segment of a segmented picker.
    static constexpr PanelColor selectedSegment {0x636366, 0xFFFFFF};
};
