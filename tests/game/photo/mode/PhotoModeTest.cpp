/*
 * Drives photo mode from opening to saved picture through scripted taps, drags and back keys, and
 * judges it by the windows shown, the albums, the fake gallery and the camera. A run opens photo
 * mode, taps a creature's button to get the frame, taps the frame to shoot and then answers the
 * save question. Input takes effect over frames, so a test steps on before it looks at the result.
 * Save flags are set before the action that depends on them, and tests that loop over cases
 * destroy photo mode at the end of each round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/album/PhotoRecord.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/PhotoContent.h"
#include "PhotoModeWorld.h"

namespace LocalApplication::photomode_test {
namespace {

// Positions in the list ButtonsOf returns for a window with a choice. A window with only an OK
// button is pressed with a plain 0.
constexpr int kYes = 0;
constexpr int kNo = 1;
// The album id given to a creature that has an album of its own; creatures added without an id use
// the free album.
constexpr int kKind = 1;

// The cast is unchecked, so these two are for UI objects only: an object in the world has a plain
// Transform.
engine::RectTransform* RectOf(const engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform());
}
engine::RectTransform* RectOf(const engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// Photo mode must be open with its frame up before TapFrame, because FrameCentre reads the current
// mode without a null check.
class PhotoModeTest : public PhotoModeWorld {
protected:
    // A tap on the frame: shoots unless told otherwise; the save question
    // is up afterwards when it did.
    void TapFrame(int heldFrames = 1) {
        const Vector2 at = FrameCentre();
        pointers->Down(at);
        // The press itself counts as the first held frame, so a hold of 1 adds no idle frame and
        // 17 adds 16.
        pointers->Idle(heldFrames - 1);
        pointers->Up(at);
        Steps(2);
    }
    // A creature album with room for photos.
    static void GiveKindAlbum(int capacity) { Save()->GetCollectionData(kKind)->AlbumCapacity = capacity; }
};

TEST_F(PhotoModeTest, ModeTogglesStandFromTheTopRightCornerByExpansion) {
    struct Case {
        bool expanded;
        std::vector<float> xs;
    } cases[] = {{false, {-160.0f, -80.0f}}, {true, {-280.0f, -200.0f, -120.0f}}};
    for (const Case& c : cases) {
        Save()->SetProgressFlag(PhotoMode::ExpandGardenFlag, c.expanded, false);
        PhotoMode* mode = Open();
        ASSERT_NE(mode, nullptr);
        const auto& toggles = mode->modeToggles();
        // Asserted, not just expected, because the loop below uses the same index for both lists.
        ASSERT_EQ(toggles.size(), c.xs.size()) << "expanded " << c.expanded;
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            engine::RectTransform* rt = RectOf(toggles[i].get());
            // With the anchor at the parent's top right and the pivot at the toggle's own top
            // left, x is the distance from the right edge to the toggle's left side. The toggles
            // stand 80 apart, and a third one moves the whole row.
            EXPECT_VEC2_EQ(rt->anchoredPosition(), Vector2(c.xs[i], -10.0f));
            EXPECT_VEC2_EQ(rt->anchorMin(), Vector2(1.0f, 1.0f));
            EXPECT_VEC2_EQ(rt->pivot(), Vector2(0.0f, 1.0f));
            EXPECT_EQ(toggles[i]->isOn(), i == 0);
        }
        // The last toggle switches to its screen state.
        Tap(toggles.back()->gameObject());
        Step();
        EXPECT_EQ(mode->mode(), c.expanded ? PhotoMode::Mode::AllStage : PhotoMode::Mode::OneScreen);
        // The old mode has to be gone before the next round, or Open could hand it back with the
        // row built for the previous flag.
        engine::Object::Destroy(mode->gameObject());
        Steps(2);
    }
}

TEST_F(PhotoModeTest, WithoutCreaturesTheBackKeyClosesAndTheSceneComesBack) {
    PhotoMode* mode = Open();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->mode(), PhotoMode::Mode::CharaSelect);
    EXPECT_TRUE(mode->selectButtons().empty());
    EXPECT_TRUE(PhotoServices::isPhotoModeOpen());
    // The scene's own UI is hidden for as long as photo mode is open, and closing must bring it
    // back.
    EXPECT_FALSE(stage->sceneUi->activeSelf());

    Back();
    Step();
    EXPECT_FALSE(PhotoServices::isPhotoModeOpen());
    EXPECT_TRUE(stage->sceneUi->activeSelf());
    EXPECT_TRUE(cc->CanZoom());
}

TEST_F(PhotoModeTest, SelectButtonsFollowTheirCreaturesAndGoWithThem) {
    FakeTarget* walker = AddCreature(0.0f, 0.0f);
    FakeTarget* leaver = AddCreature(2.0f, 0.0f);
    PhotoMode* mode = Open();
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->selectButtons().size(), 2u);
    // The buttons are taken to come in the order the creatures were added; the position check
    // below would fail if this one belonged to the leaver.
    engine::GameObject* button = mode->selectButtons().front();

    walker->transform()->SetPosition({1.0f, 0.5f, 0.0f});
    Step();
    EXPECT_VEC2_EQ(RectOf(button)->anchoredPosition(), PhotoMode::CanvasPosition({1.0f, 0.5f, 0.0f}));

    engine::Object::Destroy(leaver->gameObject());
    Steps(2);
    EXPECT_EQ(mode->selectButtons().size(), 1u);

    // The frame opens round the creature.
    Tap(button);
    Step();
    ASSERT_EQ(mode->mode(), PhotoMode::Mode::CharaPhoto);
    // photoRect gives a corner and a size, so half the size is added to get the centre.
    const engine::Rect r = mode->photoRect();
    EXPECT_VEC2_EQ(Vector2(r.x + r.width / 2, r.y + r.height / 2), PhotoMode::CanvasPosition({1.0f, 0.5f, 0.0f}));
    EXPECT_VEC2_EQ(Vector2(r.width, r.height), Vector2(300.0f, 225.0f));
    EXPECT_TRUE(mode->selectButtons().empty());
    // Zooming is blocked while the frame is up, and the back key test above sees it allowed again
    // after closing.
    EXPECT_FALSE(cc->CanZoom());
}

// The frame shoots on release, and only if the finger was down briefly: 14 frames still count as a
// tap and 17 do not. The finger stays on one spot, so time alone decides.
TEST_F(PhotoModeTest, OnlyAShortTapOnTheFrameShoots) {
    AddCreature(0.0f, 0.0f);
    // A No then drops the shot without the warning.
    Save()->SetProgressFlag(PhotoMode::DiscardWarningFlag, true, false);
    struct Case {
        int heldFrames;
        bool shoots;
    } cases[] = {{1, true}, {14, true}, {17, false}};
    for (const Case& c : cases) {
        PhotoMode* mode = OpenFrame();
        ASSERT_NE(mode, nullptr);
        TapFrame(c.heldFrames);
        EXPECT_EQ(mode->isShoting(), c.shoots) << c.heldFrames << " frames";
        EXPECT_EQ(Showing("フリーアルバムに保存しますか?"), c.shoots) << c.heldFrames << " frames";
        // Only a shot leaves a question to answer. With the warning switched off, this one press
        // clears it before the mode is destroyed.
        if (c.shoots) Press("フリーアルバムに保存しますか?", kNo);
        engine::Object::Destroy(mode->gameObject());
        Steps(3);
    }
}

TEST_F(PhotoModeTest, AMovedFingerNeverShootsAndMovesTheFrameAtHalfSpeed) {
    AddCreature(0.0f, 0.0f);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    const Vector2 from = FrameCentre();
    pointers->Down(from);
    std::vector<float> xs;
    for (int i = 1; i <= 8; ++i) {
        pointers->Move(from + Vector2(10.0f * i, 0.0f));
        xs.push_back(mode->photoRect().x);
    }
    // Within 30 pixels the frame holds the finger and stays; from then on
    // every 10 pixels (20 units) move it 10 units.
    EXPECT_FLOAT_EQ(xs[1], xs[0]);
    // The moves to 30, 40 and 50 pixels are not checked, since the hold gives way to dragging
    // around there. The first difference tested is between 50 and 60 pixels.
    for (std::size_t i = 5; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 10.0f, 1e-3f) << "step " << i;
    // The finger has been down for about ten frames, still within a tap's time, so it is the
    // distance that keeps this release from shooting.
    pointers->Up(from + Vector2(80.0f, 0.0f));
    Steps(2);
    EXPECT_FALSE(mode->isShoting());
    EXPECT_EQ(mode->mode(), PhotoMode::Mode::CharaPhoto);
}

TEST_F(PhotoModeTest, PinchSizesTheFrameWithinItsLimitsEitherWayUp) {
    AddCreature(0.0f, 0.0f);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    struct Case {
        bool upright;
        Vector2 largest;
        Vector2 smallest;
    } cases[] = {{false, {600.0f, 450.0f}, {300.0f, 225.0f}}, {true, {450.0f, 600.0f}, {225.0f, 300.0f}}};
    // Both rounds use the same open mode. It starts lying, so only the second round taps the
    // toggle, and that round begins from the smallest size the first one left.
    for (const Case& c : cases) {
        if (c.upright) {
            Tap(mode->orientationToggle()->gameObject());
            Step();
            ASSERT_TRUE(mode->portrait());
        }
        // Read after the turn, so that both fingers start from the frame as it now stands.
        const Vector2 centre = FrameCentre();
        pointers->Down(centre, 0);
        pointers->Down(centre + Vector2(20.0f, 0.0f), 1);
        // The gap grows from 20 to 600 pixels, far beyond what doubling takes: in the geometry
        // tests 50 pixels already add half the base. Closing to 1 pixel overshoots the lower limit
        // in the same way.
        for (float dx : {200.0f, 400.0f, 600.0f}) pointers->Move(centre + Vector2(dx, 0.0f), 1);
        const engine::Rect big = mode->photoRect();
        EXPECT_VEC2_EQ(Vector2(big.width, big.height), c.largest);
        for (float dx : {300.0f, 10.0f, 1.0f}) pointers->Move(centre + Vector2(dx, 0.0f), 1);
        const engine::Rect small = mode->photoRect();
        EXPECT_VEC2_EQ(Vector2(small.width, small.height), c.smallest);
        // The image on screen must follow the calculated rectangle, not only photoRect itself.
        EXPECT_VEC2_EQ(RectOf(mode->rectImage())->sizeDelta(), c.smallest);
        // Held past a tap's time, so the last finger's release is no tap.
        pointers->Idle(15);
        pointers->Up(centre + Vector2(1.0f, 0.0f), 1);
        pointers->Up(centre, 0);
        Steps(2);
        EXPECT_FALSE(mode->isShoting()) << "a pinch is no tap";
    }
}

// The frame has to reach the side before the camera moves. From the middle its corner has 225
// units to go, and 20 pixels of finger move it 20 units, so about a dozen of the 30 moves pass
// first. The finger also sinks 5 pixels a move, to show that vertical dragging leaves the camera
// alone.
TEST_F(PhotoModeTest, AFramePushedAgainstASideScrollsTheCameraSidewaysOnly) {
    cc->SetGroundWidth(22.0f);
    // Zoomed in, the camera could move up and down as well.
    cc->ChangeZoom(2);
    cc->ChangeViewSize();
    AddCreature(0.0f, 0.0f);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    const Vector2 from = FrameCentre();
    const Vector2 start = cc->move();
    pointers->Down(from);
    std::vector<float> steps;
    for (int i = 1; i <= 30; ++i) {
        // Read right before the move, so each entry holds what that single frame did to the
        // camera.
        const float before = cc->move().x;
        pointers->Move(from + Vector2(-20.0f * i, -5.0f * i));
        steps.push_back(cc->move().x - before);
    }
    pointers->Up(from + Vector2(-600.0f, -150.0f));
    Step();
    EXPECT_LT(cc->move().x, start.x);
    EXPECT_FLOAT_EQ(cc->move().y, start.y);
    // The scroll has a fixed pace of 0.2 per frame, however far the finger moves. Frames without
    // scrolling pass too, which is why the check on the start position above is needed.
    for (float step : steps) EXPECT_TRUE(step == 0.0f || std::fabs(step + 0.2f) < 1e-4f) << step;
    EXPECT_NEAR(mode->photoRect().x, -375.0f, 1e-3f);
}

// Without the flag, No at the save question opens a warning whose Yes throws the shot away and
// whose No returns to the question. The tick box is stored even when the warning is answered with
// No, as the second row shows.
TEST_F(PhotoModeTest, TheDiscardWarningAndItsNeverAgainBox) {
    AddCreature(0.0f, 0.0f);
    struct Case {
        const char* what;
        bool flagBefore;
        bool tick;
        // The answer to the warning, used only in rows where one appears.
        int answer;
        bool warned;
        bool discarded;
        bool flagAfter;
    } cases[] = {
        {"flag set: No discards at once", true, false, kNo, false, true, true},
        {"ticked and No: back at the question, flag set", false, true, kNo, true, false, true},
        {"Yes discards, flag untouched", false, false, kYes, true, true, false},
    };
    for (const Case& c : cases) {
        Save()->SetProgressFlag(PhotoMode::DiscardWarningFlag, c.flagBefore, false);
        PhotoMode* mode = OpenFrame();
        ASSERT_NE(mode, nullptr) << c.what;
        TapFrame();
        ASSERT_TRUE(Showing("フリーアルバムに保存しますか?")) << c.what;
        Press("フリーアルバムに保存しますか?", kNo);
        EXPECT_EQ(Showing("撮影した写真は保存されず"), c.warned) << c.what;
        if (c.warned) {
            if (c.tick) {
                engine::GameObject* warning = TextWith("撮影した写真は保存されず");
                // The box is not under the text but beside it, so the search starts from their
                // common parent, as ButtonsOf does for the buttons.
                auto* box = warning->transform()->parent()->gameObject()->GetComponentInChildren<engine::Toggle>();
                ASSERT_NE(box, nullptr);
                Tap(box->gameObject());
                Step();
            }
            Press("撮影した写真は保存されず", c.answer);
        }
        EXPECT_FALSE(Showing("撮影した写真は保存されず")) << c.what;
        // The question stays open underneath the warning, so keeping the shot means it is still
        // there to be answered.
        EXPECT_EQ(Showing("フリーアルバムに保存しますか?"), !c.discarded) << c.what;
        EXPECT_EQ(mode->isShoting(), !c.discarded) << c.what;
        EXPECT_EQ(Save()->IsProgressFlag(PhotoMode::DiscardWarningFlag), c.flagAfter) << c.what;
        if (!c.discarded) {
            // The back key is the question's cancel again; with the flag now
            // set it throws the shot away at once.
            Back();
            Steps(2);
            EXPECT_FALSE(Showing("フリーアルバムに保存しますか?")) << c.what;
            EXPECT_FALSE(mode->isShoting()) << c.what;
        }
        engine::Object::Destroy(mode->gameObject());
        Steps(2);
    }
}

TEST_F(PhotoModeTest, YesSavesA600By450PhotoAndTheFreeAlbumHasNoFavouriteToggle) {
    AddCreature(0.0f, 0.0f);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    TapFrame();
    Press("フリーアルバムに保存しますか?", kYes);
    // Guards the front() below, which needs an album with at least one photo.
    ASSERT_EQ(Album().GetAlbumCount(IPhotoTarget::FreeAlbumId), 1);
    const auto photo = Album().GetCharaAlbum(IPhotoTarget::FreeAlbumId).front();
    const auto texture = PhotoRecord::Texture(*photo);
    ASSERT_NE(texture, nullptr);
    // The frame is still at its opening size of 300 x 225 units, yet the photo is 600 x 450: its
    // size does not follow the frame's.
    EXPECT_EQ(texture->width(), 600);
    EXPECT_EQ(texture->height(), 450);
    EXPECT_TRUE(PhotoRecord::exists(*photo));

    ASSERT_TRUE(Showing("フリーアルバムに保存しました"));
    // Looked up while the done window is open; after OK the toggle would be missing for any album.
    EXPECT_EQ(engine::GameObject::Find("FavoriteToggle"), nullptr);
    Press("フリーアルバムに保存しました", 0);
    // A saved shot leads back to creature select, while a discarded one returns to the frame.
    EXPECT_EQ(mode->mode(), PhotoMode::Mode::CharaSelect);
    EXPECT_FALSE(mode->isShoting());
}

TEST_F(PhotoModeTest, AnUprightShotIs450By600AndACreatureAlbumTakesTheFavourite) {
    GiveKindAlbum(10);
    AddCreature(0.0f, 0.0f, kKind);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    Tap(mode->orientationToggle()->gameObject());
    Step();
    TapFrame();
    // The free album's question contains this text as well, so it is the count in the creature's
    // own album that shows where the photo went.
    Press("アルバムに保存しますか?", kYes);
    ASSERT_EQ(Album().GetAlbumCount(kKind), 1);
    const auto photo = Album().GetCharaAlbum(kKind).front();
    EXPECT_EQ(PhotoRecord::Texture(*photo)->width(), 450);
    EXPECT_EQ(PhotoRecord::Texture(*photo)->height(), 600);

    // The label's area ticks the toggle as well.
    ASSERT_NE(engine::GameObject::Find("FavoriteToggle"), nullptr);
    Tap(TextWith("おきにいり写真に登録"));
    Step();
    // OK comes first, before the share buttons.
    Press("アルバムに保存しました", 0);
    // The tick takes effect when the done window is closed with OK, so the best shot is read only
    // now.
    ASSERT_NE(Album().GetBestShotData(kKind), nullptr);
    // The shot time serves to recognise the photo that was just saved.
    EXPECT_EQ(Album().GetBestShotData(kKind)->shotTime, photo->shotTime);
}

TEST_F(PhotoModeTest, AFullAlbumSavesByItselfOnceAPhotoIsDeleted) {
    Save()->Data()->FreeAlbumCapacity = 1;
    // The one place is taken by an 8 x 6 picture, so the width checked at the end tells the new
    // photo from this one.
    ASSERT_NE(Album().AddPhoto(IPhotoTarget::FreeAlbumId, TextureUtil::Create(8, 6, engine::TextureFormat::ARGB32), true),
              nullptr);
    AddCreature(0.0f, 0.0f);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    TapFrame();
    Press("フリーアルバムに保存しますか?", kYes);
    ASSERT_TRUE(Showing("アルバムがいっぱいです"));
    Press("アルバムがいっぱいです", 0);
    Steps(2);

    // The album's page: choosing its one photo asks to delete it.
    auto cells = engine::Object::FindObjectsOfType<PhotoContent>();
    ASSERT_FALSE(cells.empty()) << "the album view shows its photo";
    // While the shot waits for room, photo mode puts its own action on the album's cells. The test
    // calls that action directly instead of tapping a cell.
    ASSERT_TRUE(PhotoContent::selectAction);
    PhotoContent::selectAction(*cells.front());
    Step();
    ASSERT_TRUE(Showing("この写真をさくじょしますか?"));
    Press("この写真をさくじょしますか?", kYes);
    Steps(3);

    // No second save question comes: deleting the photo is enough to store the waiting shot.
    ASSERT_TRUE(Showing("フリーアルバムに保存しました"));
    ASSERT_EQ(Album().GetAlbumCount(IPhotoTarget::FreeAlbumId), 1);
    EXPECT_EQ(PhotoRecord::Texture(*Album().GetCharaAlbum(IPhotoTarget::FreeAlbumId).front())->width(), 600);
    // The action is static and outlives the view, so if it stayed set, a later tap in the album
    // would still ask to delete.
    EXPECT_FALSE(PhotoContent::selectAction) << "the album's own tap is back";
}

TEST_F(PhotoModeTest, TheAlbumChoiceSavesIntoTheRowTappedOrDropsTheShotWithItsPanel) {
    Save()->SetProgressFlag(PhotoMode::DiscardWarningFlag, true, false);
    AddCreature(0.0f, 0.0f);
    // The warning is off for both rounds, so leaving the list drops the shot without another
    // question.
    for (const bool pick : {true, false}) {
        PhotoMode* mode = OpenFrame();
        ASSERT_NE(mode, nullptr);
        TapFrame();
        auto question = ButtonsOf("フリーアルバムに保存しますか?");
        ASSERT_EQ(question.size(), 3u) << "yes, no and the album choice";
        // The album choice is the last button, after those at kYes and kNo.
        Tap(question.back()->gameObject());
        Steps(2);
        ASSERT_TRUE(Showing("保存先のアルバムを選んでください"));
        const auto rows = engine::Object::FindObjectsOfType<AlbumSelectContent>();
        ASSERT_FALSE(rows.empty());
        if (pick) {
            // The hint lies over the list and is closed first. The rows behind it already exist,
            // so those found above stay valid.
            Press("保存先のアルバムを選んでください", 0);
            // The free album's row comes first.
            AlbumSelectContent* row = rows.front();
            ASSERT_TRUE(row->choice());
            EXPECT_EQ(row->choice()->AlbumId(), IPhotoTarget::FreeAlbumId);
            row->Select();
            Steps(2);
            EXPECT_EQ(Album().GetAlbumCount(IPhotoTarget::FreeAlbumId), 1);
            EXPECT_TRUE(Showing("フリーアルバムに保存しました"));
            Press("フリーアルバムに保存しました", 0);
        } else {
            // The key closes the hint, then the list's panel, which drops
            // the shot.
            Back();
            Steps(2);
            EXPECT_FALSE(Showing("保存先のアルバムを選んでください"));
            // Closing the hint alone must not cost the shot; only closing the list does.
            EXPECT_TRUE(mode->isShoting());
            Back();
            Steps(2);
            EXPECT_TRUE(engine::Object::FindObjectsOfType<AlbumSelectContent>().empty());
            EXPECT_FALSE(mode->isShoting());
            EXPECT_EQ(mode->mode(), PhotoMode::Mode::CharaPhoto);
        }
        // Static like the photo cells' action, so it has to be cleared on both ways out, by
        // picking a row and by backing out.
        EXPECT_FALSE(AlbumSelectContent::clickAction) << "the rows' own tap is back";
        engine::Object::Destroy(mode->gameObject());
        Steps(2);
    }
}

TEST_F(PhotoModeTest, ScreenShotsReachTheGalleryAndGiveTheCameraBack) {
    // The third toggle, for the whole stage, exists only with this flag.
    Save()->SetProgressFlag(PhotoMode::ExpandGardenFlag, true, false);
    cc->SetGroundWidth(22.0f);
    struct Case {
        const char* what;
        int toggle;
        bool failing;
    } cases[] = {{"one screen", 1, false}, {"whole stage", 2, false}, {"a gallery that fails", 1, true}};
    for (const Case& c : cases) {
        gallery->SetFailing(c.failing);
        // Away from the centre, so that a camera merely reset to its default place would fail the
        // comparison below.
        cc->SetCameraPos({3.0f, 0.0f});
        const engine::Vector3 position = cc->camera->transform()->position();
        const float size = cc->camera->orthographicSize();
        // Taken before photo mode opens, because the width expected for the whole stage is worked
        // out from it.
        const float ground = cc->GroundScale();
        const int saves = gallery->SaveCount();
        PhotoMode* mode = Open();
        ASSERT_NE(mode, nullptr);
        Tap(mode->modeToggles()[static_cast<std::size_t>(c.toggle)]->gameObject());
        Step();
        pointers->Tap({180.0f, 300.0f});
        Steps(4);
        // The fake gallery counts attempts, so the failing round raises the number as well.
        EXPECT_EQ(gallery->SaveCount(), saves + 1) << c.what;
        EXPECT_EQ(Showing("端末に保存しました"), !c.failing) << c.what;
        // A successful save holds the mode until its window is closed. A failed one shows no such
        // window and has to let go by itself.
        EXPECT_EQ(mode->isShoting(), !c.failing) << c.what;
        if (!c.failing) {
            const auto names = gallery->Names();
            ASSERT_FALSE(names.empty());
            // The name is a folder and a file joined by a slash, and Picture wants the two apart.
            const auto slash = names.back().find('/');
            const auto* png = gallery->Picture(names.back().substr(0, slash), names.back().substr(slash + 1));
            ASSERT_NE(png, nullptr) << c.what;
            const auto picture = TextureUtil::LoadImage(*png, engine::TextureFormat::RGB24);
            // The whole stage is as many screens wide as the ground scale says, cut to whole
            // pixels: a scale of 1.5 would give 562 from 562.5. The height stays that of one
            // screen.
            const int width = c.toggle == 2 ? static_cast<int>(std::floor(ground * 375.0f)) : 375;
            EXPECT_EQ(picture->width(), width) << c.what;
            EXPECT_EQ(picture->height(), 667) << c.what;
            Press("端末に保存しました", 0);
            EXPECT_FALSE(mode->isShoting()) << c.what;
        }
        // Checked before the mode is destroyed, so it is the end of the shot that restores the
        // camera, not the closing, and a failed save must restore it too.
        EXPECT_VEC2_EQ(Vector2(cc->camera->transform()->position().x, cc->camera->transform()->position().y),
                       Vector2(position.x, position.y));
        EXPECT_FLOAT_EQ(cc->camera->orthographicSize(), size) << c.what;
        EXPECT_TRUE(cc->enabled()) << c.what;
        engine::Object::Destroy(mode->gameObject());
        Steps(2);
    }
}

TEST_F(PhotoModeTest, ClosingMidSaveKeepsWhatWasSavedAndDropsWhatWasNot) {
    GiveKindAlbum(10);
    FakeTarget* own = AddCreature(0.0f, 0.0f, kKind);
    // Saved, its done window open with the favourite ticked: the photo
    // stays, the favourite is not applied.
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    TapFrame();
    Press("アルバムに保存しますか?", kYes);
    ASSERT_TRUE(Showing("アルバムに保存しました"));
    Tap(TextWith("おきにいり写真に登録"));
    Step();
    // The done window outlives photo mode, so its OK can still be pressed with no mode behind it.
    engine::Object::Destroy(mode->gameObject());
    Step();
    Press("アルバムに保存しました", 0);
    EXPECT_EQ(Album().GetAlbumCount(kKind), 1);
    EXPECT_EQ(Album().GetBestShotData(kKind), nullptr);

    // A full free album, its notice open: the shot goes with photo mode.
    engine::Object::Destroy(own->gameObject());
    // The first creature is gone by now, so the button OpenFrame taps belongs to this one, which
    // uses the free album.
    AddCreature(0.0f, 0.0f);
    // With no room at all the album counts as full while empty, so the final count of 0 shows that
    // nothing was stored.
    Save()->Data()->FreeAlbumCapacity = 0;
    Step();
    mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    TapFrame();
    Press("フリーアルバムに保存しますか?", kYes);
    ASSERT_TRUE(Showing("アルバムがいっぱいです"));
    engine::Object::Destroy(mode->gameObject());
    Step();
    // With photo mode open, this OK leads to the album for deleting a photo; here it must lead
    // nowhere.
    Press("アルバムがいっぱいです", 0);
    Steps(3);
    EXPECT_EQ(Album().GetAlbumCount(IPhotoTarget::FreeAlbumId), 0);
    // Album:: means the view class. The fixture's helper Album() hides that name elsewhere, but
    // before :: functions are not considered.
    EXPECT_EQ(Album::CurrentAlbum(), nullptr) << "no album view opened for a closed photo mode";
    EXPECT_FALSE(PhotoContent::selectAction);
}

// The key goes to the topmost window, one layer per press. DiscardWarningFlag has to be off here,
// or the first press would drop the shot without a warning.
TEST_F(PhotoModeTest, TheBackKeyClosesWhatIsOpenFirst) {
    AddCreature(0.0f, 0.0f);
    PhotoMode* mode = OpenFrame();
    ASSERT_NE(mode, nullptr);
    TapFrame();
    // The question's cancel opens the warning; the key closes the warning
    // and is the question's cancel again.
    Back();
    Steps(2);
    EXPECT_TRUE(Showing("撮影した写真は保存されず"));
    EXPECT_TRUE(Showing("フリーアルバムに保存しますか?"));
    Back();
    Steps(2);
    EXPECT_FALSE(Showing("撮影した写真は保存されず"));
    EXPECT_TRUE(Showing("フリーアルバムに保存しますか?"));
    // That the warning comes up again shows the question underneath still answers the key.
    Back();
    Steps(2);
    ASSERT_TRUE(Showing("撮影した写真は保存されず"));
    Press("撮影した写真は保存されず", kYes);
    // Then the frame steps back to creature select, and that closes.
    ASSERT_EQ(mode->mode(), PhotoMode::Mode::CharaPhoto);
    ASSERT_FALSE(mode->isShoting());
    // With no window left, each press goes back one mode, from the frame to creature select and
    // from there out.
    Back();
    Step();
    EXPECT_EQ(mode->mode(), PhotoMode::Mode::CharaSelect);
    Back();
    Step();
    EXPECT_FALSE(PhotoServices::isPhotoModeOpen());
}

}  // namespace
}  // namespace LocalApplication::photomode_test
