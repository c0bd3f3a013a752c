// The UI builders' templates carry the structure the builders rely on.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BuiltBundlesFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Font.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UiColors.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/InputText.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication {
namespace {

using engine::GameObject;
using engine::Image;

// Adds nothing to the bundle fixture; it gives these tests a suite name of their own.
class UiTemplatesTest : public testing_support::BuiltBundlesTest {};

// Reads a sprite name for string comparisons. A null image and an image without a sprite are both
// caught before any dereference, so a caller can pass the result of a failed cast directly and get
// a failed comparison instead of a crash.
const char* SpriteName(const Image* image) {
    return image && image->sprite() ? image->sprite()->name().c_str() : "";
}

TEST_F(UiTemplatesTest, TheMainCanvasHasARayCasterAndAStretchedDefaultRootInItsSafeArea) {
    GameObject* canvas = Util::GetMainCanvasObject(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);
    engine::Transform* safeArea = Util::GetSafeArea()->transform();
    // The count is asserted first because the next line takes child 0 without a check.
    ASSERT_EQ(safeArea->childCount(), 1);
    auto* root = static_cast<engine::RectTransform*>(safeArea->GetChild(0));
    EXPECT_EQ(root->gameObject()->name(), "UiRoot");
    // Anchors at opposite corners with a zero size delta make the root exactly as large as its
    // parent. In a parent 750 wide, the width is 750 * (1 - 0) + 0 = 750.
    EXPECT_EQ(root->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(root->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(root->sizeDelta(), engine::Vector2(0, 0));
    // The resizing component sits on the parent, and the root follows through its anchors, so it
    // must not carry one as well.
    EXPECT_EQ(root->gameObject()->GetComponent<SafeAreaResize>(), nullptr);
}

// Runs a table of template names, each with a check of the parts its builder reaches for.
// Properties common to all the templates are tested once in the loop at the end, so a new template
// needs only a row here.
TEST_F(UiTemplatesTest, EachBuilderTemplateHasWhatItsBuilderUses) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> check;
    };
    const Case cases[] = {
        {PrefabId::EmptyUi, [](GameObject* go) { EXPECT_EQ(go->GetComponent<engine::Behaviour>(), nullptr); }},
        {PrefabId::DefaultImage, [](GameObject* go) { EXPECT_NE(go->GetComponent<Image>(), nullptr); }},
        {PrefabId::DefaultRawImage, [](GameObject* go) { EXPECT_NE(go->GetComponent<engine::RawImage>(), nullptr); }},
        {PrefabId::DefaultText,
         [](GameObject* go) {
             // The lookup goes through the base type and the cast then tells which kind of text
             // was found. The row for non-localizable text uses the same lookup and expects the
             // cast to fail.
             auto* text = dynamic_cast<LocalizationText*>(go->GetComponent<engine::Text>());
             ASSERT_NE(text, nullptr);
             EXPECT_EQ(text->font(), engine::Font::gameFont());
             EXPECT_EQ(text->color(), UiColors::textColor);
         }},
        {PrefabId::DefaultNonLocalizableText,
         [](GameObject* go) {
             auto* text = go->GetComponent<engine::Text>();
             ASSERT_NE(text, nullptr);
             EXPECT_EQ(dynamic_cast<LocalizationText*>(text), nullptr);
             EXPECT_EQ(text->color(), UiColors::textColor);
         }},
        {PrefabId::DefaultButton,
         [](GameObject* go) {
             auto* button = go->GetComponent<PressButton>();
             ASSERT_NE(button, nullptr);
             // The button must refer to the image on its own object, not to one on a child.
             EXPECT_EQ(button->image(), go->GetComponent<Image>());
         }},
        {PrefabId::DefaultToggle,
         [](GameObject* go) {
             auto* toggle = go->GetComponent<engine::Toggle>();
             ASSERT_NE(toggle, nullptr);
             EXPECT_STREQ(SpriteName(toggle->image()), ImageId::toggle_box);
             // The toggle exposes its check mark as a more general graphic type, hence the cast.
             // If it is not an Image, the helper receives null and the comparison fails.
             EXPECT_STREQ(SpriteName(dynamic_cast<Image*>(toggle->graphic())), ImageId::toggle_check);
         }},
        {PrefabId::DefaultSlider,
         [](GameObject* go) {
             auto* slider = go->GetComponent<engine::Slider>();
             ASSERT_NE(slider, nullptr);
             // Background, fill, handle and foreground, switched off or not.
             const std::vector<Image*> images = go->GetComponentsInChildren<Image>(true);
             // The indexes below depend on this count and on the order of the search, which starts
             // at the slider object itself.
             ASSERT_EQ(images.size(), 4u);
             EXPECT_EQ(images[0]->gameObject(), go);
             EXPECT_STREQ(SpriteName(images[0]), ImageId::sound_bar);
             EXPECT_STREQ(SpriteName(images[1]), ImageId::sound_slider);
             EXPECT_STREQ(SpriteName(images[2]), ImageId::tumami);
             // The fill image is a grandchild of the slider, held by the slider's first child.
             EXPECT_EQ(images[1]->transform()->parent(), go->transform()->GetChild(0));
             // The slider moves its fill and handle through these two references, so they must
             // point at the very images found above and not just be set.
             EXPECT_EQ(slider->fillRect(), images[1]->rectTransform());
             EXPECT_EQ(slider->handleRect(), images[2]->rectTransform());
             // The foreground exists but starts inactive. A search that skipped inactive objects
             // would return three images and stop at the count above.
             EXPECT_FALSE(images[3]->gameObject()->activeSelf());
         }},
        {PrefabId::DefaultInputField,
         [](GameObject* go) {
             auto* field = go->GetComponent<InputText>();
             ASSERT_NE(field, nullptr);
             ASSERT_NE(field->textComponent(), nullptr);
             // With rich text off, formatting tags that a player types stay visible as plain
             // characters.
             EXPECT_FALSE(field->textComponent()->supportRichText());
         }},
        {PrefabId::DefaultLayoutGroup,
         [](GameObject* go) { EXPECT_NE(go->GetComponent<engine::ContentSizeFitter>(), nullptr); }},
        {PrefabId::DefaultAccordion,
         [](GameObject* go) {
             // The position of the children matters: the header with the toggle comes first, the
             // clipped content second.
             ASSERT_EQ(go->transform()->childCount(), 2);
             EXPECT_NE(go->transform()->GetChild(0)->GetComponent<engine::Toggle>(), nullptr);
             EXPECT_NE(go->transform()->GetChild(1)->GetComponent<engine::RectMask2D>(), nullptr);
         }},
        {PrefabId::Unmask,
         [](GameObject* go) {
             ASSERT_EQ(go->transform()->childCount(), 2);
             EXPECT_EQ(go->transform()->GetChild(0)->gameObject()->componentCount(), 1u);
             auto* cover = go->transform()->GetChild(1)->GetComponent<Image>();
             ASSERT_NE(cover, nullptr);
             // The cover is tested by range, more than half opaque and nearly black, so its exact
             // shade can be tuned without breaking the test.
             EXPECT_GT(cover->color().a, 0.5f);
             EXPECT_LT(cover->color().grayscale(), 0.1f);
             EXPECT_EQ(cover->rectTransform()->anchorMax(), engine::Vector2(1, 1));
         }},
    };
    for (const Case& c : cases) {
        // The checks share one loop, so the trace adds the template's name to any failure reported
        // inside it.
        SCOPED_TRACE(c.name);
        GameObject* go = Util::Instantiate(c.name, nullptr);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.name);
        EXPECT_EQ(go->layer(), 5);
        // A plain transform would make this cast null. Code that places these copies by anchors
        // depends on the rectangle type.
        EXPECT_NE(dynamic_cast<engine::RectTransform*>(go->transform()), nullptr);
        // A fatal assertion inside a check returns from that lambda only, so the remaining
        // templates are still tested.
        c.check(go);
    }
}

}  // namespace
}  // namespace LocalApplication
