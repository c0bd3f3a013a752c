/*
 * Checks that a SafeAreaResize turns the device's safe area, given in pixels, into anchors that
 * are fractions of a 1080 x 1920 screen, and that Util::GetSafeArea finds the component under the
 * main canvas. The component reads the area when it is enabled, so a test sets the area before it
 * makes the root, or switches the object off and on to have it read again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::RenderDevice;
using engine::Vector2;

class SafeAreaResizeTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        RenderDevice::SetScreenSize(1080, 1920);
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        // The area belongs to the device, not to the world, so it is cleared here or the next test
        // would start with it.
        RenderDevice::SetSafeArea(std::nullopt);
    }

    // Adding the component to an active object enables it at once, so an area meant for it must be
    // set before this call.
    static SafeAreaResize* MakeRoot(GameObject** object) {
        *object = GameObject::Create<RectTransform>("SafeArea");
        return (*object)->AddComponent<SafeAreaResize>();
    }
};

TEST_F(SafeAreaResizeTest, AnchorsFollowTheSafeAreaCapturedAtEnable) {
    struct Case {
        std::optional<Rect> area;
        Vector2 min, max;
        bool space;
    };
    // The upper anchor is the area's far edge over the screen size. In the last row 40 + 1000 =
    // 1040, which leaves 40 px free on either side.
    const Case cases[] = {
        {std::nullopt, {0, 0}, {1, 1}, false},                              // no cut-outs
        {Rect(0, 0, 1080, 1890), {0, 0}, {1, 1890.0f / 1920.0f}, true},     // 30 px notch at the top
        {Rect(40, 0, 1000, 1920), {40.0f / 1080.0f, 0}, {1040.0f / 1080.0f, 1}, true},
    };
    for (const Case& c : cases) {
        RenderDevice::SetSafeArea(c.area);
        GameObject* object = nullptr;
        SafeAreaResize* fit = MakeRoot(&object);
        auto* rect = static_cast<RectTransform*>(object->transform());
        EXPECT_FLOAT_EQ(rect->anchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(rect->anchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(rect->anchorMax().y, c.max.y);
        EXPECT_EQ(fit->ExistsSafeAreaSpace(), c.space);
    }
}

TEST_F(SafeAreaResizeTest, ALaterChangeIsSeenOnlyAfterTheNextEnable) {
    GameObject* object = nullptr;
    SafeAreaResize* fit = MakeRoot(&object);
    RenderDevice::SetSafeArea(Rect(0, 0, 1080, 1800));
    EXPECT_FALSE(fit->ExistsSafeAreaSpace());
    // Switching off and on is a new enable, which picks up the 1800 px height set after the root
    // was made.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(fit->ExistsSafeAreaSpace());
    EXPECT_FLOAT_EQ(fit->safeArea.height, 1800.0f);
}

TEST_F(SafeAreaResizeTest, ScaledSafeAreaIsInTheObjectsOwnUnits) {
    RenderDevice::SetSafeArea(Rect(10, 20, 1000, 1800));
    GameObject* object = nullptr;
    SafeAreaResize* fit = MakeRoot(&object);
    // The scale is set after the area was captured and still counts: position and size are both
    // divided by 2, so 10, 20, 1000, 1800 become 5, 10, 500, 900.
    object->transform()->SetLocalScale({2, 2, 1});
    const Rect scaled = fit->scaledSafeArea();
    EXPECT_FLOAT_EQ(scaled.x, 5.0f);
    EXPECT_FLOAT_EQ(scaled.y, 10.0f);
    EXPECT_FLOAT_EQ(scaled.width, 500.0f);
    EXPECT_FLOAT_EQ(scaled.height, 900.0f);
}

TEST_F(SafeAreaResizeTest, GetSafeAreaFindsTheMainCanvasRootAndCreatesNothing) {
    EXPECT_EQ(Util::GetSafeArea(), nullptr);
    // The failed search above must not have made a canvas as a side effect.
    EXPECT_EQ(GameObject::FindWithTag("MainCanvas"), nullptr);

    GameObject* canvas = GameObject::Create<RectTransform>("MainCanvas");
    canvas->SetTag("MainCanvas");
    GameObject* root = GameObject::Create<RectTransform>("SafeArea", canvas->transform());
    SafeAreaResize* fit = root->AddComponent<SafeAreaResize>();
    EXPECT_EQ(Util::GetSafeArea(), fit);
}

}  // namespace
}  // namespace LocalApplication
