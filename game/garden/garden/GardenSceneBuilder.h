#pragma once
// The scene "Garden", built in code: the controller tagged "Main", the
// stage camera and scene UI, the present and door buttons, and the stage
// itself (the background with its fields, the two after the expansion
// shown only once the garden is expanded).
#include <cstddef>

namespace LocalApplication {

class GardenSceneBuilder {
public:
    static constexpr const char* kDoorSprite = "home_btn_door";
    static constexpr const char* kPresentSprite = "home_btn_present";
    static constexpr const char* kPresentPictureSprite = "home_present_box";
    static constexpr float kButtonSize = 112.0f;
    static constexpr float kMargin = 24.0f;
    // The plots from this index on belong to the expanded garden.
    static constexpr std::size_t kFirstExpandedField = 2;

    static void Build();
};

}  // namespace LocalApplication
