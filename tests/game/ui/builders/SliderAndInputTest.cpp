/*
 * Builds sliders and input fields from their templates and then operates them with simulated
 * pointers and keys. Each test first checks that Show carried the builder's settings over without
 * firing the change callback, and then that user input does reach it. Parts left unconfigured are
 * switched off in the slider's hierarchy, not removed. The input tests also follow a static record
 * of the field being typed into, which is shared by all fields and has to clear however the focus
 * is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuilderScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ImageId.h"
#include "game/prefabs/DefaultSliderPrefab.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/InputText.h"
#include "game/ui/builders/SliderBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Image;
using engine::Slider;
using engine::Vector2;

class SliderAndInputTest : public BuilderScene {
protected:
    // Finds a child by its path below the slider, inactive ones included, which the checks for
    // switched-off parts depend on. Returns null for an unknown path; most callers dereference the
    // result directly.
    static engine::GameObject* Part(Slider* slider, const char* path) {
        engine::Transform* t = slider->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The fill sits inside its area object, so the path needs both names joined by a slash.
    static std::string FillPath() {
        return std::string(DefaultSliderPrefab::kFillAreaName) + "/" + DefaultSliderPrefab::kFillName;
    }
    static std::string HandlePath() {
        return std::string(DefaultSliderPrefab::kHandleAreaName) + "/" + DefaultSliderPrefab::kHandleName;
    }
};

TEST_F(SliderAndInputTest, AVolumeSliderStartsAtItsValueSilentlyAndReportsDrags) {
    SliderBuilder b("Volume");
    b.SetBg(ImageId::sound_bar);
    b.SetFill(ImageId::sound_slider, engine::Color::green());
    b.SetFillOffset(10, 10, 10, 8);
    b.SetHandle(ImageId::tumami, 0, 4);
    b.SetFg(ImageId::sound_bar, engine::Color(1, 1, 1, 0.5f));
    // The value comes first, then minimum and maximum.
    b.SetValue(0.3f, 0, 1);
    std::vector<float> values;
    // The callback holds a reference to the vector, which therefore has to outlive the last input
    // to the slider.
    b.SetAction([&values](float v) { values.push_back(v); });
    Slider* slider = b.Show<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->gameObject()->name(), "Volume");
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    // Setting the initial 0.3 must not look like a user's change.
    EXPECT_TRUE(values.empty());

    // Insets positive inwards.
    auto* fillArea = static_cast<engine::RectTransform*>(slider->transform()->GetChild(0));
    // offsetMin holds left and bottom, offsetMax holds right and top with the sign turned. The
    // fourth inset, 8, is the bottom one and shows up as offsetMin.y.
    EXPECT_VEC2_EQ(fillArea->offsetMin(), Vector2(10, 8));
    EXPECT_VEC2_EQ(fillArea->offsetMax(), Vector2(-10, -10));
    // The four images in hierarchy order: the foreground, off in the
    // template, was found and shown.
    auto* fill = Part(slider, FillPath().c_str())->GetComponent<Image>();
    EXPECT_EQ(fill->color(), engine::Color::green());
    EXPECT_EQ(fill->sprite()->name(), ImageId::sound_slider);
    engine::GameObject* foreground = Part(slider, DefaultSliderPrefab::kForegroundName);
    EXPECT_TRUE(foreground->activeSelf());
    EXPECT_EQ(foreground->GetComponent<Image>()->color(), engine::Color(1, 1, 1, 0.5f));
    auto* handle = Part(slider, HandlePath().c_str())->GetComponent<engine::RectTransform>();
    const auto knob = Part(slider, HandlePath().c_str())->GetComponent<Image>()->sprite();
    // No handle size was given, so it comes from the sprite's own rect; the 4 passed to SetHandle
    // moves it upwards.
    EXPECT_VEC2_EQ(handle->sizeDelta(), Vector2(knob->rect().width, knob->rect().height));
    EXPECT_FLOAT_EQ(handle->anchoredPosition().y, 4);

    engine::Canvas::ForceUpdateCanvases();
    pointers->Tap(ScreenCenter(slider->gameObject()));
    // A tap in the middle of the track jumps to the middle of the range: 0.5 between 0 and 1. The
    // tolerance covers the small difference between screen position and track.
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 0.5f, 0.02f);
}

TEST_F(SliderAndInputTest, WithoutAHandleTheSliderIsADisplayOnlyBar) {
    SliderBuilder b("Gauge");
    b.SetFill(engine::Color::red());  // a colour alone: no fill
    // Here the second argument is the maximum, so the gauge stands at 2 of 10.
    b.SetValue(2, 10);
    Slider* slider = b.Show<Slider>();
    ASSERT_NE(slider, nullptr);
    // Without SetHandle or SetEnableSlider the slider takes no input and has no handle rect to
    // drag.
    EXPECT_FALSE(slider->interactable());
    EXPECT_EQ(slider->handleRect(), nullptr);
    EXPECT_FALSE(Part(slider, DefaultSliderPrefab::kHandleAreaName)->activeSelf());
    EXPECT_FALSE(Part(slider, DefaultSliderPrefab::kFillAreaName)->activeSelf());
    EXPECT_FALSE(Part(slider, DefaultSliderPrefab::kForegroundName)->activeSelf());
    // No background asked for: the picture goes, the slider stays.
    EXPECT_FALSE(slider->GetComponent<Image>()->enabled());
    EXPECT_TRUE(slider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(slider->value(), 2);
    engine::Canvas::ForceUpdateCanvases();
    // Tapped 80 to the right of the centre, where a usable slider would jump well past 2.
    pointers->Tap(ScreenCenter(slider->gameObject()) + Vector2(80, 0));
    EXPECT_FLOAT_EQ(slider->value(), 2);

    // Asked to stay draggable, it keeps the template's knob.
    SliderBuilder draggable("Draggable");
    draggable.SetEnableSlider(true);
    Slider* kept = draggable.Show<Slider>();
    EXPECT_TRUE(kept->interactable());
    EXPECT_NE(kept->handleRect(), nullptr);
}

TEST_F(SliderAndInputTest, TheFieldTakesItsSettingsAndKnowsWhileItIsTypedInto) {
    InputFieldBuilder b("name");
    // A limit of 0 means no limit for the field, whereas a font size of 0 means the template's
    // size stays, which is the 28 checked below.
    b.SetLimit(0);
    b.SetFontSize(0);
    b.SetCharValidation(engine::InputField::CharacterValidation::Alphanumeric);
    b.SetAlinment(engine::TextAnchor::MiddleCenter);
    // Three components leave the alpha at 1.
    b.SetColor(1, 0, 0);
    std::vector<std::string> changes;
    b.SetAction([&changes](const std::string& text) { changes.push_back(text); });
    auto* field = b.Show<InputText>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "name");
    EXPECT_TRUE(changes.empty());
    // A character validation of one's own goes with the Custom content type; the predefined types
    // bring their own validation.
    EXPECT_EQ(field->contentType(), engine::InputField::ContentType::Custom);
    EXPECT_EQ(field->characterValidation(), engine::InputField::CharacterValidation::Alphanumeric);
    EXPECT_EQ(field->characterLimit(), 0);
    ASSERT_NE(field->textComponent(), nullptr);
    EXPECT_EQ(field->textComponent()->fontSize(), 28);
    EXPECT_EQ(field->textComponent()->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(field->textComponent()->color(), engine::Color(1, 0, 0, 1));

    EXPECT_FALSE(InputText::isInputting());
    engine::Canvas::ForceUpdateCanvases();
    Tap(field->gameObject());
    // The x passes the alphanumeric check and the exclamation mark is dropped, so the text grows
    // from "name" to "namex" and the callback runs once, not twice.
    pointers->Type("x!");
    EXPECT_TRUE(InputText::isInputting());
    EXPECT_EQ(InputText::inputtingObject(), field);
    EXPECT_EQ(field->text(), "namex");
    EXPECT_EQ(changes, std::vector<std::string>{"namex"});

    field->DeactivateInputField();
    // Lets the input system run once, so that the change of focus has been processed before the
    // static state is read.
    pointers->Idle();
    EXPECT_FALSE(InputText::isInputting());
    field->ActivateInputField();
    pointers->Idle();
    EXPECT_TRUE(InputText::isInputting());
    // Hiding the object while it is being typed into must also release the record, and it does so
    // at once, with no step in between.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(InputText::isInputting());

    InputFieldBuilder limited("abcdef");
    limited.SetLimit(3);
    limited.SetReadOnly(true);
    limited.SetFontSize(40);
    auto* shortField = limited.Show<InputText>();
    EXPECT_EQ(shortField->characterLimit(), 3);
    EXPECT_TRUE(shortField->readOnly());
    EXPECT_EQ(shortField->textComponent()->fontSize(), 40);
}

}  // namespace
}  // namespace LocalApplication::builder_test
