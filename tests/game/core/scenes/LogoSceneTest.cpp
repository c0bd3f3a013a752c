#include "game/core/scenes/LogoScene.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "game/core/LocalizationSheetX.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/LogoSceneBuilder.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication::scenetest {
namespace {

class LogoSceneTest : public FirstScenesWorld {
protected:
    static std::string ShownLogo() {
        const auto* scene = Util::GetMain<LogoScene>();
        if (!scene || !scene->logoImage || !scene->logoImage->sprite()) return {};
        return scene->logoImage->sprite()->name();
    }
    // Frames until the title is asked for; the frame it was asked in.
    int FrameOfTitleRequest(int limit) {
        EXPECT_TRUE(FramesUntil([] { return SceneLoader::isLoading(); }, limit)) << "no request at frame " << frame;
        return frame;
    }
};

// The templates' bundle is held back: the logo scene is made of its own
// objects and pictures.
TEST_F(LogoSceneTest, TheFirstFrameShowsTheStudioLogoUnderTheOverlayWithoutAnyBundle) {
    UseBuiltBundles("prefab");
    GameInit::Run();
    Frame();
    EXPECT_EQ(Active(), "Logo");
    EXPECT_TRUE(AssetBundleList::IsLoading());
    EXPECT_EQ(ShownLogo(), LogoSceneBuilder::kStudioLogo);
    ASSERT_NE(Util::GetMainCanvasObject(false), nullptr);
    EXPECT_TRUE(Transition::Instance()->isActive()) << "the overlay covers the scene until the first fade-in";
}

// Bundles are in by the second frame: 0.3 + 0.7 + 0.3 and 0.3 + 0.7 after the
// first fade-in starts (the logo scene's first update, frame 2). Each of the
// three fades shows its last step on a frame of its own.
TEST_F(LogoSceneTest, TwoLogosThenTheTitle2Point3SecondsAfterTheFirstFadeIn) {
    GameInit::Run();
    Frames(20);
    EXPECT_EQ(ShownLogo(), LogoSceneBuilder::kStudioLogo);
    Frames(30);
    EXPECT_EQ(ShownLogo(), LogoSceneBuilder::kGameLogo) << "the badge without Japanese lettering outside Japanese";
    const int requested = FrameOfTitleRequest(200);
    const double seconds = (requested - 2) / 30.0;
    EXPECT_GE(seconds, 2.3 - 0.5 / 30.0);
    EXPECT_LE(seconds, 2.3 + 3.5 / 30.0);
    EXPECT_EQ(switches.back(), "Logo");
    Frames(10);
    EXPECT_EQ(Active(), "Title");
}

TEST_F(LogoSceneTest, ATapWhileBundlesLoadIsKeptUntilTheyAreAllThere) {
    UseBuiltBundles("navmesh");
    GameInit::Run();
    Frames(5);
    Tap(engine::Vector2(kWidth / 2.0f, kHeight / 2.0f));
    Frames(20);
    EXPECT_FALSE(SceneLoader::isLoading()) << "the title waits for every bundle";
    EXPECT_EQ(ShownLogo(), LogoSceneBuilder::kStudioLogo) << "the logos go on";
    ReleaseHeldBundle();
    const int released = frame;
    // Long before the logos would have ended (frame 72 or so).
    EXPECT_LE(FrameOfTitleRequest(30) - released, 3) << "requested in the first frame with every bundle";
}

TEST_F(LogoSceneTest, BundlesLateAfterTheLogosKeepTheLastLogoOnScreen) {
    UseBuiltBundles("navmesh");
    GameInit::Run();
    Frames(100);
    EXPECT_FALSE(SceneLoader::isLoading());
    EXPECT_EQ(ShownLogo(), LogoSceneBuilder::kGameLogo);
    ReleaseHeldBundle();
    FrameOfTitleRequest(10);
}

TEST_F(LogoSceneTest, ATapSkipsTheLogosOnceTheBundlesAreIn) {
    GameInit::Run();
    Frames(10);
    Tap(engine::Vector2(kWidth / 2.0f, kHeight / 2.0f));
    EXPECT_LE(FrameOfTitleRequest(5), 14) << "well before the logos would have ended";
}

// Only the first column of a language's chain has a say.
TEST(LogoSprite, AVariantInTheLanguagesOwnColumnElseTheDefault) {
    auto picture = [](const char* name) {
        auto sprite = engine::Sprite::Create(engine::Texture2D::whiteTexture(), {0, 0, 1, 1});
        sprite->SetName(name);
        return sprite;
    };
    LogoScene::LogoSprite logo{picture("default"), {}};
    logo.languageSprites.resize(LocalizationSheetXCount);
    logo.languageSprites[static_cast<int>(LocalizationSheetX::ja)] = picture("ja");
    logo.languageSprites[static_cast<int>(LocalizationSheetX::en_us)] = picture("en_us");
    const struct {
        LanguageCode language;
        const char* shown;
    } cases[] = {
        {LanguageCode::ja, "ja"},
        {LanguageCode::en_us, "en_us"},
        {LanguageCode::en_au, "default"},  // en_us comes later in its chain
        {LanguageCode::ko, "default"},
    };
    for (const auto& c : cases) EXPECT_EQ(logo.sprite(c.language)->name(), c.shown) << static_cast<int>(c.language);

    LogoScene::LogoSprite shortList{picture("default"), {picture("ja")}};
    EXPECT_EQ(shortList.sprite(LanguageCode::zh_tw)->name(), "default") << "a column past the list";
}

}  // namespace
}  // namespace LocalApplication::scenetest
