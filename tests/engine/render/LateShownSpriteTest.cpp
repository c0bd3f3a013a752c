#include <gtest/gtest.h>

#include <memory>

#include "SoftwareScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

const Color32 kRed{255, 0, 0, 255}, kBack{0, 0, 0, 255};

// How the sprite is hidden at the first drawn frame and shown later:
// its object switched off after the renderer was added, switched off
// before (the renderer then wakes only when shown), or drawn clear.
enum class Show { Activate, ActivateUnwoken, Alpha };

struct LateShownCase {
    const char* name;
    bool grouped;  // under a parent with a SortingGroup
    bool tilted;   // that parent turned and scaled like a stage figure
    Show show;
};

// 100 x 100 screen, camera of size 5 at z = -10 looking along +z.
class LateShownSpriteTest : public ::testsupport::HeadlessWorld,
                            public ::testing::WithParamInterface<LateShownCase> {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        screen = std::make_unique<test::SoftwareScreen>(100, 100);
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::black());
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        screen.reset();
    }
    Color32 Centre() const { return screen->Pixel(50, 50); }

    std::unique_ptr<test::SoftwareScreen> screen;
    Camera* camera = nullptr;
};

TEST_P(LateShownSpriteTest, SpriteShownAfterTheFirstFrameIsDrawnOnTheNext) {
    const LateShownCase& c = GetParam();
    Transform* parent = nullptr;
    if (c.grouped || c.tilted) {
        GameObject* figure = GameObject::Create("Figure");
        if (c.grouped) figure->AddComponent<SortingGroup>();
        if (c.tilted) {
            figure->transform()->SetLocalScale(Vector3::one() * 0.01f);
            figure->transform()->SetLocalRotation(Quaternion::Euler(30.0f, 0.0f, 0.0f));
        }
        parent = figure->transform();
    }
    // A mark object holding the sprite one level down, as on a creature.
    GameObject* mark = GameObject::Create("Mark", parent);
    if (c.tilted) mark->transform()->SetLocalScale(Vector3(100.0f, 100.0f, 1.0f));
    if (c.show == Show::ActivateUnwoken) mark->SetActive(false);
    GameObject* icon = GameObject::Create("Icon", mark->transform());
    icon->transform()->SetLocalScale(Vector3(4.0f, 4.0f, 1.0f));
    auto* sprite = icon->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Texture2D::whiteTexture(), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4.0f));
    sprite->SetSortingOrder(100);
    if (c.show == Show::Alpha) {
        sprite->SetColor(Color(1, 0, 0, 0));
    } else {
        mark->SetActive(false);
        sprite->SetColor(kRed);
    }

    // The figure is drawn once off to the side, then walks into view and
    // turns round while the sprite is hidden.
    if (parent) parent->SetLocalPosition(Vector3(30.0f, 0.0f, 1.0f));
    Frames();
    if (parent) parent->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
    Frames();
    ASSERT_EQ(Centre(), kBack);
    if (parent) parent->SetLocalScale(Vector3::Scale(parent->localScale(), Vector3(-1.0f, 1.0f, -1.0f)));
    Frames();

    if (c.show == Show::Alpha) {
        sprite->SetColor(kRed);
    } else {
        mark->SetActive(true);
    }
    Frames();
    EXPECT_EQ(Centre(), kRed);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateShownSpriteTest,
                         ::testing::Values(LateShownCase{"Plain", false, false, Show::Activate},
                                           LateShownCase{"Grouped", true, false, Show::Activate},
                                           LateShownCase{"GroupedTilted", true, true, Show::Activate},
                                           LateShownCase{"GroupedTiltedUnwoken", true, true, Show::ActivateUnwoken},
                                           LateShownCase{"TiltedAlpha", true, true, Show::Alpha},
                                           LateShownCase{"PlainAlpha", false, false, Show::Alpha}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
