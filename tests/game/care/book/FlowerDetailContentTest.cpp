// The flower card: where the colour buttons stand, the stars of a colour,
// the count labels' wording for kinds received in bloom, picking colours
// (stored only once bloomed), the one-variation kind, a card opened at a
// variation, and the new mark cleared only once the card is on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DetailContentWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/core/Localizable.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"

namespace LocalApplication::book_test {
namespace {

constexpr int kTulip = 1000;      // six colours: red, pink, purple, yellow, white and special 1
constexpr int kOneColour = 1010;  // orange only
constexpr int kBloomKind = 1015;  // received in bloom

const FlowerColor kSpecial1(1, true);

class FlowerDetailContentTest : public DetailContentWorld {
protected:
    static const FlowerKindOds* Kind(int id) {
        const FlowerKindOds* kind = FlowerKindOds::GetData(id);
        EXPECT_NE(kind, nullptr) << id;
        return kind;
    }
    static FlowerDetailContent* Card() { return Make<FlowerDetailContent>(&FlowerDetailContentPrefab::Create); }
    static FlowerDetailContent* Bound(int id) {
        FlowerDetailContent* card = Card();
        card->Init(Kind(id));
        return card;
    }
    static std::vector<engine::Button*> Buttons(FlowerDetailContent* card) {
        engine::GameObject* parent = card->buttonsParent.get();
        return parent ? parent->GetComponentsInChildren<engine::Button>(true) : std::vector<engine::Button*>{};
    }
    // Sprite names of the stars, left to right.
    static std::vector<std::string> Stars(FlowerDetailContent* card) {
        std::vector<std::string> names;
        engine::Transform* parent = card->starsParent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* star = parent->GetChild(i)->gameObject();
            if (star->IsBeingDestroyed()) continue;
            const auto* image = star->GetComponent<engine::Image>();
            names.push_back(image && image->sprite() ? image->sprite()->name() : "none");
        }
        return names;
    }
    static std::string FormatOf(const engine::Ref<LocalizationText>& label) {
        return label->formatString() ? label->formatString()->text() : "(none)";
    }
    static std::string Localized(const char* jp) { return Localizable::SetLocalize(jp)->text(); }
    // The kind's bloom record carries the new mark again.
    static void MarkNew(int id) {
        Save()->GetBlossomedData(id)->ResetNew();
        ASSERT_TRUE(Save()->IsNewCollection(Kind(id)));
    }
};

struct PositionCase {
    int n;
    int i;
    engine::Vector2 expected;
};

TEST(FlowerDetailButtonLayout, ColumnsBesideTheIconWithTheOuterButtonsDrawnIn) {
    const PositionCase cases[] = {
        // Five colours: three on the left, two on the right.
        {5, 0, {-160.0f, 110.0f}}, {5, 1, {-180.0f, 50.0f}}, {5, 2, {-160.0f, -10.0f}},
        {5, 3, {180.0f, 80.0f}},   {5, 4, {180.0f, 20.0f}},
        // Two colours: one each side at the icon's height.
        {2, 0, {-180.0f, 50.0f}},  {2, 1, {180.0f, 50.0f}},
        // Eight: four a side, the outer ones 30 in.
        {8, 0, {-150.0f, 140.0f}}, {8, 3, {-150.0f, -40.0f}}, {8, 4, {150.0f, 140.0f}},
        {8, 5, {180.0f, 80.0f}}, {8, 7, {150.0f, -40.0f}},
        // The ninth and tenth colours start a second pair of columns at 120.
        {10, 8, {-120.0f, 50.0f}}, {10, 9, {120.0f, 50.0f}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.i << " of " << c.n);
        EXPECT_VEC2_EQ(FlowerDetailContent::ButtonPosition(c.i, c.n), c.expected);
    }
}

TEST_F(FlowerDetailContentTest, StarsCountTheRarityAndAHalfForASpecialColour) {
    const FlowerKindOds* tulip = Kind(kTulip);
    const std::vector<std::string> full(static_cast<std::size_t>(tulip->Rarity() + 1), "icon_hosi");
    Save()->BlossomFlower(kTulip, FlowerColor::Red(), false);
    FlowerDetailContent* card = Bound(kTulip);
    Frame();
    EXPECT_EQ(Stars(card), full);

    card->SelectColor(kSpecial1, nullptr);
    Frame();
    std::vector<std::string> withHalf = full;
    withHalf.push_back("icon_hosi_half");
    EXPECT_EQ(Stars(card), withHalf);
    // The row is as wide as its stars and their gaps, so it stays centred.
    float width = -FlowerDetailContent::starSpace;
    for (int i = 0; i < card->starsParent->childCount(); ++i) {
        auto* star = static_cast<engine::RectTransform*>(card->starsParent->GetChild(i));
        if (!star->gameObject()->IsBeingDestroyed()) width += star->sizeDelta().x + FlowerDetailContent::starSpace;
    }
    EXPECT_NEAR(card->starsParent->sizeDelta().x, width, 1e-3f);
}

TEST_F(FlowerDetailContentTest, KindsReceivedInBloomCountWhatWasPickedUpOnFreshAndReusedCards) {
    const std::string bloomed = Localized(FlowerDetailContent::colorTextFormat);
    const std::string picked = Localized(FlowerDetailContent::colorTextFormatNoBloom);
    ASSERT_NE(bloomed, picked);

    FlowerDetailContent* fresh = Bound(kBloomKind);
    EXPECT_EQ(FormatOf(fresh->colorNameText), picked);
    EXPECT_EQ(FormatOf(fresh->flowerNameText), picked);

    FlowerDetailContent* reused = Bound(kTulip);
    EXPECT_EQ(FormatOf(reused->colorNameText), bloomed);
    EXPECT_EQ(FormatOf(reused->flowerNameText), bloomed);
    reused->Change(Kind(kBloomKind));
    EXPECT_EQ(FormatOf(reused->colorNameText), picked);
    EXPECT_EQ(FormatOf(reused->flowerNameText), picked);
    reused->Change(Kind(kTulip));
    EXPECT_EQ(FormatOf(reused->flowerNameText), bloomed);
}

TEST_F(FlowerDetailContentTest, ColourButtonsGreyTheUnbloomedAndCarryTheMarker) {
    Save()->BlossomFlower(kTulip, FlowerColor::Pink(), false);
    FlowerDetailContent* card = Bound(kTulip);
    const std::vector<engine::Button*> buttons = Buttons(card);
    const std::vector<FlowerColor> colors = Kind(kTulip)->Colors();
    ASSERT_EQ(buttons.size(), colors.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "button " << i);
        const auto* image = buttons[i]->GetComponent<engine::Image>();
        const bool grey = image->color().r < 0.5f;
        EXPECT_EQ(grey, colors[i] != FlowerColor::Pink());
        EXPECT_VEC2_EQ(RectOf(buttons[i])->anchoredPosition(),
                       FlowerDetailContent::ButtonPosition(static_cast<int>(i), static_cast<int>(colors.size())));
    }
    // The first bloom became the kind's book colour: its button has the marker.
    EXPECT_EQ(card->selectingColor, FlowerColor::Pink());
    EXPECT_TRUE(card->selectingMark->gameObject()->activeSelf());
    EXPECT_EQ(card->selectingMark->parent(), buttons[1]->transform());
}

TEST_F(FlowerDetailContentTest, AKindOfOneColourHasNoButtonsAndNoMarker) {
    Save()->BlossomFlower(kOneColour, FlowerColor::Orange(), false);
    FlowerDetailContent* card = Bound(kTulip);
    ASSERT_FALSE(Buttons(card).empty());
    card->Change(Kind(kOneColour));
    Frame();
    EXPECT_TRUE(Buttons(card).empty());
    EXPECT_EQ(card->buttonsParent.get(), nullptr);
    EXPECT_FALSE(card->selectingMark->gameObject()->activeSelf());
    // The marker was taken off the old buttons before they went.
    EXPECT_FALSE(card->selectingMark->gameObject()->IsBeingDestroyed());
}

TEST_F(FlowerDetailContentTest, AnUnbloomedColourShowsQuestionsAndKeepsTheStoredChoice) {
    Save()->BlossomFlower(kTulip, FlowerColor::Red(), false);
    Save()->BlossomFlower(kTulip, FlowerColor::Red(), false);
    Save()->BlossomFlower(kTulip, FlowerColor::White(), false);
    FlowerDetailContent* card = Bound(kTulip);
    EXPECT_EQ(Shown(card->colorCountText), "2");
    EXPECT_EQ(Shown(card->allCountText), "3");
    EXPECT_FALSE(card->questionImage->activeSelf());

    std::vector<engine::Button*> buttons = Buttons(card);
    card->SelectColor(FlowerColor::Purple(), RectOf(buttons[2]));
    EXPECT_EQ(Shown(card->languageText), "???");
    EXPECT_EQ(Shown(card->colorCountText), "0");
    EXPECT_NE(Shown(card->colorNameText).find(">???<"), std::string::npos) << Shown(card->colorNameText);
    EXPECT_LT(card->flowerIcon->color().r, 0.5f);
    EXPECT_TRUE(card->questionImage->activeSelf());
    EXPECT_EQ(card->selectingMark->parent(), buttons[2]->transform());
    EXPECT_EQ(Save()->GetSelectColor(kTulip), FlowerColor::Red());

    card->SelectColor(FlowerColor::White(), RectOf(buttons[4]));
    EXPECT_EQ(Shown(card->colorCountText), "1");
    EXPECT_EQ(card->flowerIcon->color(), engine::Color::white());
    EXPECT_FALSE(card->questionImage->activeSelf());
    EXPECT_EQ(Save()->GetSelectColor(kTulip), FlowerColor::White());
    // The colour's name in its display colour, as six hex digits.
    const std::string hex = FlowerDetailContent::ColorHex(FlowerColor::White());
    EXPECT_EQ(hex.size(), 6u);
    EXPECT_NE(Shown(card->colorNameText).find("<color=#" + hex + ">"), std::string::npos);
}

TEST_F(FlowerDetailContentTest, OpenedAtAVariationShowsItsColourUntilTheNextRefresh) {
    Save()->BlossomFlower(kTulip, FlowerColor::Red(), false);
    Save()->BlossomFlower(kTulip, FlowerColor::Yellow(), false);
    const FlowerVariationOds* yellow = (*Kind(kTulip))[FlowerColor::Yellow()];
    ASSERT_NE(yellow, nullptr);
    FlowerDetailContent* card = Card();
    card->Init(static_cast<const IIllustrationOds*>(yellow));
    EXPECT_EQ(card->key, Kind(kTulip));
    EXPECT_EQ(card->selectingColor, FlowerColor::Yellow());
    EXPECT_FALSE(card->enableColor);
    EXPECT_EQ(Save()->GetSelectColor(kTulip), FlowerColor::Red());
    card->Refresh();
    EXPECT_EQ(card->selectingColor, FlowerColor::Red());
}

TEST_F(FlowerDetailContentTest, TheNewMarkGoesOnlyOnceTheCardIsOnScreen) {
    Save()->BlossomFlower(kTulip, FlowerColor::Red(), false);
    Save()->BlossomFlower(kOneColour, FlowerColor::Orange(), false);
    ASSERT_TRUE(Save()->IsNewCollection(Kind(kTulip)));

    // On screen: at once.
    Bound(kTulip);
    EXPECT_FALSE(Save()->IsNewCollection(Kind(kTulip)));

    // Bound off screen: kept until it is moved into view.
    MarkNew(kTulip);
    FlowerDetailContent* card = Card();
    RectOf(card)->SetAnchoredPosition({3000.0f, 0.0f});
    card->Init(Kind(kTulip));
    Frames(5);
    EXPECT_TRUE(Save()->IsNewCollection(Kind(kTulip)));
    RectOf(card)->SetAnchoredPosition({0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(Save()->IsNewCollection(Kind(kTulip)));

    // Re-bound before it came into view: the first kind keeps its mark.
    MarkNew(kTulip);
    RectOf(card)->SetAnchoredPosition({3000.0f, 0.0f});
    card->Change(Kind(kTulip), true);
    card->Change(Kind(kOneColour));
    RectOf(card)->SetAnchoredPosition({0.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(Save()->IsNewCollection(Kind(kTulip)));
    EXPECT_FALSE(Save()->IsNewCollection(Kind(kOneColour)));

    // A card destroyed while waiting leaves the mark, and nothing runs after.
    MarkNew(kOneColour);
    RectOf(card)->SetAnchoredPosition({3000.0f, 0.0f});
    card->Change(Kind(kOneColour), true);
    engine::Object::Destroy(card->gameObject());
    Frames(3);
    EXPECT_TRUE(Save()->IsNewCollection(Kind(kOneColour)));
}

}  // namespace
}  // namespace LocalApplication::book_test
