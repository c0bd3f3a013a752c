/*
 * Tests moving a saved game between devices from the title: showing and cancelling a waiting code,
 * sending a code, and starting afresh. A fake stands behind the scene's transfer hooks; it records
 * what the scene sends and holds the callback until the test answers or lets the time limit pass.
 * A typical test reaches the title, opens a window or calls the scene directly, answers the
 * request, and then checks the newest panel, whether input is on, and whether the scene was
 * reloaded. The hooks, time zone, culture and asset source are shared by the whole process, so the
 * order of set-up and clean-up matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/MsgPackWriter.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/TimeZone.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/TermsDialog.h"
#include "game/core/scenes/TitleScene.h"
#include "game/core/scenes/TitleSceneBuilder.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/Support.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::scenetest {
namespace {

using Answer = TitleSceneServices::TransferAnswer;

// The title's transfer hooks, answered by the test.
struct FakeTransfer {
    // The arguments of one sendCode call exactly as the scene passed them, so a test can tell what
    // was changed on the way from the input fields.
    struct Sent {
        std::string code;
        std::string password;
        engine::DateTime utcNow;
    };
    // Empty means that no code is waiting. The hook reads it at every call, so a test may set it
    // long after Install.
    std::optional<TitleSceneServices::PendingTransfer> pending;
    std::vector<Sent> sent;
    int cancels = 0;
    int stops = 0;
    int renews = 0;
    // The callback of the latest request. There is one slot, so a second request before an answer
    // replaces the first callback.
    TitleSceneServices::AnswerCallback answer;

    // The hooks capture this object by pointer, so it must stay in place and alive as long as the
    // scene can call them.
    void Install() {
        TitleSceneServices::pendingTransfer = [this] { return pending; };
        TitleSceneServices::cancelTransfer = [this](TitleSceneServices::AnswerCallback onAnswer) {
            ++cancels;
            answer = std::move(onAnswer);
            // The scene gets this handle to give up a request. Stopping is merely counted here;
            // the held callback stays.
            return TitleSceneServices::StopRequest([this] { ++stops; });
        };
        TitleSceneServices::sendCode = [this](const std::string& code, const std::string& password,
                                              engine::DateTime utcNow, TitleSceneServices::AnswerCallback onAnswer) {
            sent.push_back({code, password, utcNow});
            answer = std::move(onAnswer);
            return TitleSceneServices::StopRequest([this] { ++stops; });
        };
        // Renewing also drops the waiting code, so the next tap on the title gets past the pending
        // window.
        TitleSceneServices::renewTransferState = [this] {
            ++renews;
            pending.reset();
        };
    }
    // The callback is taken out and the slot emptied before the call. A request started from
    // inside the callback can then store its own, and a second answer to the same request fails
    // the assertion. The explicit null is there because a moved-from callback need not be empty.
    void Answer(TitleSceneServices::TransferAnswer value) {
        auto callback = std::move(answer);
        answer = nullptr;
        ASSERT_TRUE(callback) << "no request is waiting";
        callback(value);
    }
};

class TitleTransferTest : public FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        Settings::SetLanguage(LanguageCode::ja);
        fake.Install();
    }
    // Puts back the process-wide state that tests here change, so the next test does not inherit
    // Tokyo time or a two-letter alphabet. Support is reset after the asset source, so that
    // settings read from the replaced source are not kept.
    void TearDown() override {
        FirstScenesWorld::TearDown();
        MasterAssetSource::ResetAssetSource();
        engine::TimeZone::SetLocal(engine::TimeZone::System());
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("en-US"));
        Support::Reset();
    }

    static TitleScene* Title() { return Util::GetMain<TitleScene>(); }
    // Also false when there is no title scene or no raycaster: a true result proves that all of
    // them exist, while a false one does not tell which is missing.
    static bool InputOn() { return Title() && Title()->raycaster && Title()->raycaster->enabled(); }
    // Sets the agreement without the dialog, so that a later tap is not held up by the terms.
    void Agree() {
        SaveDataManager::Instance()->SetProgressFlag(SaveDataManager::ProgressId::TermsAgree, true, true);
        Frame();
    }
    void TapTitle() {
        Tap(engine::Vector2(kWidth / 2.0f, kHeight / 2.0f));
        Frames(10);
    }
    void TapNamed(const char* name) {
        engine::GameObject* target = engine::GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        Tap(target);
        Frames(10);
    }
    // The newest panel's button of that sprite ("check" is OK and YES).
    void TapInNewestPanel(const char* sprite) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        ASSERT_NE(panel, nullptr);
        // Takes the first button whose image has the wanted sprite; buttons without an image or a
        // sprite are passed over. The ten frames after the tap let the panel close or the next one
        // open.
        for (PressButton* button : panel->GetComponentsInChildren<PressButton>()) {
            auto* image = button->GetComponent<engine::Image>();
            if (image && image->sprite() && image->sprite()->name() == sprite) {
                Tap(button->gameObject());
                Frames(10);
                return;
            }
        }
        FAIL() << "no " << sprite << " button";
    }
    // Whether the newest panel shows that source text.
    static bool Showing(const std::string& source) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        if (!panel) return false;
        // The source goes through the text builder before the comparison, because panels hold the
        // finished text and not the source. The whole text has to match, not a part of it.
        const std::string shown = TextBuilder::MakeText(source, true)->text();
        for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) {
            if (text->text() == shown) return true;
        }
        return false;
    }
    // Null both when the object is missing and when it has no input field, so callers check once
    // before using it.
    static engine::InputField* Field(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }
    // The support settings of the letters A and B, four of them; the
    // tables as the build wrote them.
    static void ServeTwoLetterAlphabet() {
        // The setting is an array of two entries in this order: the letters, then the length of
        // the id.
        engine::MsgPackWriter w;
        w.WriteArrayHeader(2);
        w.WriteString("AB");
        w.WriteInt(4);
        // The replacement owns its bytes and a source for the default folder. Just the support
        // setting is swapped; other names go to the folder, so the remaining tables load as usual.
        MasterAssetSource::SetAssetSource(
            [bytes = w.Release(), tables = MasterAssetSource::FolderSource(MasterAssetSource::DefaultFolder())](
                std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
                if (name == Support::SettingAssetName) return bytes;
                return tables(name);
            });
        // Must follow the change of source, or settings read earlier could stay in use.
        Support::Reset();
    }
    // Frames of a second each until the limit and one more second have
    // passed in real time.
    static void PassTheLimit() {
        // The loop includes both ends: a limit of 10 would run s from 0 to 11, twelve frames of
        // one second. The surplus makes sure that the limit is passed and not just reached.
        for (int s = 0; s <= static_cast<int>(TitleScene::kRequestSeconds) + 1; ++s) engine::PlayerLoop::RunFrame(1.0);
    }

    FakeTransfer fake;
};

TEST_F(TitleTransferTest, AWaitingCodeShowsOnEveryTapWithItsDeadlineEvenAfterTheTermsWereAgreed) {
    RunToTitle();
    // With the terms agreed a tap would otherwise start the game, so the window below shows that a
    // waiting code comes before that.
    Agree();
    fake.pending = TitleSceneServices::PendingTransfer{
        "ABCDEFGH23456789", engine::DateTime(2023, 12, 21, 10, 0, 0, engine::DateTimeKind::Utc).Ticks()};
    // The second round shows that closing the window with the back key does not use up the code.
    for (int tap = 0; tap < 2; ++tap) {
        TapTitle();
        ASSERT_NE(engine::GameObject::Find(TitleScene::kPendingWindow), nullptr);
        engine::InputField* code = Field(TitleScene::kPendingCode);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->text(), "ABCDEFGH23456789");
        // The deadline stands at the end of a longer text, so one text with that ending is enough.
        bool deadline = false;
        const std::string expected = TitleScene::DeadlineText(fake.pending->utcTicks);
        for (engine::Text* text : PanelBuilder::NewestPanel()->GetComponentsInChildren<engine::Text>())
            deadline = deadline || text->text().ends_with(expected);
        EXPECT_TRUE(deadline) << expected;
        EXPECT_EQ(engine::GameObject::Find(TermsDialog::kName), nullptr);
        Back();
        Frames(2);
    }
    EXPECT_FALSE(SceneLoader::isLoading()) << "the code stops the way into the game";
}

TEST_F(TitleTransferTest, TheDeadlineIsADayOnInTheDevicesZone) {
    engine::TimeZone::SetLocal(engine::TimeZone::Find("Asia/Tokyo"));
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("ja-JP"));
    struct Case {
        engine::DateTime issued;
        const char* shown;
    };
    // The time of issue gets 24 hours and then Tokyo's nine. 21 December 10:00 UTC becomes 22
    // December 10:00 UTC, which is 19:00 in Tokyo. 28 February 20:30 UTC becomes 29 February 20:30
    // UTC, which is 5:30 on 1 March in Tokyo. The Japanese culture writes that hour without a
    // leading zero.
    const Case cases[] = {
        {engine::DateTime(2023, 12, 21, 10, 0, 0, engine::DateTimeKind::Utc), "2023/12/22 19:00"},
        // Past a leap day and over midnight in Tokyo.
        {engine::DateTime(2024, 2, 28, 20, 30, 0, engine::DateTimeKind::Utc), "2024/03/01 5:30"},
    };
    for (const Case& c : cases) EXPECT_EQ(TitleScene::DeadlineText(c.issued.Ticks()), c.shown);
}

TEST_F(TitleTransferTest, CancellingAsksFirstThenShowsTheAnswerAndOnlySuccessReloads) {
    RunToTitle();
    fake.pending = TitleSceneServices::PendingTransfer{"ABCDEFGH23456789", clock->UtcNow().Ticks()};
    TapTitle();
    TapNamed(TitleScene::kCancelButton);
    EXPECT_EQ(fake.cancels, 0) << "asked first";
    ASSERT_TRUE(Showing(TitleScene::cancelAskText));
    TapInNewestPanel("check");
    ASSERT_EQ(fake.cancels, 1);
    EXPECT_FALSE(InputOn()) << "input rests while the request runs";
    fake.Answer(Answer::Success);
    Frames(10);
    EXPECT_TRUE(InputOn());
    ASSERT_TRUE(Showing(TitleScene::cancelDoneText));
    // The title is already the active scene, so its name alone would satisfy the wait at once.
    // Emptying the list first makes the wait depend on a switch that comes after the button.
    switches.clear();
    TapInNewestPanel("check");
    EXPECT_TRUE(FramesUntil([this] { return !switches.empty() && Active() == "Title"; }, 60));

    struct Case {
        std::optional<Answer> answer;  // none: no answer in time
        const char* text;
    };
    // Running out of time shows the same text as a refusal; a network error has its own.
    const Case cases[] = {{Answer::NetworkError, TitleScene::networkText},
                          {Answer::Failed, TitleScene::cancelFailedText},
                          {std::nullopt, TitleScene::cancelFailedText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Frames(10);
        switches.clear();
        fake.stops = 0;
        // Called directly, which skips the question already covered above.
        Title()->CancelTransfer();
        Frame();
        if (c.answer) {
            fake.Answer(*c.answer);
            Frames(2);
        } else {
            // Thirty ordinary frames stay short of the limit: input is still off and no text has
            // come yet.
            Frames(30);
            EXPECT_FALSE(InputOn());
            EXPECT_FALSE(Showing(c.text));
            PassTheLimit();
            EXPECT_EQ(fake.stops, 1) << "the request stops at the limit";
        }
        EXPECT_TRUE(InputOn());
        ASSERT_TRUE(Showing(c.text));
        TapInNewestPanel("check");
        Frames(10);
        // After a failure the OK button just closes the message, and the player stays on the same
        // title scene.
        EXPECT_TRUE(switches.empty()) << "no reload";
    }
}

TEST_F(TitleTransferTest, TheCodeIsSentInUpperCaseWithThePasswordAsTypedAndTheGameClocksUtc) {
    RunToTitle();
    TapNamed(TitleSceneBuilder::kTransferButton);
    engine::InputField* code = Field(TitleScene::kCodeField);
    engine::InputField* password = Field(TitleScene::kPasswordField);
    ASSERT_NE(code, nullptr);
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->inputType(), engine::InputField::InputType::Password);
    // Lower case goes in so that the conversion shows: the code has to arrive in capitals while
    // the password keeps its mixed case.
    code->SetText("abcd2345efgh6789");
    password->SetText("PassWord12");
    // Has to be set before the confirm button, since without a network nothing is sent.
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TapNamed(TitleScene::kConfirmButton);
    ASSERT_EQ(fake.sent.size(), 1u);
    EXPECT_EQ(fake.sent[0].code, "ABCD2345EFGH6789");
    EXPECT_EQ(fake.sent[0].password, "PassWord12");
    EXPECT_EQ(fake.sent[0].utcNow.Kind(), engine::DateTimeKind::Utc);
    // Frames have run since the code was sent, so the sent time may lie a little behind the game
    // clock, but by less than a second. A local time passed by mistake would be hours off in most
    // zones.
    const engine::TimeSpan sinceSent = TimeUtil::GetCurrentTime(false) - fake.sent[0].utcNow;
    EXPECT_GE(sinceSent.TotalSeconds(), 0.0);
    EXPECT_LT(sinceSent.TotalSeconds(), 1.0);
    EXPECT_EQ(engine::GameObject::Find(TitleScene::kTransferWindow), nullptr) << "the window closes";
    EXPECT_FALSE(InputOn());

    // The loaded game goes only with a successful answer: what it held
    // unwritten is gone and the fetched file is read.
    SaveDataManager::Instance()->SetGold(777, false);
    fake.Answer(Answer::Success);
    Frames(2);
    // Asked before GetGold, because reading a value may load the game again.
    EXPECT_FALSE(SaveDataManager::Instance()->IsLoaded());
    EXPECT_NE(SaveDataManager::Instance()->GetGold(), 777);
    ASSERT_TRUE(Showing(TitleScene::transferDoneText));
    EXPECT_TRUE(InputOn());
    switches.clear();
    TapInNewestPanel("check");
    EXPECT_TRUE(FramesUntil([this] { return !switches.empty() && Active() == "Title"; }, 60));
}

TEST_F(TitleTransferTest, EveryOtherAnswerOrNoneInTimeShowsItsTextAndKeepsTheLoadedGame) {
    RunToTitle();
    struct Case {
        std::optional<Answer> answer;  // none: no answer in time
        const char* text;
    };
    // A version error has its own text, and silence until the limit counts as a failed transfer.
    const Case cases[] = {{Answer::NetworkError, TitleScene::networkText},
                          {Answer::VersionError, TitleScene::upperVersionText},
                          {Answer::Failed, TitleScene::transferFailedText},
                          {std::nullopt, TitleScene::transferFailedText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The amount exists in memory alone, so finding it after the answer proves that the loaded
        // game was neither dropped nor read again.
        SaveDataManager::Instance()->SetGold(777, false);
        fake.stops = 0;
        Title()->Load("ABCD2345EFGH6789", "pass");
        Frame();
        EXPECT_FALSE(InputOn());
        if (c.answer) {
            fake.Answer(*c.answer);
            Frames(2);
        } else {
            PassTheLimit();
            EXPECT_EQ(fake.stops, 1) << "the request stops at the limit";
        }
        EXPECT_TRUE(InputOn());
        ASSERT_TRUE(Showing(c.text));
        EXPECT_EQ(SaveDataManager::Instance()->GetGold(), 777);
        switches.clear();
        TapInNewestPanel("check");
        Frames(10);
        EXPECT_TRUE(switches.empty()) << "no reload";
    }
}

TEST_F(TitleTransferTest, AnEmptyCodeOrNoNetworkSendsNothing) {
    RunToTitle();
    struct Case {
        const char* code;
        bool online;
        const char* text;
    };
    // Each case breaks one condition and meets the other: an empty code with a network, then a
    // full code without one. The text shown tells which check refused.
    const Case cases[] = {{"", true, TitleScene::transferFailedText},
                          {"ABCD2345EFGH6789", false, TitleScene::networkText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Network::SetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : engine::NetworkReachability::NotReachable);
        TapNamed(TitleSceneBuilder::kTransferButton);
        ASSERT_NE(Field(TitleScene::kCodeField), nullptr);
        Field(TitleScene::kCodeField)->SetText(c.code);
        Field(TitleScene::kPasswordField)->SetText("pass");
        TapNamed(TitleScene::kConfirmButton);
        EXPECT_TRUE(Showing(c.text));
        EXPECT_TRUE(fake.sent.empty());
        // No request was started, so input must not have been turned off.
        EXPECT_TRUE(InputOn());
        // Closes the message, so that the next round can reach the transfer button.
        TapInNewestPanel("check");
    }
    // The close button sends nothing either.
    TapNamed(TitleSceneBuilder::kTransferButton);
    TapNamed(TitleScene::kCloseButton);
    EXPECT_EQ(engine::GameObject::Find(TitleScene::kTransferWindow), nullptr);
    EXPECT_TRUE(fake.sent.empty());
}

TEST_F(TitleTransferTest, StartingAfreshDeletesTheSaveRenewsTheCodeAndAsksForTheTermsAgain) {
    RunToTitle();
    Agree();
    // The waiting code brings up the window that holds the new game button, although the terms are
    // agreed.
    fake.pending = TitleSceneServices::PendingTransfer{"ABCDEFGH23456789", clock->UtcNow().Ticks()};
    const std::filesystem::path saveFile = data / SaveDataManager::FileName;
    ASSERT_TRUE(std::filesystem::exists(saveFile));
    TapTitle();
    TapNamed(TitleScene::kNewGameButton);
    ASSERT_TRUE(Showing(TitleScene::newGameAskText));
    // Nothing is renewed while the question is still open; the renewal comes with the confirming
    // tap, before the wait for the reload.
    EXPECT_EQ(fake.renews, 0);
    switches.clear();
    TapInNewestPanel("check");
    EXPECT_EQ(fake.renews, 1);
    ASSERT_TRUE(FramesUntil([this] { return !switches.empty() && Active() == "Title"; }, 60));
    Frames(10);
    // The deletion is seen through the flag: the agreement was stored before, and after the reload
    // it is gone.
    EXPECT_FALSE(SaveDataManager::Instance()->IsProgressFlag(SaveDataManager::ProgressId::TermsAgree));
    // The fake dropped its code on renewal, so this tap reaches the terms instead of the pending
    // window.
    TapTitle();
    EXPECT_NE(engine::GameObject::Find(TermsDialog::kName), nullptr) << "a new game asks again";
}

// The alphabet A, B and four letters: the stored number spelled most
// significant first; a fetched game's number is read anew.
TEST_F(TitleTransferTest, TheSupportIdSpellsTheStoredNumberAndFollowsAFetchedGame) {
    RunToTitle();
    ServeTwoLetterAlphabet();
    // Zero is filled up to the full length with the first letter.
    EXPECT_EQ(Support::GetSupportId(0), "AAAA");
    // With A as 0 and B as 1 the id is the number in binary, four digits wide: 6 is 0110, so ABBA.
    SaveDataManager::Instance()->SetSupportNumber(6, true);
    Frame();
    Support::Reset();
    SceneLoader::Reload(0.0f);
    Frames(5);
    ASSERT_TRUE(Title() && Title()->supportIdText);
    EXPECT_TRUE(Title()->supportIdText->text().ends_with("ABBA")) << Title()->supportIdText->text();

    // The fetched file holds 9; the loaded game still 6.
    SaveDataManager::Instance()->SetSupportNumber(9, false);
    ASSERT_TRUE(SaveDataManager::Instance()->Save());
    SaveDataManager::Instance()->SetSupportNumber(6, false);
    Title()->Load("ABCD2345EFGH6789", "pass");
    Frame();
    fake.Answer(Answer::Success);
    Frames(2);
    switches.clear();
    TapInNewestPanel("check");
    ASSERT_TRUE(FramesUntil([this] { return !switches.empty() && Active() == "Title"; }, 60));
    Frames(5);
    EXPECT_TRUE(Title()->supportIdText->text().ends_with("BAAB")) << Title()->supportIdText->text();
}

TEST_F(TitleTransferTest, WithoutATransferTheControlIsDisabledAndNoCodeIsEverPending) {
    // Removes the hooks that SetUp installed. It comes before the title is built, so the scene
    // never sees a transfer service.
    TitleSceneServices::Reset();
    RunToTitle();
    engine::GameObject* control = engine::GameObject::Find(TitleSceneBuilder::kTransferButton);
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->GetComponent<PressButton>()->interactable());
    Agree();
    // With the terms agreed and no code to show, nothing stands between the tap and the game.
    TapTitle();
    EXPECT_EQ(engine::GameObject::Find(TitleScene::kPendingWindow), nullptr);
    EXPECT_TRUE(FramesUntil([] { return Active() == "Loading"; }, 30));
}

}  // namespace
}  // namespace LocalApplication::scenetest
