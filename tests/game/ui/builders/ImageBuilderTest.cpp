/*
 * Drives image and raw image builders through Show in a live scene and checks the objects they
 * leave behind. A builder collects settings first; a sprite or texture is either resolved at
 * construction or, when lazy, only inside Show, and that moment decides whether a size fit happens
 * in the setter or later. Show then turns the settings into components, so most checks compare the
 * builder's fields before the call with the component's state after it. The tap test also needs
 * its canvases updated between building a window and touching it.
 */
#include "game/ui/builders/ImageBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "BuilderScene.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/builders/RawImageBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Image;
using engine::Vector2;
using engine::Vector4;

// The sprite covers its whole texture, so its rect equals w by h and the fit tests can reason in
// those numbers. The default border is zero on all sides, which makes a plain sprite; a non-zero
// border makes one that can be sliced.
std::shared_ptr<engine::Sprite> Picture(float w, float h, Vector4 border = {}) {
    auto texture = std::make_shared<engine::Texture2D>(static_cast<int>(w), static_cast<int>(h));
    return engine::Sprite::Create(texture, engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100.0f, border);
}

// The cast is unchecked, so the object must carry a RectTransform, as UI objects do. The result
// equals the real size only when the anchors are not stretched.
Vector2 SizeOf(const engine::GameObject* go) {
    return static_cast<const engine::RectTransform*>(go->transform())->sizeDelta();
}

class ImageBuilderTest : public BuilderScene {};

TEST_F(ImageBuilderTest, SizeBySpriteFitsTheSpriteIntoTheBoxBothWays) {
    struct Case {
        Vector2 sprite;
        Vector2 box;
        Vector2 expected;
    };
    // The scale is the smaller of box/sprite per axis. 200x50 in 100x100 gives min(0.5, 2) = 0.5,
    // so 100x25; 20x10 gives min(5, 10) = 5, so 100x50; 30x60 in 90x60 gives min(3, 1) = 1 and
    // stays as it is.
    const Case cases[] = {
        {{200, 50}, {100, 100}, {100, 25}},  // shrinks
        {{20, 10}, {100, 100}, {100, 50}},   // grows
        {{30, 60}, {90, 60}, {30, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite.x << "x" << c.sprite.y);
        ImageBuilder b(Picture(c.sprite.x, c.sprite.y), false);
        b.SetSizeBySprite(c.box);
        EXPECT_VEC2_EQ(b.size, c.expected);
    }
    // With no sprite there is no aspect ratio to keep, so the box itself becomes the size.
    ImageBuilder none{ImageBuilder::Template()};
    none.SetSizeBySprite(70, 30);
    EXPECT_VEC2_EQ(none.size, Vector2(70, 30));
    ImageBuilder native(Picture(64, 32), false);
    native.SetSizeBySprite();
    EXPECT_VEC2_EQ(native.size, Vector2(64, 32));
}

TEST_F(ImageBuilderTest, ALazyNameIsLookedUpAtShow) {
    // Fetched only to learn the expected pixel size. The assertion comes first because the next
    // line dereferences the sprite.
    const auto knob = ResourceManager::GetSprite(ImageId::tumami);
    ASSERT_NE(knob, nullptr);
    const Vector2 pixels(knob->rect().width, knob->rect().height);

    ImageBuilder native(ImageId::tumami, true);
    // The second constructor argument defers the lookup, so the size request below is made while
    // no sprite is known and has to be remembered until Show.
    EXPECT_EQ(native.sprite, nullptr);
    native.SetSizeBySprite();
    engine::GameObject* shown = native.Show();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Image>()->sprite()->name(), ImageId::tumami);
    EXPECT_VEC2_EQ(SizeOf(shown), pixels);

    // A box needs the sprite for its fit, so a lazy one keeps the box.
    ImageBuilder boxed(ImageId::tumami, true);
    boxed.SetSizeBySprite(300, 20);
    EXPECT_VEC2_EQ(SizeOf(boxed.Show()), Vector2(300, 20));

    // A name no atlas has leaves the template's picture and size.
    ImageBuilder missing("no_such_sprite", true);
    missing.SetSizeBySprite();
    engine::GameObject* plain = missing.Show();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_VEC2_EQ(SizeOf(plain), Vector2(100, 100));
}

TEST_F(ImageBuilderTest, ABorderedSpriteIsDrawnSlicedAndFillsOnlyWhenFilled) {
    struct Case {
        const char* what;
        Image::Type asked;
        Vector4 border;
        Image::Type drawn;
        bool takesFill;
    };
    // A border turns only Simple into Sliced. Filled and Tiled keep the requested type even with a
    // border, and the fill settings reach the image only for Filled.
    const Case cases[] = {
        {"simple bordered", Image::Type::Simple, {8, 8, 8, 8}, Image::Type::Sliced, false},
        {"simple plain", Image::Type::Simple, {}, Image::Type::Simple, false},
        {"filled bordered", Image::Type::Filled, {8, 8, 8, 8}, Image::Type::Filled, true},
        {"filled plain", Image::Type::Filled, {}, Image::Type::Filled, true},
        {"tiled bordered", Image::Type::Tiled, {8, 8, 8, 8}, Image::Type::Tiled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageBuilder b(Picture(32, 32, c.border), false);
        b.SetImageType(c.asked);
        b.fillMethod = Image::FillMethod::Vertical;
        // Vertical and Top must differ from what the template's image already has, otherwise the
        // rows that expect no fill settings could not tell applied from ignored.
        b.fillOrigin = static_cast<int>(Image::OriginVertical::Top);
        b.fillClockWise = true;
        b.DisableCenter(true);
        Image* image = b.Show<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type(), c.drawn);
        // Show writes the resolved type back into the builder, so after showing a bordered Simple
        // image the builder itself says Sliced.
        EXPECT_EQ(b.imageType, c.drawn);
        // The border rows use the same width on all four sides, so x stands for the whole border.
        // DisableCenter(true) was asked for in each row but takes effect only where a border
        // exists; a plain sprite keeps its centre.
        const bool bordered = c.border.x > 0;
        EXPECT_EQ(image->fillCenter(), !bordered);
        EXPECT_EQ(image->fillMethod() == Image::FillMethod::Vertical, c.takesFill);
        EXPECT_EQ(image->fillOrigin() == static_cast<int>(Image::OriginVertical::Top), c.takesFill);
    }
    // The fill setters pick the method by the kind of origin.
    ImageBuilder radial;
    radial.SetFillMethod(Image::Origin180::Left, true);
    EXPECT_EQ(radial.imageType, Image::Type::Filled);
    EXPECT_EQ(radial.fillMethod, Image::FillMethod::Radial180);
    EXPECT_EQ(radial.fillOrigin, static_cast<int>(Image::Origin180::Left));
    EXPECT_TRUE(radial.fillClockWise);
}

TEST_F(ImageBuilderTest, OnlyASpriteWithLanguageVersionsGetsALocalizer) {
    // Whether language versions exist is already known after construction, before anything is
    // shown.
    ImageBuilder both(ImageId::taptostart, false);
    EXPECT_TRUE(both.localizable);
    ASSERT_NE(both.Show(), nullptr);
    auto* localizer = both.go->GetComponent<ImageLocalizer>();
    ASSERT_NE(localizer, nullptr);
    EXPECT_EQ(localizer->image(), both.go->GetComponent<Image>());

    ImageBuilder single(ImageId::toggle_box, false);
    EXPECT_FALSE(single.localizable);
    // Rules out a failed lookup: the localizer must be absent because the sprite has no language
    // versions, not because there is no sprite.
    ASSERT_NE(single.sprite, nullptr);
    ASSERT_NE(single.Show(), nullptr);
    EXPECT_EQ(single.go->GetComponent<ImageLocalizer>(), nullptr);
}

TEST_F(ImageBuilderTest, AnImageWithAnEventTriggerKeepsItsTapFromTheParentButton) {
    int clicks = 0;
    ImageBuilder panel;
    panel.SetSizeByParent();
    engine::GameObject* back = panel.Show();
    ASSERT_NE(back, nullptr);
    back->AddComponent<engine::Button>()->onClick().Add([&clicks] { ++clicks; });

    // Builds a 200x200 child of the panel in which only the trigger flag varies. The builder dies
    // when the lambda returns, while the object it made stays in the scene under the panel.
    auto window = [&](bool trigger) {
        ImageBuilder b;
        b.SetParent(back);
        b.SetSize(200, 200);
        b.SetEventTrigger(trigger);
        return b.Show();
    };
    engine::GameObject* open = window(false);
    // Brings the new window's rectangle up to date before the tap is aimed at it and hit-tested.
    engine::Canvas::ForceUpdateCanvases();
    Tap(open);
    // The window has no click handler of its own, so the tap climbs to the button on the panel.
    EXPECT_EQ(clicks, 1);
    engine::Object::Destroy(open);

    engine::GameObject* shielded = window(true);
    engine::Canvas::ForceUpdateCanvases();
    Tap(shielded);
    // Still 1: the window with the trigger consumed the tap before it could climb to the panel.
    EXPECT_EQ(clicks, 1);
    // The tap is held by a Selectable on the window itself. Its transition is None, so being
    // pressed does not change the picture.
    ASSERT_NE(shielded->GetComponent<engine::Selectable>(), nullptr);
    EXPECT_EQ(shielded->GetComponent<engine::Selectable>()->transition(), engine::Selectable::Transition::None);

    // A window that ignores touches lets the tap reach the panel.
    engine::Object::Destroy(shielded);
    pointers->Idle();
    ImageBuilder ghost;
    ghost.SetParent(back);
    ghost.NonRaycastTarget(true);
    engine::GameObject* passed = ghost.Show();
    EXPECT_FALSE(passed->GetComponent<Image>()->raycastTarget());
    Tap(passed);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ImageBuilderTest, ALazyRawImageTakesTheLoadedTexturesSizeOrTheBox) {
    const std::filesystem::path png = folder_ / "photo.png";
    {
        engine::Texture2D picture(40, 20);
        const std::vector<std::uint8_t> bytes = picture.EncodeToPNG();
        ASSERT_FALSE(bytes.empty());
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before a builder tries to load it.
        std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
    }
    struct Case {
        const char* what;
        std::string path;
        Vector2 box;
        Vector2 expected;
    };
    // A box height of 0 asks for the texture's own size, here 40x20. With 100x100 the scale is
    // min(2.5, 5) = 2.5, giving 100x50. When loading fails there is nothing to fit, so a full box
    // is used as it is and an own-size request leaves the template's 100x100.
    const Case cases[] = {
        {"no height: its own size", png.string(), {300, 0}, {40, 20}},
        {"into a box", png.string(), {100, 100}, {100, 50}},
        {"missing file, own size: the template's", (folder_ / "none.png").string(), {300, 0}, {100, 100}},
        {"missing file, a box: the box", (folder_ / "none.png").string(), {80, 60}, {80, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawImageBuilder b(c.path, true, {});
        b.SetSizeByTexture(c.box);
        engine::GameObject* made = b.Show();
        ASSERT_NE(made, nullptr);
        EXPECT_VEC2_EQ(SizeOf(made), c.expected);
        // Show uses up the pending path whether or not the file could be loaded.
        EXPECT_FALSE(b.texturePath.has_value());
    }
    // Loaded at once, the fit happens at the setter.
    RawImageBuilder now(png.string(), {});
    ASSERT_NE(now.texture, nullptr);
    now.SetSizeByTexture(10, 10);
    // 40x20 into 10x10 scales by min(0.25, 0.5) = 0.25, and the result is in the builder's size
    // before Show runs.
    EXPECT_VEC2_EQ(now.size, Vector2(10, 5));
    now.NonRaycastTarget(true);
    auto* raw = now.Show<engine::RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->texture(), now.texture);
    EXPECT_FALSE(raw->raycastTarget());
}

}  // namespace
}  // namespace LocalApplication::builder_test
