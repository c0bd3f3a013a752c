#pragma once
// How the transition overlay covers the screen: Fade darkens it through the
// overlay's alpha; every other pattern draws the overlay opaque and grows
// the covered part, by a fill from an edge or a sweep around a corner, an
// edge's middle or the centre.
#include <cstdint>

namespace LocalApplication {

enum class TransitionType : std::int32_t {
    Fade = 0,
    Horizontal_Right = 1,
    Horizontal_Left = 2,
    Vertical_Top = 3,
    Vertical_Bottom = 4,
    Radial90_TopRight_Clockwise = 5,
    Radial90_TopRight_Counterclockwise = 6,
    Radial90_TopLeft_Clockwise = 7,
    Radial90_TopLeft_Counterclockwise = 8,
    Radial90_BottomRight_Clockwise = 9,
    Radial90_BottomRight_Counterclockwise = 10,
    Radial90_BottomLeft_Clockwise = 11,
    Radial90_BottomLeft_Counterclockwise = 12,
    Radial180_Right_Clockwise = 13,
    Radial180_Right_Counterclockwise = 14,
    Radial180_Left_Clockwise = 15,
    Radial180_Left_Counterclockwise = 16,
    Radial180_Top_Clockwise = 17,
    Radial180_Top_Counterclockwise = 18,
    Radial180_Bottom_Clockwise = 19,
    Radial180_Bottom_Counterclockwise = 20,
    Radial360_Right_Clockwise = 21,
    Radial360_Right_Counterclockwise = 22,
    Radial360_Left_Clockwise = 23,
    Radial360_Left_Counterclockwise = 24,
    Radial360_Top_Clockwise = 25,
    Radial360_Top_Counterclockwise = 26,
    Radial360_Bottom_Clockwise = 27,
    Radial360_Bottom_Counterclockwise = 28,
};

}  // namespace LocalApplication
