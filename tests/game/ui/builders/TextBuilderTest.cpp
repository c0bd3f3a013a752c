/*
 * Covers text building from string to mesh: choosing a template, formatting arguments, sizing the
 * box and adding outline effects. The builder decides between the localizing and the plain
 * template from its text and arguments, and Show then formats the string and applies style and
 * effect to the resulting text component. Setters only change builder fields, so their rules are
 * checked without showing anything. The outline tests work on vertices, once through the effect
 * alone and once through a finished text.
 */
#include "game/ui/builders/TextBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <typeinfo>

#include "BuilderScene.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/core/NonLocalizable.h"
#include "game/core/PrefabId.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/RichOutline.h"

namespace LocalApplication::builder_test {
namespace {

using engine::HorizontalWrapMode;
using engine::Text;
using engine::Vector2;

class TextBuilderTest : public BuilderScene {};

TEST_F(TextBuilderTest, ALocalizedTextOrArgumentPicksTheLocalizingTemplate) {
    struct Case {
        const char* what;
        std::function<void(TextBuilder&)> set;
        bool localizing;
    };
    // One localized part is enough: a fixed format with a localized argument still needs the
    // localizing template. A builder with no text at all counts as not localized.
    const Case cases[] = {
        {"localized text", [](TextBuilder& b) { b.SetText("はい", true); }, true},
        {"fixed text, localized argument",
         [](TextBuilder& b) {
             b.SetText("{0}", false);
             b.AddTextArg("はい", true);
         },
         true},
        {"fixed text, fixed arguments",
         [](TextBuilder& b) {
             b.SetText("{0}/{1}", false);
             b.AddTextArgs(std::vector<std::string>{"1", "2"}, false);
         },
         false},
        {"nothing at all", [](TextBuilder&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextBuilder b;
        c.set(b);
        EXPECT_EQ(b.IsLocalized(), c.localizing);
        Text* text = b.Show<Text>();
        ASSERT_NE(text, nullptr);
        // LocalizationText is itself a Text, so the same Show<Text> call serves both templates and
        // the cast tells which one was used.
        EXPECT_EQ(dynamic_cast<LocalizationText*>(text) != nullptr, c.localizing);
        EXPECT_EQ(text->gameObject()->name(),
                  c.localizing ? PrefabId::DefaultText : PrefabId::DefaultNonLocalizableText);
        // Both templates carry the toolkit's text colour.
        EXPECT_EQ(text->color(), UiColors::textColor);
    }
}

TEST_F(TextBuilderTest, FormattingIsTolerantOfBrokenPlaceholders) {
    struct Case {
        const char* format;
        bool withArgs;
        const char* shown;
    };
    // With the arguments 7 and x, doubled braces collapse to single ones, so "{{0}}" becomes "{0}"
    // and is not filled in. An unclosed brace, a stray one or the index 2, which is past the last
    // argument, stays in the text as written instead of raising an error.
    const Case cases[] = {
        {"{0} and {1}", true, "7 and x"},
        {"<color=#ff0000>{0}</color>", true, "<color=#ff0000>7</color>"},
        {"{{0}}", true, "{0}"},
        {"{0", true, "{0"},
        {"{2} left", true, "{2} left"},
        {"stray } brace {0}", true, "stray } brace {0}"},
        // Without an argument list the text is not formatted at all.
        {"{{0}}", false, "{{0}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Both templates have to format alike, so each row runs through the plain and the
        // localizing one.
        for (bool localized : {false, true}) {
            TextBuilder b(c.format, localized);
            if (c.withArgs) {
                b.AddTextArg("7", false);
                b.AddTextArg(std::make_shared<NonLocalizable>("x"));
            }
            Text* text = b.Show<Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), c.shown) << (localized ? "localizing" : "plain");
        }
    }
    // An emptied argument list still formats.
    TextBuilder cleared("{{", false);
    cleared.AddTextArg("1", false);
    cleared.ClearTextArg();
    // Clearing empties the list but does not take it away. The text is therefore still formatted,
    // and "{{" becomes "{"; with no list it would stay "{{".
    ASSERT_TRUE(cleared.args.has_value());
    EXPECT_EQ(cleared.Show<Text>()->text(), "{");
}

TEST_F(TextBuilderTest, SettersKeepTheirRulesAndEveryConstructorResetsTheStyle) {
    TextBuilder b("a", false);
    // -1 marks a size that was never set.
    EXPECT_EQ(b.fontSize, -1);
    EXPECT_EQ(b.wrapMode, HorizontalWrapMode::Overflow);
    b.SetFontSize(30);
    // A negative size is ignored and the earlier 30 stays. 0 is accepted and has a meaning of its
    // own at Show.
    b.SetFontSize(-5);
    EXPECT_EQ(b.fontSize, 30);
    b.SetFontSize(0);
    EXPECT_EQ(b.fontSize, 0);
    b.SetOutline(OutlineType::Shadow, engine::Color::black(), 2.0f);
    // A single distance is spread to the right and downwards: 2 becomes (2, -2).
    EXPECT_VEC2_EQ(b.shadowDistance, Vector2(2, -2));
    // The two resize modes exclude each other; the later call switches the earlier one off.
    b.ResizeForBestFit();
    b.ResizeForPreffedSize();
    EXPECT_FALSE(b.enableResizeFotBestFit);
    EXPECT_TRUE(b.enableResizeFotPreffedSize);
    b.SetWordWrap(HorizontalWrapMode::Wrap);
    // Init puts the style back to its defaults, so a reused builder does not carry its size,
    // wrapping or outline into the next text.
    b.Init({}, "b", false);
    EXPECT_EQ(b.fontSize, -1);
    EXPECT_EQ(b.wrapMode, HorizontalWrapMode::Overflow);
    EXPECT_EQ(b.outlineType, OutlineType::None);

    // Size 0 keeps the template's size.
    TextBuilder zero("a", false);
    zero.SetFontSize(0);
    EXPECT_EQ(zero.Show<Text>()->fontSize(), 28);
}

TEST_F(TextBuilderTest, BestFitShrinksFromTheFilledSizeAndPreferredSizeGrowsTheBox) {
    TextBuilder fit("とても長いテキストです", true);
    // With best fit the requested size becomes the upper bound, 40, and 10 is the lower one.
    // Wrapping and truncating go with it, since text that may spill over the box has no reason to
    // shrink.
    fit.SetFontSize(40);
    fit.ResizeForBestFit();
    Text* fitted = fit.Show<Text>();
    ASSERT_NE(fitted, nullptr);
    EXPECT_TRUE(fitted->resizeTextForBestFit());
    EXPECT_EQ(fitted->resizeTextMaxSize(), 40);
    EXPECT_EQ(fitted->resizeTextMinSize(), 10);
    EXPECT_EQ(fitted->horizontalOverflow(), HorizontalWrapMode::Wrap);
    EXPECT_EQ(fitted->verticalOverflow(), engine::VerticalWrapMode::Truncate);

    TextBuilder plain("a", false);
    Text* overflowing = plain.Show<Text>();
    EXPECT_EQ(overflowing->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(overflowing->verticalOverflow(), engine::VerticalWrapMode::Overflow);

    // Without wrapping, both sides follow the text, so the width drops from 500 to the preferred
    // width. With wrapping the width is fixed at 500 and only the height is fitted.
    for (HorizontalWrapMode mode : {HorizontalWrapMode::Overflow, HorizontalWrapMode::Wrap}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TextBuilder grow("Pomelin Garden", false);
        grow.SetSize(500, 10);
        grow.SetWordWrap(mode);
        grow.ResizeForPreffedSize();
        Text* text = grow.Show<Text>();
        ASSERT_NE(text, nullptr);
        const Vector2 box = text->rectTransform()->sizeDelta();
        const bool wraps = mode == HorizontalWrapMode::Wrap;
        EXPECT_FLOAT_EQ(box.x, wraps ? 500.0f : text->preferredWidth());
        // The text has to be narrower than the box, otherwise the overflow case would not show
        // that the width really changed.
        EXPECT_LT(text->preferredWidth(), 500.0f);
        EXPECT_FLOAT_EQ(box.y, text->preferredHeight());
        EXPECT_GT(box.y, 10.0f);
    }
}

TEST_F(TextBuilderTest, EachOutlineTypeAddsItsEffectWithTheGivenColourAndDistance) {
    struct Case {
        OutlineType type;
        // A reference is enough here, because type_info objects live as long as the program.
        const std::type_info& effect;
    };
    const Case cases[] = {
        {OutlineType::Shadow, typeid(engine::Shadow)},
        {OutlineType::Outline, typeid(engine::Outline)},
        {OutlineType::RichOutline, typeid(RichOutline)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TextBuilder b("a", false);
        b.SetOutline(c.type, engine::Color::red(), Vector2(3, 4));
        engine::GameObject* made = b.Show();
        ASSERT_NE(made, nullptr);
        // The outline classes derive from Shadow, so this one lookup finds any of the three
        // effects. The typeid comparison below then tells them apart by their exact type.
        auto* effect = made->GetComponent<engine::Shadow>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(typeid(*effect), c.effect);
        EXPECT_EQ(effect->effectColor(), engine::Color::red());
        EXPECT_VEC2_EQ(effect->effectDistance(), Vector2(3, 4));
    }
    TextBuilder none("a", false);
    EXPECT_EQ(none.Show()->GetComponent<engine::Shadow>(), nullptr);
}

TEST_F(TextBuilderTest, RichOutlinePutsEightCopiesOnAnEllipseUnderTheGlyphs) {
    // The effect is used without a text: it gets a hand-made triangle, so the expected positions
    // are easy to work out.
    auto* outline = engine::GameObject::Create("outline")->AddComponent<RichOutline>();
    outline->SetEffectDistance({2, 1});
    outline->SetEffectColor(engine::Color::blue());
    // The copies take the effect colour's own alpha and are not scaled by that of the glyphs.
    outline->SetUseGraphicAlpha(false);
    engine::VertexHelper vh;
    const engine::Color32 white(255, 255, 255, 255);
    vh.AddVert(engine::Vector3(0, 0, 0), white, {});
    vh.AddVert(engine::Vector3(10, 0, 0), white, {});
    vh.AddVert(engine::Vector3(0, 10, 0), white, {});
    vh.AddTriangle(0, 1, 2);
    outline->ModifyMesh(vh);

    // Three vertices times eight copies plus the original: 3 * 9 = 27.
    ASSERT_EQ(vh.currentVertCount(), 27);
    // The copies are 45 degrees apart, starting on the right: x is 2 * cos and y is 1 * sin. At 45
    // degrees that gives 2 * 0.707 = 1.41 and 0.71.
    const Vector2 offsets[8] = {{2, 0},      {1.41f, 0.71f},   {0, 1},  {-1.41f, 0.71f},
                                {-2, 0},     {-1.41f, -0.71f}, {0, -1}, {1.41f, -0.71f}};
    engine::UIVertex v;
    for (int copy = 0; copy < 8; ++copy) {
        SCOPED_TRACE(copy);
        // Each copy takes three consecutive vertices, so copy 2 begins at index 6.
        vh.PopulateUIVertex(v, copy * 3);
        EXPECT_NEAR(v.position.x, offsets[copy].x, 0.01f);
        EXPECT_NEAR(v.position.y, offsets[copy].y, 0.01f);
        EXPECT_EQ(v.color.b, 255);
        EXPECT_EQ(v.color.r, 0);
        // The second corner, at x = 10, has to move by the same offset; this shows that the
        // triangle is shifted and not stretched.
        vh.PopulateUIVertex(v, copy * 3 + 1);
        EXPECT_NEAR(v.position.x, 10 + offsets[copy].x, 0.01f);
    }
    // The glyphs themselves come last, so they draw on top.
    vh.PopulateUIVertex(v, 24);
    EXPECT_EQ(v.position.x, 0);
    EXPECT_EQ(v.position.y, 0);
    EXPECT_EQ(v.color.r, 255);
}

TEST_F(TextBuilderTest, ARichOutlinedTextHasNineTimesTheVertices) {
    // Counted as the triangle stream the effect reads and writes.
    auto textWith = [](OutlineType type) {
        TextBuilder b("Pomelin", false);
        b.SetOutline(type, engine::Color::black(), 2.0f);
        Text* text = b.Show<Text>();
        // A text that failed to build counts as 0, which the assertion on the plain text below
        // turns into a failure before it is used as a factor.
        return text ? text->GetMesh().currentIndexCount() : 0;
    };
    const int plain = textWith(OutlineType::None);
    ASSERT_GT(plain, 0);
    // Eight copies and the glyphs themselves make nine. The ratio holds whatever the font or the
    // number of letters, so no absolute count is needed.
    EXPECT_EQ(textWith(OutlineType::RichOutline), plain * 9);
}

}  // namespace
}  // namespace LocalApplication::builder_test
