// The care screen as built: the hole buttons laid along the creature's back in
// its picture, and toggles that show their state by their own pictures.
#include "game/care/PreviewSceneBuilder.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/care/CareFlower.h"
#include "game/care/PreviewSceneWorld.h"

namespace LocalApplication::caretest {
namespace {

// Opens the built care scene and measures it on screen: where the hole buttons stand against the
// creature's picture, and which images its toggles carry. Positions are compared in world corners
// and screen centres, not in layout numbers, so a wrong rotation or a mirrored parent shows up.
// The layout's own coordinates serve only to find which holes are the two ends of the back.
class PreviewSceneBuilderTest : public PreviewSceneWorld {
protected:
    struct Box {
        float left, bottom, right, top;
    };
    // Corner 0 is taken as lower left and corner 2 as upper right. The corners are not sorted, so
    // a turned rectangle gives left above right or bottom above top. The cast needs a component
    // that sits on a RectTransform.
    static Box WorldBox(const engine::Component* c) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

TEST_F(PreviewSceneBuilderTest, HolesStandUprightOnThePicturesBackHeadEndLeft) {
    ASSERT_NE(OpenCare(), nullptr);
    CharacterCare* care = CharacterCare::instance;
    ASSERT_NE(care, nullptr);
    ASSERT_TRUE(care->holesDic && care->charaImage);
    ASSERT_GE(care->positions.Count(), 3);
    const Box picture = WorldBox(care->charaImage.get());

    int headEnd = 0, tailEnd = 0;
    float sumY = 0.0f;
    int shown = 0;
    for (int hole = 0; hole < care->positions.Count(); ++hole) {
        // The layout's y runs along the back, with the head at the smallest value. On screen that
        // axis lies sideways, so the ends found by y are compared by x at the end.
        if (care->positions[hole].y < care->positions[headEnd].y) headEnd = hole;
        if (care->positions[hole].y > care->positions[tailEnd].y) tailEnd = hole;
        CareFlower* button = care->GetHole(hole);
        ASSERT_NE(button, nullptr) << hole;
        const Box box = WorldBox(button);
        EXPECT_LT(box.left, box.right) << "hole " << hole << " is turned";
        EXPECT_LT(box.bottom, box.top) << "hole " << hole << " is turned";
        const engine::Vector2 centre = ScreenCenter(button->gameObject());
        EXPECT_TRUE(centre.x > picture.left && centre.x < picture.right && centre.y > picture.bottom &&
                    centre.y < picture.top)
            << "hole " << hole << " off the picture";
        sumY += centre.y;
        ++shown;
    }
    // The back is the picture's upper part; the head faces left.
    EXPECT_GT(sumY / static_cast<float>(shown), (picture.bottom + picture.top) / 2.0f);
    EXPECT_LT(ScreenCenter(care->GetHole(headEnd)->gameObject()).x, ScreenCenter(care->GetHole(tailEnd)->gameObject()).x);

}

TEST_F(PreviewSceneBuilderTest, ToggleBuilderCheckMarkIsGoneFromEveryCareToggle) {
    ASSERT_NE(OpenCare(), nullptr);
    CharacterCare* care = CharacterCare::instance;
    ASSERT_NE(care, nullptr);
    std::vector<engine::Toggle*> toggles;
    for (const auto& toggle : care->uiToggles) toggles.push_back(toggle.get());
    toggles.push_back(care->selectingToggle.get());
    ASSERT_NE(care->ampouleToggle, nullptr);
    toggles.push_back(care->ampouleToggle->gameObject()->GetComponent<engine::Toggle>());
    // Three from uiToggles plus the selecting and the ampoule toggle. A toggle added to the screen
    // changes this count and so cannot slip past the checks.
    ASSERT_EQ(toggles.size(), 5u);
    for (engine::Toggle* toggle : toggles) {
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->graphic(), nullptr) << toggle->gameObject()->name();
        // Only help marks may stand on a toggle's picture.
        for (engine::Image* image : toggle->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
            if (image->gameObject() == toggle->gameObject()) continue;
            EXPECT_EQ(image->sprite() ? image->sprite()->name() : std::string(), CharacterCare::HelpIcon)
                << toggle->gameObject()->name();
        }
    }
}

}  // namespace
}  // namespace LocalApplication::caretest
