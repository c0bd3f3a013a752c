// The share scene on a headless world, with the care world's own creature
// (a bloom and a growing plant) as the gift: the record is kept at once with
// its picture, the name choices, the custom name, the link that follows the
// chosen name, the share text in the outbox, the history's resend window and
// the back key.
#include "game/share/send/ShareScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clipboard.h"
#include "engine/device/MemoryClipboard.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/care/PreviewSceneWorld.h"
#include "game/core/GameConst.h"
#include "game/core/Localizer.h"
#include "game/core/PrefabId.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/SharePicture.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/HedgehogOds.h"
#include "game/menu/MenuEnvironment.h"
#include "game/photo/TextureUtil.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/preview/PresentPreviewInstall.h"
#include "game/share/send/ShareHistoryContent.h"
#include "game/share/send/SharePhoto.h"
#include "game/share/send/ShareSceneInstall.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/share/send/wrapping/WrappingInstall.h"

namespace LocalApplication {
namespace {

// Runs the real scene headless and drives it with taps, the back key and counted frames. The
// scene's static entry points and the hooks outlive a single test, so SetUp and TearDown have to
// mirror each other.
class ShareSceneTest : public caretest::PreviewSceneWorld {
protected:
    // The base world comes first, since the installs build on it. The memory clipboard lets a test
    // read back what the copy button wrote. With no share sheet backend, shares are looked for as
    // folders under data/share-outbox, which is where OutboxTexts searches.
    void SetUp() override {
        PreviewSceneWorld::SetUp();
        WrappingInstall::Install();
        PresentPreviewInstall::Install();
        ShareSceneInstall::Install();
        engine::Clipboard::SetBackend(std::make_shared<engine::MemoryClipboard>());
        engine::ShareSheet::SetBackend(nullptr);
    }
    // What is cleared here is static, so anything left behind would carry over into the next test
    // of the same process. The history cell's template is replaced by an empty one, and the base
    // world goes last because the rest was set up on top of it.
    void TearDown() override {
        ShareScene::ShareChara = nullptr;
        MenuEnvironment::Reset();
        MenuHooks::Reset();
        engine::Clipboard::SetBackend(nullptr);
        engine::TemplateRegistry::Register(PrefabId::ShareHistoryContent, {});
        PreviewSceneWorld::TearDown();
    }

    // The menu's way in: the creature put on the scene, "Share" loaded.
    ShareScene* OpenScene() {
        // The scene goes back to where it was opened from.
        engine::SceneManager::LoadScene("Garden");
        Frames(2);
        // Garden has to be the current scene by now, because the share scene remembers where to
        // return when it closes. The twenty frames after this call let "Share" load; if it did
        // not, Instance() is null and the callers assert on that.
        MenuEnvironment::shareChara(key);
        Frames(20);
        return ShareScene::Instance();
    }
    // Into the naming step with a new gift, as the wrapping panel goes on.
    ShareScene* Naming() {
        // Helpers that return a value cannot use the ASSERT macros, so each missing step ends in
        // nullptr and the calling test asserts on the result. The callback is invoked directly,
        // without going through the panel's own buttons or a payment.
        ShareScene* scene = OpenScene();
        if (!scene || !scene->wrapping || !scene->wrapping->onNameSelect) return nullptr;
        scene->wrapping->onNameSelect();
        // The naming window appears some frames after the callback, once the gift and its picture
        // are made, so it is polled for with a limit of 60 frames instead of being expected at
        // once.
        if (!FramesUntil([&] { return static_cast<bool>(scene->namingWindow); }, 60)) return nullptr;
        Frames(2);
        return scene;
    }

    // The localised name of kind 1, the same number under which the name test stores a player's
    // own name. It is the default choice in the naming window.
    static std::string KindName() { return Localizer::Get(HedgehogOds::GetData(1)->Name()); }
    // Cuts the deep link prefix off and leaves the encoded gift. A link that does not start with
    // the prefix yields an empty token, not a wrongly cut one.
    static std::string Token(const std::string& link) {
        const std::string prefix = GameConst::DeepLinkUrl();
        return link.starts_with(prefix) ? link.substr(prefix.size()) : std::string();
    }
    // The name the link carries.
    static std::string LinkName(const std::string& link) {
        // The name is read by decoding the link with PresentChecker, not from the scene's fields,
        // so a link left stale after a rename shows up. A token that cannot be decoded gives "(no
        // gift)", which fails the comparison with a readable message instead of dereferencing
        // nothing.
        const auto gift = PresentChecker::DecodeToken(Token(link));
        return gift ? GiftFactory::CharaName(*gift) : std::string("(no gift)");
    }
    // Finds a button by the sprite it shows, and the first match in the hierarchy wins. A null
    // root is accepted, so the newest panel can be passed in unchecked; both a missing root and a
    // missing button come back as nullptr.
    static engine::Button* ButtonWithSprite(engine::GameObject* root, const std::string& sprite) {
        if (!root) return nullptr;
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            auto* image = button->gameObject()->GetComponent<engine::Image>();
            if (image && image->sprite() && image->sprite()->name() == sprite) return button;
        }
        return nullptr;
    }
    // Joins the texts without separators, which is enough for searching one phrase inside a single
    // text. With no panel open the result is empty, so a search for a question fails in the same
    // way as with some other panel on top.
    static std::string NewestPanelText() {
        std::string all;
        if (engine::GameObject* panel = PanelBuilder::NewestPanel())
            for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) all += text->text();
        return all;
    }
    // The custom-name panel's field filled and confirmed, or closed.
    void EnterInCustomPanel(const std::string& name) {
        // Works on whichever panel is newest, so the custom toggle must have been tapped and its
        // frames run before. A failed ASSERT in here leaves only this helper, not the test that
        // called it.
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        ASSERT_NE(panel, nullptr);
        auto fields = panel->GetComponentsInChildren<engine::InputField>();
        ASSERT_FALSE(fields.empty());
        fields.front()->SetText(name);
        engine::Button* check = ButtonWithSprite(panel, "check");
        ASSERT_NE(check, nullptr);
        Tap(check->gameObject());
        Frames(2);
    }
    std::vector<std::filesystem::path> OutboxTexts() const {
        std::vector<std::filesystem::path> texts;
        std::error_code error;
        // The error code overload makes a missing outbox folder count as empty instead of
        // throwing, so this can be polled before the first share. Directory order is unspecified,
        // which is why callers use the count, or the entry when there is just one.
        for (const auto& post : std::filesystem::directory_iterator(data / "share-outbox", error))
            if (std::filesystem::exists(post.path() / "text.txt")) texts.push_back(post.path() / "text.txt");
        return texts;
    }
    static std::shared_ptr<Save::ShareData> GiftMadeAgo(const std::shared_ptr<Save::CharaHash>& chara,
                                                       engine::TimeSpan ago) {
        // The four ids are the style, two decorations and the background paper; -1 means none, so
        // this gift has only a paper. Create takes no time, so the age is set afterwards by moving
        // ShareTime back from the current time.
        auto gift = GiftFactory::Create(chara, {-1, -1, -1, 30000}, false);
        if (gift) gift->ShareTime = TimeUtil::GetCurrentTime(false) - ago;
        return gift;
    }
};

TEST_F(ShareSceneTest, ANewGiftIsKeptAndSavedWithItsPictureBeforeAnyChoice) {
    ShareScene* scene = Naming();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->shareState, ShareState::Naming);
    const auto history = Save().GetShareHistory();
    ASSERT_EQ(history.size(), 1u);
    // Compares pointers: the history holds the very object the scene goes on naming, so a later
    // choice of name reaches the kept gift without adding it again.
    EXPECT_EQ(history.front(), scene->record);
    // The in-memory history alone would not prove a save, so the stored file is looked at too,
    // before a name is chosen or anything is shared.
    const auto file = File();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->ShareHistories.size(), 1u) << "saved at once";
    EXPECT_TRUE(std::filesystem::exists(SharePicture::PhotoPath(*scene->record)));
    ASSERT_NE(scene->picture, nullptr);
    EXPECT_EQ(scene->picture->width(), SharePhoto::Width);
    EXPECT_EQ(scene->picture->height(), SharePhoto::Height);

    // Stopping at once keeps it all.
    engine::Button* cancel = ButtonWithSprite(scene->namingWindow.get(), "icon_kyanseru");
    ASSERT_NE(cancel, nullptr);
    Tap(cancel->gameObject());
    Frames(2);
    // Cancelling asks first, and Yes ends the scene. The gift is not withdrawn: the history still
    // counts one and the picture stays on disk, so it can be sent later.
    Answer(DialogBuilder::YES);
    Frames(20);
    EXPECT_EQ(ShareScene::Instance(), nullptr);
    EXPECT_EQ(Save().GetShareHistory().size(), 1u);
    // The scene is gone by now and its pointer must not be used. The local copy of the history
    // still holds the gift, so the picture's path is taken from there.
    EXPECT_TRUE(std::filesystem::exists(SharePicture::PhotoPath(*history.front())));
}

TEST_F(ShareSceneTest, AnUnwrappedGiftCarriesTheBackgroundAndTheFacing) {
    ShareScene* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->reverseToggle);
    // The facing has to be set before the naming step, because the record is made on the way
    // there. That is also why this test calls onNameSelect itself: Naming() would open the scene
    // and go on without a chance to tap.
    Tap(scene->reverseToggle->gameObject());
    Frames(2);
    ASSERT_TRUE(scene->reverseToggle->isOn());
    scene->wrapping->onNameSelect();
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(scene->namingWindow); }, 60));
    ASSERT_NE(scene->record, nullptr);
    EXPECT_TRUE(scene->record->IsReverse);
    const std::vector<int>& ids = scene->record->Wrapping;
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], -1);
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(ids[2], -1);
    // Ids are grouped by category in steps of ten thousand: first decorations from 10000, second
    // ones from 20000, papers from 30000. A gift without wrapping still carries a paper, so the
    // fourth id is never -1 here.
    EXPECT_GE(ids[3], 30000) << "the background paper";
}

TEST_F(ShareSceneTest, TheThirtyFirstGiftPushesTheOldestOut) {
    std::vector<std::shared_ptr<Save::ShareData>> older;
    for (int i = 0; i < GameConst::MaxShareHistories; ++i) {
        // Ages fall as i grows, so the list is filled from oldest to newest: i = 0 is 100 minutes
        // old, i = 1 is 99, and with a limit of 30 the last one is 71. The history is then exactly
        // full before the scene adds its own gift.
        older.push_back(GiftMadeAgo(key, engine::TimeSpan::FromMinutes(100 - i)));
        Save().AddShareHistory(older.back(), true);
    }
    ShareScene* scene = Naming();
    ASSERT_NE(scene, nullptr);
    const auto history = Save().GetShareHistory();
    ASSERT_EQ(history.size(), static_cast<std::size_t>(GameConst::MaxShareHistories));
    // The store read the file again on the way: gifts compare by their id.
    const auto Id = [](const std::shared_ptr<Save::ShareData>& gift) { return gift->Chara->presentId; };
    EXPECT_EQ(Id(history.front()), Id(scene->record)) << "newest first";
    // One gift too many drops just one: older[0] is gone and older[1] has become the last entry.
    // The loop below also makes sure the dropped gift was not merely moved to another place.
    EXPECT_EQ(Id(history.back()), Id(older[1]));
    for (const auto& gift : history) EXPECT_NE(Id(gift), Id(older.front()));
}

TEST_F(ShareSceneTest, NameChoicesFollowThePictureBookName) {
    // The expected heights of the name toggles, top to bottom. They are 40 apart and centred on
    // -110: two choices give -90 and -130, three give -70, -110 and -150.
    struct Case {
        bool named;
        std::vector<float> ys;
    };
    for (const Case& c : {Case{false, {-90.0f, -130.0f}}, Case{true, {-70.0f, -110.0f, -150.0f}}}) {
        SCOPED_TRACE(c.named ? "named" : "not named");
        // The stored name must change before the scene opens, since the choices depend on it. The
        // tag inside the name would show any escaping or stripping between the save, the choice
        // and the link.
        Save().ChangeCharaName(1, c.named ? std::optional<std::string>("ぽめ<b>") : std::nullopt, true);
        ShareScene* scene = Naming();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->nameToggles.size(), c.ys.size());
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            auto* rt = static_cast<engine::RectTransform*>(scene->nameToggles[i]->transform());
            EXPECT_FLOAT_EQ(rt->anchoredPosition().y, c.ys[i]) << i;
        }
        // Even when the player has named the creature, the kind's name is listed first and is the
        // one chosen at the start.
        EXPECT_TRUE(scene->nameToggles[0]->isOn());
        EXPECT_EQ(scene->chosenName, KindName());
        EXPECT_EQ(LinkName(scene->link), KindName());
        if (c.named) {
            // With three choices the order is the kind's name, the player's name and the custom
            // name, so index 1 is the player's.
            Tap(scene->nameToggles[1]->gameObject());
            Frames(2);
            EXPECT_EQ(scene->chosenName, "ぽめ<b>") << "as typed";
            EXPECT_TRUE(scene->nameToggles[1]->isOn());
            EXPECT_FALSE(scene->nameToggles[0]->isOn());
            EXPECT_FALSE(scene->nameToggles[1]->interactable()) << "a current name cannot be tapped off";
            EXPECT_EQ(LinkName(scene->link), "ぽめ<b>") << "the link follows the name";
        }
        // Leaves the share scene so that the next case opens a fresh one with its own set of
        // toggles.
        engine::SceneManager::LoadScene("Garden");
        Frames(4);
    }
}

TEST_F(ShareSceneTest, TheCustomNamePanelKeepsOrTakesTheChoice) {
    ShareScene* scene = Naming();
    ASSERT_NE(scene, nullptr);
    // The custom choice is last whether there are two or three toggles, so back() finds it in both
    // layouts.
    engine::Toggle* custom = scene->nameToggles.back().get();
    Tap(custom->gameObject());
    Frames(2);
    ASSERT_NE(PanelBuilder::NewestPanel(), nullptr);
    // Closed without a name: the default stays.
    PanelBuilder::CloseNewestPanel();
    Frames(2);
    // Opening the panel is not yet a choice. If closing it left the custom toggle on, the gift
    // would have no name to go with it.
    EXPECT_TRUE(scene->nameToggles.front()->isOn());
    EXPECT_FALSE(custom->isOn());
    EXPECT_EQ(scene->chosenName, KindName());

    Tap(custom->gameObject());
    Frames(2);
    // Twelve letters go in and ten come out: "KL" is cut off. The record, the link and the shown
    // link field must all agree on the shortened name.
    EnterInCustomPanel("ABCDEFGHIJKL");
    EXPECT_TRUE(custom->isOn());
    EXPECT_FALSE(scene->nameToggles.front()->isOn());
    EXPECT_EQ(scene->chosenName, "ABCDEFGHIJ") << "ten characters at most";
    EXPECT_EQ(GiftFactory::CharaName(*scene->record), "ABCDEFGHIJ");
    ASSERT_TRUE(scene->linkField);
    EXPECT_EQ(scene->linkField->text(), scene->link);
    EXPECT_EQ(LinkName(scene->link), "ABCDEFGHIJ");

    // Tapped while current, it opens again and stays current.
    Tap(custom->gameObject());
    Frames(2);
    EXPECT_TRUE(custom->isOn());
    // The first close, without a name, fell back to the default. This one must not, because a
    // custom name is already in force; closing without confirming leaves that name as it was.
    PanelBuilder::CloseNewestPanel();
    Frames(2);
    EXPECT_TRUE(custom->isOn());
    EXPECT_EQ(scene->chosenName, "ABCDEFGHIJ");
}

TEST_F(ShareSceneTest, CopyAndShareHandOverTheSixLinesWithTheChosenNamesLink) {
    ShareScene* scene = Naming();
    ASSERT_NE(scene, nullptr);
    Tap(scene->nameToggles.back()->gameObject());
    Frames(2);
    EnterInCustomPanel("Momo");
    engine::Button* copy = ButtonWithSprite(scene->namingWindow.get(), "icon_copy");
    ASSERT_NE(copy, nullptr);
    Tap(copy->gameObject());
    Frames(1);
    // Kept for later: the text written by the share is compared with this copy, so both buttons
    // have to build it from the same link.
    const std::string copied = engine::Clipboard::GetText();
    EXPECT_EQ(copied, ShareScene::ShareText(scene->link));

    engine::Button* share = ButtonWithSprite(scene->namingWindow.get(), "icon_toukou");
    ASSERT_NE(share, nullptr);
    Tap(share->gameObject());
    // Sharing runs over several frames, and the end question is the sign that it is through. Only
    // then is the outbox looked at, so a half-written post is not read.
    ASSERT_TRUE(FramesUntil([&] { return NewestPanelText().find(Localizer::Get(ShareScene::EndQuestion)) !=
                                         std::string::npos; }, 120));
    EXPECT_EQ(scene->shareState, ShareState::Sharing);
    const auto texts = OutboxTexts();
    ASSERT_EQ(texts.size(), 1u);
    std::ifstream in(texts.front());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), copied) << "copy and share give one link";
    std::vector<std::string> lines;
    // Taking str() above copies the text without moving the read position, so getline still starts
    // at the first line.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "#Pomelin");
    EXPECT_EQ(lines[1], "#PomelinPresent");
    // Of the six lines, the two tags, the link at index 3 and the download address at index 5 are
    // checked. The link must carry the custom name and not the default it had when the gift was
    // made.
    EXPECT_EQ(LinkName(lines[3]), "Momo");
    EXPECT_EQ(lines[5], GameConst::DownloadUrl());
    EXPECT_TRUE(std::filesystem::exists(texts.front().parent_path() / "share.png")) << "the card goes along";

    // The back key rests while sharing; No opens the sheet again.
    Back();
    Frames(2);
    ASSERT_NE(ShareScene::Instance(), nullptr);
    // The question is still open after the back key, so it can be answered. No starts a second
    // share, which leaves a second post beside the first and then brings the same question back;
    // Yes ends the scene.
    Answer(DialogBuilder::NO);
    ASSERT_TRUE(FramesUntil([&] { return OutboxTexts().size() == 2; }, 120));
    ASSERT_TRUE(FramesUntil([&] { return PanelBuilder::NewestPanel() != nullptr &&
                                         NewestPanelText().find(Localizer::Get(ShareScene::EndQuestion)) !=
                                             std::string::npos; }, 120));
    Answer(DialogBuilder::YES);
    Frames(20);
    EXPECT_EQ(ShareScene::Instance(), nullptr);
}

TEST_F(ShareSceneTest, TheBackKeyWhileNamingAsksFirst) {
    ShareScene* scene = Naming();
    ASSERT_NE(scene, nullptr);
    Back();
    Frames(2);
    // The key does not leave at once: the gift has been made, so leaving needs an answer. The
    // scene and its window stay until then.
    EXPECT_NE(NewestPanelText().find(Localizer::Get(ShareScene::CancelQuestion)), std::string::npos);
    EXPECT_TRUE(scene->namingWindow) << "the naming window is no panel the key closes";
    // Again: the question goes, the window stays.
    Back();
    Frames(2);
    EXPECT_TRUE(scene->namingWindow);
    // Passes both when no panel is left and when another one is on top; what matters is that the
    // question is gone and that the second press did not count as a yes.
    EXPECT_EQ(NewestPanelText().find(Localizer::Get(ShareScene::CancelQuestion)), std::string::npos);
    EXPECT_NE(ShareScene::Instance(), nullptr);
}

TEST_F(ShareSceneTest, AResendStartsFromTheDefaultNameAndNeedsItsPicture) {
    ShareScene* scene = Naming();
    ASSERT_NE(scene, nullptr);
    // Holding the gift here keeps it alive across the scene changes below, and lets the resend be
    // checked against the same object.
    const auto gift = scene->record;
    Tap(scene->nameToggles.back()->gameObject());
    Frames(2);
    // The gift gets a name other than the default first. Otherwise the reset to the default at the
    // resend could not be told from a name that was simply kept.
    EnterInCustomPanel("Momo");
    ASSERT_EQ(GiftFactory::CharaName(*gift), "Momo");
    engine::SceneManager::LoadScene("Garden");
    Frames(4);

    // From another scene: "Share" is loaded for it, without a creature.
    ShareScene::ResendAsync(gift).Forget();
    ASSERT_TRUE(FramesUntil([] { return ShareScene::Instance() && ShareScene::Instance()->namingWindow; }, 120));
    // The earlier pointer belonged to the scene that Garden replaced, so the instance is fetched
    // again before use.
    scene = ShareScene::Instance();
    EXPECT_EQ(ShareScene::ShareChara, nullptr);
    ASSERT_TRUE(scene->wrappingGroup);
    EXPECT_FALSE(scene->wrappingGroup->interactable()) << "nothing to wrap or pay for";
    EXPECT_EQ(scene->record, gift);
    EXPECT_EQ(scene->chosenName, KindName());
    // The reset reaches the record itself and not just the selected toggle, so "Momo" is gone from
    // the kept gift too.
    EXPECT_EQ(GiftFactory::CharaName(*gift), KindName());
    EXPECT_EQ(Save().GetShareHistory().size(), 1u) << "a resend adds nothing";

    // Its picture gone: the failure is told, no window opens.
    engine::Object::Destroy(scene->namingWindow.get());
    Frames(1);
    std::filesystem::remove(SharePicture::PhotoPath(*gift));
    // Calls the naming step directly on the running scene. It depends on the saved picture, so
    // with the file removed it must stop with the failure text before it builds a window.
    scene->NameSelect(gift).Forget();
    Frames(3);
    EXPECT_FALSE(scene->namingWindow);
    EXPECT_NE(NewestPanelText().find(Localizer::Get(ShareScene::LoadFailedText)), std::string::npos);
}

TEST_F(ShareSceneTest, TheHistoryOffersAResendForADay) {
    // The age of a gift and whether its row should offer the resend.
    struct Case {
        engine::TimeSpan ago;
        bool resend;
    };
    // The two middle cases pin the limit: 23 hours 59 minutes can still be resent, a full 24 hours
    // cannot. The minute leaves room for time that passes while the test runs.
    const std::vector<Case> cases{{engine::TimeSpan::FromHours(23), true},
                                  {engine::TimeSpan::FromHours(24) - engine::TimeSpan::FromMinutes(1), true},
                                  {engine::TimeSpan::FromHours(24), false},
                                  {engine::TimeSpan::FromDays(3), false}};
    for (const Case& c : cases) {
        auto gift = GiftMadeAgo(key, c.ago);
        // A resend needs the picture on disk, so each gift gets a blank one of the right size. The
        // temporary texture lives until the end of the whole expression, so the raw pointer stays
        // valid during the save.
        ASSERT_TRUE(TextureUtil::SaveToPngFile(TextureUtil::Create(SharePhoto::Width, SharePhoto::Height,
                                                                   engine::TextureFormat::RGBA32).get(),
                                               SharePicture::PhotoPath(*gift)));
        Save().AddShareHistory(gift, false);
    }
    // As on any scene the menu opens it from.
    SceneObjects::CreateEventSystem();
    MenuEnvironment::showShareHistory();
    Frames(3);
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    ASSERT_NE(panel, nullptr);
    auto cells = panel->GetComponentsInChildren<ShareHistoryContent>();
    ASSERT_EQ(cells.size(), cases.size());
    // Newest first: the cases in reverse order of addition.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Row order follows the order of adding, not ShareTime. With four cases, row 0 is
        // cases[3], three days old, and row 2 is cases[1], a minute short of a day.
        const Case& c = cases[cases.size() - 1 - i];
        ShareHistoryContent* cell = cells[i];
        ASSERT_TRUE(cell->resendButton);
        EXPECT_EQ(cell->resendButton->interactable(), c.resend) << i;
        EXPECT_EQ(cell->nameText->text(), KindName());
        EXPECT_FALSE(cell->dateText->text().empty());
    }
    // An old gift's resend button does nothing.
    Tap(cells.front()->resendButton->gameObject());
    // Ten frames give a wrongly started resend time to load "Share", so that its absence means
    // something.
    Frames(10);
    EXPECT_EQ(ShareScene::Instance(), nullptr);

    // A tap previews; only a gift within its day can be resent from there.
    Tap(cells.front()->gameObject());
    Frames(3);
    EXPECT_NE(PanelBuilder::NewestPanel(), panel);
    EXPECT_EQ(ButtonWithSprite(PanelBuilder::NewestPanel(), ShareScene::ResendSprite), nullptr);
    // The preview lies over the history, so it is closed before another row is tapped.
    PanelBuilder::CloseNewestPanel();
    Frames(3);
    // The third row, still in view: sent a minute short of a day ago.
    Tap(cells[2]->gameObject());
    Frames(3);
    engine::Button* resend = ButtonWithSprite(PanelBuilder::NewestPanel(), ShareScene::ResendSprite);
    ASSERT_NE(resend, nullptr);
    Tap(resend->gameObject());
    // The resend from the preview goes straight to the naming window, without a stop at the
    // wrapping step.
    ASSERT_TRUE(FramesUntil([] { return ShareScene::Instance() && ShareScene::Instance()->namingWindow; }, 120));
}

}  // namespace
}  // namespace LocalApplication
