/*
 * Checks how the wrapping panel shows a chosen style: which texture each cell map gets, when the
 * animation runs or rests, where the figure stands and what the creature inside wears. A tiny
 * figure is built in code and registered as the template of style 1, so that choosing this style
 * makes the panel create it. Template and creature texture must be in place before a style is
 * chosen. The tests then choose rows as a player would and read the outcome from the panel and its
 * animation player. The template and the mix hook are static, so they are cleared after each test.
 */
#include "game/share/send/wrapping/Wrapping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WrappingWorld.h"
#include "engine/anim/AnimData.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/share/send/wrapping/WrappingAssets.h"

namespace LocalApplication::wrappingtest {
namespace {

// Cell maps out of category order, a second map of the same digit, and none
// for the second decoration.
constexpr int kCharaMap = 0, kParts1Map = 1, kWrappingMap = 2, kExtraMap = 3;

std::shared_ptr<const engine::AnimData> Figure() {
    auto data = std::make_shared<engine::AnimData>();
    // Each map gets the same single cell, since only the map's name and its place in the list
    // matter to these tests.
    auto map = [](std::string name) {
        engine::AnimCellMap m;
        m.name = std::move(name);
        m.cells.push_back({"cell", {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 20.0f}, {0.5f, 0.0f}});
        return m;
    };
    // The place in this list is the index used by the constants, while the leading digit of the
    // name is the category. They differ on purpose: "1_wrapping" is at index 2, so code that took
    // the category for an index would dress "2_parts1" with the wrapping.
    data->cellMaps = {map("0_chara"), map("2_parts1"), map("1_wrapping"), map("2_extra")};
    data->parts = {{"chara", kCharaMap, 0, {0.0f, 10.0f}},
                   {"front", kWrappingMap, 0, {0.0f, 0.0f}},
                   {"deco", kParts1Map, 0, {0.0f, 30.0f}}};
    engine::AnimClip clip;
    clip.name = "wrap";
    clip.lastFrame = 9;
    engine::AnimPartTrack lift;
    // An index into the parts above, so 2 is "deco". Its rise from 30 to 60 over frames 0 to 9
    // gives the clip something to play.
    lift.part = 2;
    lift.position = {{0, {0.0f, 30.0f}}, {9, {0.0f, 60.0f}}};
    clip.tracks = {lift};
    data->animations = {clip};
    return data;
}

// Has the shape the registry calls for: it gets the parent and returns the new root. The player
// needs its data at once, because the panel dresses the cell maps by their names.
engine::GameObject* MakeFigure(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(WrappingOds::TemplateName(1), parent);
    root->AddComponent<engine::AnimPlayer>()->SetData(Figure());
    return root;
}

class WrappingPreviewTest : public WrappingTest {
protected:
    // The base builds the panel, so it runs before the creature texture is handed over. The
    // template only has to be known by the time a test chooses style 1.
    void SetUp() override {
        WrappingTest::SetUp();
        engine::TemplateRegistry::Register(WrappingOds::TemplateName(1), &MakeFigure);
        chara = std::make_shared<engine::Texture2D>(4, 4);
        panel->SetCharaTexture(chara);
    }
    void TearDown() override {
        CareHooks::mixTexture = nullptr;
        engine::TemplateRegistry::Register(WrappingOds::TemplateName(1), {});
        WrappingTest::TearDown();
    }
    engine::AnimPlayer* Player() const { return panel->AnimationPlayer(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    std::shared_ptr<engine::Texture2D> chara;
};

TEST_F(WrappingPreviewTest, EachRowDressesTheFirstCellMapOfItsCategoryDigit) {
    Style(1);
    engine::AnimPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    // Without this check a texture that failed to load would be null on both sides of the
    // comparison below, and the test would pass without anything being dressed.
    ASSERT_NE(WrappingAssets::Texture(Row(1)), nullptr);
    EXPECT_EQ(player->cellMapTexture(kCharaMap), chara);
    EXPECT_EQ(player->cellMapTexture(kWrappingMap), WrappingAssets::Texture(Row(1)));
    EXPECT_EQ(player->cellMapTexture(kParts1Map), WrappingAssets::Texture(Row(10003)));
    // No map begins with 3: the second decoration is chosen but not drawn.
    EXPECT_EQ(Slots()[2], 20001);
    EXPECT_EQ(player->cellMapTexture(kExtraMap), nullptr);

    OpenTab(2);
    Click("10004");
    // A new first decoration replaces the texture on the same map. "2_extra" has the same digit
    // but comes later in the list, so it stays bare.
    EXPECT_EQ(player->cellMapTexture(kParts1Map), WrappingAssets::Texture(Row(10004)));
    EXPECT_EQ(player->cellMapTexture(kExtraMap), nullptr);
    // The paper goes to the picture, never to the figure.
    OpenTab(4);
    Click("30002");
    EXPECT_EQ(panel->background->texture(), WrappingAssets::Texture(Row(30002)));
    EXPECT_EQ(player->cellMapTexture(kExtraMap), nullptr);
}

TEST_F(WrappingPreviewTest, TheFigurePlaysOnceThenRestsAndTheControlsPauseAndRewindIt) {
    Style(1);
    engine::AnimPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(panel->animPlayPauseButton->interactable());
    // The clip ends at frame 9, so twenty frames are meant to carry it past its end. A looping
    // figure would still be enabled afterwards.
    Frames(20);
    // Played through, back on its first frame, paused.
    EXPECT_FALSE(player->enabled());
    EXPECT_EQ(player->track(0).frame, 0.0f);

    panel->ChangeAnimEnabled();
    EXPECT_TRUE(player->enabled());
    // Few enough frames to catch the clip under way, so the pause that follows stops it in the
    // middle and not at its end.
    Frames(4);
    EXPECT_GT(player->track(0).frame, 0.0f);
    panel->ChangeAnimEnabled();
    EXPECT_FALSE(player->enabled());

    panel->ChangeAnimEnabled();
    Frames(3);
    // Called while the figure plays: it has to rewind and stop it as well. The three frames after
    // it would show a figure that had started again.
    panel->ResetAnim();
    Frames(3);
    EXPECT_FALSE(player->enabled());
    EXPECT_LT(player->track(0).frame, 2.0f);

    // Without wrapping the controls go and the figure hides.
    OpenTab(0);
    Click("-");
    EXPECT_FALSE(panel->animPlayPauseButton->interactable());
    EXPECT_FALSE(panel->preview->gameObject()->activeSelf());
}

TEST_F(WrappingPreviewTest, AChosenStyleIsFittedOntoTheFloorWhileTheCameraImageWaitsAFrame) {
    // Set before the style is chosen, because the figure is fitted to this height when it is made.
    panel->previewFloor = -2.0f;
    OpenTab(0);
    // No frame runs between the click and the next check, so the camera image is seen in its
    // hidden state; two frames later it must be back.
    CellOf("s1")->Click();
    EXPECT_FALSE(panel->cameraImage->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(panel->cameraImage->gameObject()->activeSelf());
    engine::Transform* figure = panel->preview->transform();
    EXPECT_NEAR(figure->localScale().x, 0.513f, 1e-4f);
    const std::vector<engine::Renderer*> renderers = panel->preview->GetComponentsInChildren<engine::Renderer>();
    ASSERT_FALSE(renderers.empty());
    // The fit is measured at the drawn bounds and not at the transform: the lower edge of the last
    // renderer has to rest on the floor at -2.
    EXPECT_NEAR(renderers.back()->bounds().min().y, -2.0f, 1e-2f);
}

TEST_F(WrappingPreviewTest, TheCreatureInsideWearsItsOwnSkinOrTheCurrentPattern) {
    std::vector<int> patterns;
    const auto composed = std::make_shared<engine::Texture2D>(8, 8);
    // Notes each pattern asked for, so the test can tell both whether the hook was used and with
    // which value. The list is a local held by reference, so the hook must not be called after the
    // test body; TearDown drops it.
    CareHooks::mixTexture = [&patterns, composed](int pattern) {
        patterns.push_back(pattern);
        return composed;
    };
    Store().ChangeMixPattern(1234, false);

    // The creature is set before the style, since the figure takes its textures when the style is
    // put on. It replaces the plain texture the fixture handed over.
    panel->SetChara(Store().EntryChara(2, 0, false));
    Style(1);
    const auto skin = ResourceManager::GetTexture(AssetBundleId::CharaTexture, "anime02");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(Player()->cellMapTexture(kCharaMap), skin);
    // A creature with a skin of its own must not ask for a mix at all, even though the save holds
    // a pattern.
    EXPECT_TRUE(patterns.empty());

    // An own mixed creature shows the pattern the player has now.
    panel->SetChara(Store().EntryChara(-1, 0, false));
    // Taking the wrapping off and choosing the style again makes the panel dress the figure anew,
    // now with the mixed creature inside.
    OpenTab(0);
    Click("-");
    Style(1);
    // Exactly one request, carrying the 1234 stored in the save above.
    EXPECT_EQ(patterns, (std::vector<int>{1234}));
    EXPECT_EQ(Player()->cellMapTexture(kCharaMap), composed);
}

}  // namespace
}  // namespace LocalApplication::wrappingtest
