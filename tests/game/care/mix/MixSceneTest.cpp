// The re-colouring scene: keep slots, the two questions and the commit.
#include <gtest/gtest.h>

#include <algorithm>

#include "MixSceneWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "game/care/mix/MixTexture.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/Character.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/HedgehogOds.h"
#include "engine/ui/Image.h"
#include "game/core/CameraUtil.h"

namespace LocalApplication::mixtest {
namespace {

// A garden creature's body without the actor's own behaviour.
class OwnChara : public Character {};

// Every test starts in the opened scene with its opening messages already read. Most call the
// scene's methods directly and use taps only where the input itself matters.
class MixSceneTest : public MixSceneWorld {
protected:
    void SetUp() override {
        MixSceneWorld::SetUp();
        scene = OpenMix();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // scene, samples 0 to 4 and the first five slots without further checks.
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->mixSamples.size(), 5u);
        ASSERT_GE(scene->keepIcons.size(), 5u);
    }

    // The icons a keep slot shows, by part type.
    static std::vector<std::string> SlotIcons(engine::GameObject* slot) {
        std::vector<std::string> names;
        for (engine::GameObject* image : MixScene::SlotImages(slot)) {
            const auto sprite = image->GetComponent<engine::Image>()->sprite();
            // An image without a sprite adds an empty name, so each position still stands for its
            // part type and the list can be compared with SampleIcons.
            names.push_back(sprite ? sprite->name() : std::string());
        }
        return names;
    }
    // Gives the same shape as SlotIcons, one name per part type and an empty one for a missing
    // part. Comparing the two relies on an icon's sprite bearing the name of its part.
    static std::vector<std::string> SampleIcons(const MixSample* sample) {
        std::vector<std::string> names;
        for (int type = 0; type < MixPartsOds::PartsLength; ++type)
            names.push_back(sample->Item(type) ? sample->Item(type)->Name() : std::string());
        return names;
    }
    static bool MarkShown(const MixSample* sample) {
        // Looks at the parents too, so a mark that is on but sits under a hidden object counts as
        // not shown.
        return sample->keepMark->activeInHierarchy();
    }
    // Runs frames until the scene reports no change in progress, with 400 as the limit. Callers
    // assert the result, so a change that never ends fails the test instead of hanging it.
    bool AllStill() { return FramesUntil([this] { return !scene->IsChanging(); }, 400); }

    MixScene* scene = nullptr;
};

TEST_F(MixSceneTest, KeptSamplesFillTheSlotsInOrderAndTheSlotsCloseUpWhenOneIsLetGo) {
    auto& samples = scene->mixSamples;
    for (int i : {0, 1, 2}) scene->ChangeKeep(samples[static_cast<std::size_t>(i)], true);
    EXPECT_EQ(scene->keepIndices, (std::vector<int>{0, 1, 2}));
    for (std::size_t j = 0; j < 3; ++j) {
        ASSERT_TRUE(scene->keepIcons[j]->activeSelf()) << j;
        EXPECT_EQ(SlotIcons(scene->keepIcons[j]), SampleIcons(samples[j])) << j;
        EXPECT_TRUE(MarkShown(samples[j])) << j;
    }
    EXPECT_FALSE(scene->keepIcons[3]->activeSelf());

    // Letting go of the first sample moves the others down: the indices go from 0, 1, 2 to 1, 2,
    // slot 0 now shows sample 1, slot 1 shows sample 2, and slot 2 goes dark.
    scene->ChangeKeep(samples[0], false);
    EXPECT_EQ(scene->keepIndices, (std::vector<int>{1, 2}));
    EXPECT_EQ(SlotIcons(scene->keepIcons[0]), SampleIcons(samples[1]));
    EXPECT_EQ(SlotIcons(scene->keepIcons[1]), SampleIcons(samples[2]));
    EXPECT_FALSE(scene->keepIcons[2]->activeSelf());
    EXPECT_FALSE(MarkShown(samples[0]));

    // A re-draw passes the kept samples by; every other one changes, and no
    // two samples, nor a sample and the saved look, end up alike.
    std::vector<int> before;
    for (const MixSample* sample : samples) before.push_back(sample->MixId);
    scene->ReGenerate();
    Frame();
    // The main canvas is hidden while the samples change, and with it the scene's buttons.
    EXPECT_FALSE(scene->mainCanvas->activeSelf());
    ASSERT_TRUE(AllStill());
    // One more frame after the change has ended, before the canvas is expected back.
    Frame();
    EXPECT_TRUE(scene->mainCanvas->activeSelf());
    std::vector<int> after;
    for (const MixSample* sample : samples) after.push_back(sample->MixId);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Samples 1 and 2 are still kept from the steps above. Sample 0 was let go, so it must
        // change along with 3 and 4.
        if (i == 1 || i == 2)
            EXPECT_EQ(after[i], before[i]) << i;
        else
            EXPECT_NE(after[i], before[i]) << i;
        EXPECT_NE(after[i], savedPattern) << i;
        // The count includes the sample itself, so 1 means that no other sample has the same look.
        EXPECT_EQ(std::count(after.begin(), after.end(), after[i]), 1) << i;
    }
}

TEST_F(MixSceneTest, WithEverySampleKeptTheChangeButtonChangesNothing) {
    std::vector<int> before;
    for (MixSample* sample : scene->mixSamples) {
        scene->ChangeKeep(sample, true);
        before.push_back(sample->MixId);
    }
    scene->ReGenerate();
    // Checked straight after the call: with nothing free to change, no change may even begin.
    EXPECT_FALSE(scene->IsChanging());
    // Gives a change that started late time to show before the canvas and the ids are compared.
    Frames(60);
    EXPECT_TRUE(scene->mainCanvas->activeSelf());
    std::vector<int> after;
    for (const MixSample* sample : scene->mixSamples) after.push_back(sample->MixId);
    EXPECT_EQ(after, before);
}

TEST_F(MixSceneTest, ATapOnASampleOpensItsQuestion) {
    MixSample* sample = scene->mixSamples[1];
    engine::Camera* camera = CameraUtil::GetMainCamera();
    ASSERT_NE(camera, nullptr);
    // The tap point is the centre of the sample's drawn bounds projected to the screen, so this
    // test goes through the camera and the input path instead of calling Select.
    const engine::Vector3 at = camera->WorldToScreenPoint(sample->rendererBounds().center);
    Tap({at.x, at.y});
    Frames(2);
    ASSERT_NE(scene->panel, nullptr);
    EXPECT_FALSE(scene->mainCanvas->activeSelf());
    EXPECT_TRUE(scene->cameraCanvas->activeSelf());
}

TEST_F(MixSceneTest, TogglingKeepOnTheQuestionClosesTheSelection) {
    scene->Select(scene->mixSamples[3]);
    ASSERT_NE(scene->panel, nullptr);
    // The question is still open here, so this one call has to record the sample, close the panel
    // and bring the main canvas back.
    scene->ChangeKeep(scene->mixSamples[3], true);
    Frames(2);
    EXPECT_EQ(scene->panel, nullptr);
    EXPECT_TRUE(scene->mainCanvas->activeSelf());
    EXPECT_FALSE(scene->cameraCanvas->activeSelf());
    EXPECT_EQ(scene->keepIndices, (std::vector<int>{3}));
}

TEST_F(MixSceneTest, EveryWayOutOfTheQuestionsKeepsThePatternAndTheTicket) {
    enum class Way { NoOnFirst, BackKeyOnFirst, NoOnSecond, BackKeyOnSecond };
    // All four ways run in the same scene without reopening it. Each round therefore also shows
    // that the one before left the scene ready for another selection, with the pattern and the
    // ticket untouched.
    for (Way way : {Way::NoOnFirst, Way::BackKeyOnFirst, Way::NoOnSecond, Way::BackKeyOnSecond}) {
        SCOPED_TRACE(static_cast<int>(way));
        scene->Select(scene->mixSamples[2]);
        ASSERT_NE(scene->panel, nullptr);
        EXPECT_FALSE(scene->mainCanvas->activeSelf());
        EXPECT_TRUE(scene->cameraCanvas->activeSelf());
        Frames(2);
        // Yes on the first question leads to the second, and the scene's panel member then refers
        // to that one. It is read again after the tap for this reason.
        if (way == Way::NoOnSecond || way == Way::BackKeyOnSecond) {
            Tap(DialogButton(scene->panel, kYes));
            Frames(2);
            ASSERT_NE(scene->panel, nullptr);
        }
        if (way == Way::NoOnFirst || way == Way::NoOnSecond) {
            Tap(DialogButton(scene->panel, kNo));
        } else {
            Back();
        }
        Frames(2);
        EXPECT_EQ(scene->panel, nullptr);
        EXPECT_TRUE(scene->mainCanvas->activeSelf());
        EXPECT_FALSE(scene->cameraCanvas->activeSelf());
        EXPECT_EQ(Save().GetMixPattern(), savedPattern);
        EXPECT_EQ(Tickets(), 1);
    }
}

TEST_F(MixSceneTest, YesToBothQuestionsSavesThePatternAndUsesOneTicket) {
    MixSample* chosen = scene->mixSamples[1];
    // Noted before the questions, so the saved pattern is compared with what the sample showed
    // when it was chosen.
    const int pattern = chosen->MixId;
    scene->Select(chosen);
    Frames(2);
    Tap(DialogButton(scene->panel, kYes));
    Frames(2);
    // The panel is looked up anew: the first Yes has replaced it with the second question.
    Tap(DialogButton(scene->panel, kYes));
    Frames(2);
    EXPECT_EQ(Save().GetMixPattern(), pattern);
    // The world's setup gave the player exactly one ticket, so none may be left.
    EXPECT_EQ(Tickets(), 0);
    // The scene's own buttons are gone; the closing message is up.
    EXPECT_EQ(scene->mainCanvas->transform()->childCount(), 0);
    EXPECT_NE(PanelBuilder::NewestPanel(), nullptr);

    // The player's own creature then wears the saved look: its skin is the
    // look composed afresh, pixel for pixel. The hook is connected as the
    // install connects it.
    CareHooks::mixTexture = [](int look) { return MixTexture::GetTexture(look); };
    // A creature put together by hand. The flower holder, the animation controller, the collider
    // and the body's create function are all in place before InitChara is called.
    engine::GameObject* root = engine::GameObject::Create("Own");
    engine::GameObject::Create(NormalCharaPrefab::kFlowerHolder, root)->SetActive(false);
    auto* own = root->AddComponent<OwnChara>();
    own->anime = root->AddComponent<AnimeController>();
    own->collider = root->AddComponent<engine::BoxCollider>();
    own->p = &CharaBodyPrefab::CreateNormal;
    own->InitChara(Save().EntryChara(HedgehogOds::MixCharaId, 30, false));
    const auto expected = MixTexture::GetTexture(pattern);
    ASSERT_NE(own->ownedSkin(), nullptr);
    ASSERT_NE(expected, nullptr);
    // A different texture object with equal pixels: the creature has its own composed copy, not
    // one shared with this call.
    EXPECT_NE(own->ownedSkin(), expected);
    EXPECT_TRUE(own->ownedSkin()->pixels() == expected->pixels());
    const auto& pixels = expected->pixels();
    // Two blank textures would also be equal, so the comparison above is backed by a count of
    // pixels that are not fully transparent.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](engine::Color32 c) { return c.a > 0; }), 10000)
        << "the look's layers drew something";
    // The hook is static and would otherwise stay connected for the tests that follow.
    CareHooks::Reset();
}

}  // namespace
}  // namespace LocalApplication::mixtest
