// The gift preview window on the game's own bundles and tables.
#include "game/share/gift/preview/PresentPreview.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareDataCore.h"
#include "game/share/gift/preview/PresentPreviewPrefab.h"
#include "game/ui/RichTextEscape.h"

namespace LocalApplication {
namespace {

using GiftPtr = std::shared_ptr<Save::ShareDataCore>;

// The kind and the layout must exist in the game's tables, or the creature and its flowers would
// be missing for the wrong reason.
constexpr int kKind = 1;
constexpr int kLayout = 30;
// The two holes must differ, since Gift fills both on the same creature and the second plant would
// otherwise take the place of the first.
constexpr int kBloomHole = 0;
constexpr int kGrowingHole = 1;

class PresentPreviewTest : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        // If the services do not start, the test body is skipped but TearDown still runs, so its
        // calls have to cope with a world that is only half set up.
        ASSERT_TRUE(StartGameServices());
        PresentPreviewPrefab::Register();
        SceneObjects::CreateEventSystem();
        // As the game answers it: the atlases have the bloom sprites.
        MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view sprite) {
            return ResourceManager::GetSprite(std::string(atlas), std::string(sprite)) != nullptr;
        };
        // The row belongs to the table and is only borrowed here. Gift uses it for the bloom and
        // for the growing plant, so it must be found before the first gift is made.
        variation = FlowerVariationOds::GetData([](const FlowerVariationOds& row) { return row.Size() == 1; });
        ASSERT_NE(variation, nullptr);
    }
    // A test that stops at a failed ASSERT leaves its window open, so the preview is closed first,
    // while the world it stands in still exists.
    void TearDown() override {
        PresentPreview::Close();
        MasterEnvironment::Reset();
        FirstScenesWorld::TearDown();
    }

    // The four wrapping ids are, in order, the parcel style, the first decoration, the second
    // decoration and the background; -1 leaves a place empty. The name may be absent, which is not
    // the same value as an empty one.
    GiftPtr Gift(std::vector<int> wrapping, std::optional<std::string> name = "ぽめ", bool bloom = true) {
        auto chara = std::make_shared<Save::PresentDataCore>();
        chara->CharaId = kKind;
        chara->HolesId = kLayout;
        chara->Name = std::move(name);
        const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
        // Without this bloom the creature carries only the growing plant, which lets a test show
        // that growing plants are not drawn.
        if (bloom)
            chara->Flowers.Set(kBloomHole, Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, today, today));
        // A plant still growing is put on every gift. It must not show up in the preview, so it
        // would raise FlowerCount if it did.
        chara->Flowers.Set(kGrowingHole,
                           Save::GrowthData::Create(*variation, variation->ItemId(), TimeUtil::GetCheckedCurrentTime(false)));
        auto gift = std::make_shared<Save::ShareDataCore>();
        gift->Chara = chara;
        gift->Wrapping = std::move(wrapping);
        return gift;
    }

    // Searches depth first and includes the root itself, so an object is found however deep the
    // prefab puts it. With two of the same name, the first on the way down wins.
    static engine::GameObject* Under(engine::Transform* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->gameObject()->name() == name) return root->gameObject();
        for (int i = 0; i < root->childCount(); ++i)
            if (engine::GameObject* found = Under(root->GetChild(i), name)) return found;
        return nullptr;
    }
    // Gives null both for a closed window and for a missing part, so a check for null has to be
    // paired with one that the panel is there.
    static engine::GameObject* InPanel(const std::string& name) {
        engine::RectTransform* panel = PresentPreview::PreviewPanel();
        return panel ? Under(panel, name) : nullptr;
    }
    // Counts sprite renderers under the Flowers group, hidden ones included. -1 means that there
    // is no preview or no group, so an expected 0 also proves that the creature was built.
    static int FlowerCount() {
        PresentPreview* preview = PresentPreview::instance();
        engine::GameObject* group = preview ? Under(preview->charaAnime->transform(), "Flowers") : nullptr;
        return group ? static_cast<int>(group->GetComponentsInChildren<engine::SpriteRenderer>(true).size()) : -1;
    }
    // Counts root objects of the scene, not panels. One that is already marked for destruction is
    // left out, since it can stay in the scene for the rest of the frame.
    static int PreviewObjects() {
        int count = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->GetComponent<PresentPreview>() && !root->IsBeingDestroyed()) ++count;
        return count;
    }

    const FlowerVariationOds* variation = nullptr;
};

// The three ways to open the window are each tried with and without a name. No name and an empty
// name must look the same: no plate and no text.
TEST_F(PresentPreviewTest, OnlyANamedCreatureGetsANamePlateShownAsTyped) {
    enum class Window { Show, ShowChara, Opening };
    struct Case {
        Window window;
        std::optional<std::string> name;
    };
    const Case cases[] = {{Window::Show, std::nullopt},       {Window::Show, "<b>ぽめ</b>"},
                          {Window::ShowChara, ""},            {Window::ShowChara, "ぽめ"},
                          {Window::Opening, std::nullopt},    {Window::Opening, "ぽめ"}};
    for (const Case& c : cases) {
        const GiftPtr gift = Gift({0, -1, -1, 30000}, c.name);
        // Only the opening returns a task. It is kept here beyond the switch so that its status
        // can still be read after the window is closed.
        std::optional<engine::Task<void>> opening;
        switch (c.window) {
            case Window::Show: PresentPreview::Show(gift); break;
            case Window::ShowChara: PresentPreview::ShowChara(gift->Chara); break;
            case Window::Opening: opening.emplace(PresentPreview::OpenWrappingAsync(gift)); break;
        }
        Frames(2);
        // Tells the rounds apart in a failure: the opening without a name reads "2 (none)".
        const std::string label = std::to_string(static_cast<int>(c.window)) + " " + c.name.value_or("(none)");
        ASSERT_NE(PresentPreview::PreviewPanel(), nullptr) << label;
        engine::GameObject* text = InPanel("Name");
        if (!c.name || c.name->empty()) {
            EXPECT_EQ(InPanel("NamePlate"), nullptr) << label;
            EXPECT_EQ(text, nullptr) << label;
        } else {
            EXPECT_NE(InPanel("NamePlate"), nullptr) << label;
            ASSERT_NE(text, nullptr) << label;
            // The component holds the escaped name, not the raw one, so that tags typed by a
            // player are shown as letters.
            EXPECT_EQ(text->GetComponent<engine::Text>()->text(), RichTextEscape::Escape(*c.name)) << label;
        }
        PresentPreview::Close();
        Frames(1);
        // Closing from outside cancels the opening. The frame before it gives the task time to
        // notice.
        if (opening) EXPECT_EQ(opening->Status(), engine::TaskStatus::Canceled) << label;
    }
}

// Follows the picture from the creature through the camera's texture to the panel, and checks what
// lies behind and in front of it.
TEST_F(PresentPreviewTest, UnwrappedGiftShowsTheStillCreatureBeforeItsBackdrop) {
    // -1 as the style means no parcel, while the background is still used: 30001 leads to the
    // texture wrapping_30001.
    PresentPreview::Show(Gift({-1, -1, -1, 30001}));
    Frames(3);
    PresentPreview* preview = PresentPreview::instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->charaAnime->gameObject()->activeInHierarchy());
    EXPECT_FALSE(preview->wrappingAnime->gameObject()->activeInHierarchy());

    engine::RectTransform* panel = PresentPreview::PreviewPanel();
    // At least two children are needed, because Backdrop must be the first and Frame the last.
    ASSERT_GT(panel->childCount(), 1);
    engine::GameObject* backdrop = panel->GetChild(0)->gameObject();
    EXPECT_EQ(backdrop->name(), "Backdrop");
    const auto paper = ResourceManager::GetTexture(AssetBundleId::WrappingTexture, "wrapping_30001");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(backdrop->GetComponent<engine::RawImage>()->texture(), paper);
    engine::GameObject* picture = InPanel("Picture");
    ASSERT_NE(picture, nullptr);
    // The creature is not part of the panel. It gets there only as the texture that the preview
    // camera draws into, so both must be the same object.
    EXPECT_EQ(picture->GetComponent<engine::RawImage>()->texture(), preview->previewCamera->targetTexture());
    EXPECT_EQ(panel->GetChild(panel->childCount() - 1)->gameObject()->name(), "Frame");

    // A still picture: the body rests on the first frame of its animation.
    const auto players = preview->charaAnime->GetComponentsInChildren<engine::AnimPlayer>(true);
    ASSERT_FALSE(players.empty());
    // The last player is the one of the body. Disabled, it no longer advances, and the creature
    // keeps its pose.
    EXPECT_FALSE(players.back()->enabled());
    EXPECT_EQ(preview->gameObject()->layer(), PresentPreview::PreviewLayer);
    EXPECT_EQ(preview->charaAnime->gameObject()->layer(), PresentPreview::PreviewLayer);
}

// Goes through the life of a parcel: chosen at once, fitted after a frame, played to its end and
// then left standing.
TEST_F(PresentPreviewTest, WrappedGiftPlaysItsParcelOnceAndStaysOnTheLastFrame) {
    struct Case {
        std::vector<int> wrapping;
        const char* played;
    };
    // 10000 and 20003 have no animation name; 10001 asks for "sparkle",
    // 20001 for "hop", and the second decoration wins.
    const Case cases[] = {{{0, 10000, 20003, 30000}, "wrap"},
                          {{0, -1, -1, -1}, "wrap"},
                          {{1, 10001, -1, 30000}, "wrap_sparkle"},
                          {{0, 10001, 20001, 30000}, "wrap_hop"}};
    for (const Case& c : cases) {
        PresentPreview::Show(Gift(c.wrapping));
        PresentPreview* preview = PresentPreview::instance();
        ASSERT_NE(preview, nullptr) << c.played;
        AnimeController* parcel = preview->wrappingAnime.get();
        // Read before a frame has run, so the animation must be chosen and the creature hidden by
        // the time Show returns.
        EXPECT_EQ(parcel->currentAnimName(), c.played);
        EXPECT_FALSE(preview->charaAnime->gameObject()->activeInHierarchy()) << c.played;

        // Fitted after its first frame: scaled down, standing on the floor.
        Frames(2);
        engine::AnimPlayer* root = parcel->root();
        ASSERT_NE(root, nullptr) << c.played;
        EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0.513f) << c.played;
        const auto renderers = root->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty());
        // The lowest point is given in world space and is brought into the space of the preview,
        // where FloorY is measured.
        const float bottom = preview->transform()->InverseTransformPoint(renderers.back()->bounds().min()).y;
        // The hop has left the floor by then.
        const bool hops = std::string(c.played) == "wrap_hop";
        // No parcel may sink below the floor by more than 0.05. Those that do not hop must also
        // not hover above it by more than that.
        EXPECT_GE(bottom, PresentPreviewPrefab::FloorY - 0.05f) << c.played;
        if (!hops) EXPECT_NEAR(bottom, PresentPreviewPrefab::FloorY, 0.05f) << c.played;

        // With the two frames before, 77 have run by now, which has to outlast the longest of the
        // four animations. A longer one needs more frames here.
        Frames(75);
        EXPECT_FALSE(root->enabled()) << c.played << ": played once and put down";
        // The player is switched off and its first track is empty, so the animation cannot start
        // over.
        EXPECT_EQ(root->currentAnimation(0), -1) << c.played;
        PresentPreview::Close();
        Frames(1);
    }
}

// The four gifts differ in one respect each, and the expected count is 1 only when bloom, layout
// and variation are all known.
TEST_F(PresentPreviewTest, OnlyBloomsOfKnownLayoutsAndVariationsStandOnTheBack) {
    struct Case {
        const char* what;
        bool bloom;
        int layout;
        int flowerId;  // 0: the fixture's variation
        int flowers;
    };
    const Case cases[] = {{"a bloom and a growing plant", true, kLayout, 0, 1},
                          {"growing plants only", false, kLayout, 0, 0},
                          {"a layout the tables lack", true, 100000, 0, 0},
                          {"a variation the tables lack", true, kLayout, 987654, 0}};
    for (const Case& c : cases) {
        // The gift is built valid and then changed, because Gift itself always uses the fixture's
        // layout and variation.
        const GiftPtr gift = Gift({-1, -1, -1, 30000}, "ぽめ", c.bloom);
        gift->Chara->HolesId = c.layout;
        if (c.flowerId != 0) {
            std::shared_ptr<Save::FlowerData> bloom;
            // The pointer that comes back shares the record inside the gift, so setting FlowerId
            // changes the gift itself. A row with a flowerId therefore needs its bloom set to
            // true.
            ASSERT_TRUE(Save::FlowerData::IsFlowerData(*gift->Chara->Flowers.Find(kBloomHole), bloom));
            bloom->FlowerId = c.flowerId;
        }
        PresentPreview::ShowChara(gift->Chara);
        Frames(3);
        // 0 is not the same as a missing creature, which would give -1: unknown flowers are left
        // off, but the creature still stands there.
        EXPECT_EQ(FlowerCount(), c.flowers) << c.what;
        PresentPreview::Close();
        Frames(1);
    }
}

// A gift may name ids that these tables do not have, and it must still show something.
TEST_F(PresentPreviewTest, AWrappingTheTablesLackShowsTheCreatureUnwrapped) {
    // 10000 is a known decoration, but without a known style there is no parcel to put it on, so
    // the creature stays in view.
    PresentPreview::Show(Gift({999, 10000, 888, 99999}));
    Frames(3);
    PresentPreview* preview = PresentPreview::instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->charaAnime->gameObject()->activeInHierarchy());
    EXPECT_FALSE(preview->wrappingAnime->gameObject()->activeInHierarchy());
    engine::GameObject* backdrop = InPanel("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    // The backdrop object is still made; it only lacks a texture.
    EXPECT_EQ(backdrop->GetComponent<engine::RawImage>()->texture(), nullptr);
}

// Counts preview objects as well as the panel, because the two are separate and one could outlive
// the other.
TEST_F(PresentPreviewTest, OneWindowAtATimeAndThePreviewGoesWithItsPanel) {
    const GiftPtr gift = Gift({-1, -1, -1, 30000});
    int acted = 0;
    // The window must hand back the very gift it was given, so the pointers are compared and not
    // the contents.
    PresentPreview::Show(gift, "share_button", [&acted, gift](PresentPreview::ShareDataPtr given) {
        if (given == gift) ++acted;
    });
    Frames(2);
    ASSERT_NE(InPanel("ActionButton"), nullptr);
    Tap(InPanel("ActionButton"));
    EXPECT_EQ(acted, 1);

    PresentPreview::ShowChara(gift->Chara);
    Frames(2);
    EXPECT_EQ(PreviewObjects(), 1) << "the second window replaced the first";
    // ShowChara is given no action, so a button here would be one left over from the first window.
    EXPECT_EQ(InPanel("ActionButton"), nullptr);
    ASSERT_NE(InPanel("CloseButton"), nullptr);
    Tap(InPanel("CloseButton"));
    Frames(1);
    EXPECT_EQ(PresentPreview::instance(), nullptr);
    EXPECT_EQ(PresentPreview::PreviewPanel(), nullptr);
    EXPECT_EQ(PreviewObjects(), 0);

    // Opened twice in one frame: the second window is the live one.
    PresentPreview::Show(gift);
    // No frame runs between the two calls, so the first window is closed while still new. Its late
    // end must not clear the instance that now belongs to the second.
    PresentPreview::Show(gift);
    Frames(2);
    EXPECT_EQ(PreviewObjects(), 1);
    ASSERT_NE(PresentPreview::instance(), nullptr);
    ASSERT_NE(PresentPreview::PreviewPanel(), nullptr);

    // A tap on the dim panel outside the picture closes it too.
    Tap(engine::Vector2(5.0f, 5.0f));
    Frames(1);
    EXPECT_EQ(PresentPreview::instance(), nullptr);
    EXPECT_EQ(PreviewObjects(), 0);
}

// The opening is a task that something waits for, so it must not end by a stray tap.
TEST_F(PresentPreviewTest, OpeningEndsWithItsCloseButtonOnly) {
    auto opening = PresentPreview::OpenWrappingAsync(Gift({2, 10002, 20002, 30003}));
    Frames(2);
    // The same point closes an ordinary preview, as the test before shows.
    Tap(engine::Vector2(5.0f, 5.0f));
    Frames(1);
    EXPECT_EQ(opening.Status(), engine::TaskStatus::Pending) << "a tap beside the picture does not close it";
    ASSERT_NE(InPanel("CloseButton"), nullptr);
    Tap(InPanel("CloseButton"));
    Frames(1);
    // Ending by the button counts as success, while PresentPreview::Close from outside counts as
    // canceled.
    EXPECT_EQ(opening.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(PresentPreview::instance(), nullptr);
    EXPECT_EQ(PreviewObjects(), 0);
}

}  // namespace
}  // namespace LocalApplication
