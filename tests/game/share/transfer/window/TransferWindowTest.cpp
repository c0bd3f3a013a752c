/*
 * Drives the transfer window as a player would, by typing, tapping and running frames, against a
 * real SQLite store wrapped in one that can delay or fail its answers. A request leaves the
 * NCMBSettings component, goes through Borrowed to the delaying store and on to SQLite, and its
 * answer arrives some frames later, so tests wait with RunUntil. The backend folder is separate
 * from the data folder; a second device is played by changing the data path while the same backend
 * stays. Stores and component share a lifetime rule: the world is reset before the stores are
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/SqliteDataStore.h"
#include "engine/backend/UnreliableDataStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Network.h"
#include "engine/device/Paths.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/menu/dialogs/DialogSave.h"
#include "game/share/transfer/FilePathUtil.h"
#include "game/share/transfer/NCMBSecretConst.h"
#include "game/share/transfer/TransferState.h"
#include "game/share/transfer/window/AppUtilTransfer.h"
#include "game/share/transfer/window/NCMBSettings.h"
#include "game/share/transfer/window/TransferWindowInstall.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/WindowScene.h"
#include "support/TempFolder.h"

namespace LocalApplication {
namespace {

using NCMBVK::DataTransfer::NCMBSaveLoad;
using NCMBVK::DataTransfer::TransferState;
using Outcome = engine::backend::UnreliableDataStore::Outcome;
using Bytes = std::vector<std::uint8_t>;

// Passes every request on to a store the fixture owns.
class Borrowed final : public engine::backend::IDataStore {
public:
    // The component takes a shared pointer, so it can own this thin wrapper while the real store
    // stays with the fixture, which also keeps its counters and latency controls at hand.
    explicit Borrowed(IDataStore& inner) : inner_(inner) {}
    engine::backend::DataStoreRequest Save(engine::backend::BackendObject object, SaveCallback onDone) override {
        return inner_.Save(std::move(object), std::move(onDone));
    }
    engine::backend::DataStoreRequest FindEqual(std::string className, std::string field,
                                                engine::backend::FieldValue value, FindCallback onDone) override {
        return inner_.FindEqual(std::move(className), std::move(field), std::move(value), std::move(onDone));
    }

private:
    // Does not keep the store alive, so the world that uses it has to be reset before the store
    // goes.
    IDataStore& inner_;
};

Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class TransferWindowTest : public window_test::WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        NCMBVK::NCMBSecretConst::Set(
            NCMBVK::NCMBSecretConst::Values{"EBJSZrSGTqdAATqaPW2sKy==", "AAECAwQFBgcICQoLDA0ODw==", "app-key", "client-key"});
        NCMBVK::DataTransfer::FilePathUtil::SetDefaultRoot("");
        sqlite = std::make_unique<engine::backend::SqliteDataStore>(backend.Path() / "backend.sqlite");
        // Holds on to the SQLite store it is given, so it is created after it and destroyed before
        // it.
        unreliable = std::make_unique<engine::backend::UnreliableDataStore>(*sqlite);
        unreliable->SetLatencyFrames(2);
        // The title is registered with nothing in it, so a load by that name can be observed
        // without building the real scene.
        engine::SceneManager::Register("Title", {});
        engine::SceneManager::sceneLoaded().Add([this](const engine::Scene& s) { switches.push_back(s.name); });
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Creates the loader in advance, so that ResumeLoaderOn answering false means it was
        // switched off, not that there was none.
        PauseLoader::Instance();
        UseTestStore();
    }
    void TearDown() override {
        // The world goes first because its component still refers to the stores; then the wrapper
        // goes before the store it wraps. The static hooks, keys and paths are cleared afterwards
        // so that they do not reach the next test.
        engine::World::Reset();
        unreliable.reset();
        sqlite.reset();
        MenuEnvironment::Reset();
        DialogHooks::Reset();
        TitleSceneServices::Reset();
        NCMBVK::NCMBSecretConst::Set(std::nullopt);
        NCMBVK::DataTransfer::FilePathUtil::SetDefaultRoot("");
        engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
        WindowScene::TearDown();
    }

    // The game's component over the test's store, set up for the current
    // data folder.
    void UseTestStore() {
        // Called for its effect: it makes sure the component exists, which the Find below depends
        // on. A test that changes the data path has to come through here again.
        AppUtil::GetNcmbSaveLoad();
        engine::GameObject::Find(NCMBSettings::kName)
            ->GetComponent<NCMBSettings>()
            ->UseDataStore(std::make_shared<Borrowed>(*unreliable));
    }

    static bool CanvasInput() {
        return Util::GetMainCanvasObject(false)->GetComponent<engine::GraphicRaycaster>()->enabled();
    }
    static bool ResumeLoaderOn() { return PauseLoader::Existing() && PauseLoader::Existing()->enabled(); }
    static engine::InputField* Field(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }
    static bool Showing(const std::string& source) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        if (!panel) return false;
        // The expected text goes through the same builder as the text on screen, so the comparison
        // is between finished strings. The match must be exact and sit in the newest panel; a
        // message further down does not count.
        const std::string shown = TextBuilder::MakeText(source, true)->text();
        for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) {
            if (text->text() == shown) return true;
        }
        return false;
    }
    void TapNamed(const char* name) {
        engine::GameObject* target = engine::GameObject::Find(name);
        // A failed ASSERT returns from this helper alone, and the calling test carries on.
        ASSERT_NE(target, nullptr) << name;
        Tap(target);
        Frames(5);
    }
    void CloseNewestPanel() {
        PanelBuilder::CloseNewestPanel();
        Frames(10);
    }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts. The caller must check the
    // result, since running out of frames is no failure in itself.
    template <class Done>
    static bool RunUntil(Done done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Opens the window, types both entries and taps the issue button.
    void Issue(const std::string& password, const std::string& again) {
        ASSERT_NE(AppUtil::OpenTransferWindow(), nullptr);
        Frames(10);
        Field(AppUtil::kPasswordField)->SetText(password);
        Field(AppUtil::kPasswordAgainField)->SetText(again);
        TapNamed(AppUtil::kIssueButton);
    }
    // Reads the file on disk instead of the component's memory, in whichever data folder is
    // current. Load also creates a fresh state when the file is missing, so calling this can
    // write.
    static TransferState StateFile() {
        TransferState state;
        state.Load();
        return state;
    }
    static void PassTheLimit() {
        // Runs one-second frames to just beyond the limit: with a limit of 30, s goes from 0 to
        // 31, which is 32 seconds.
        for (int s = 0; s <= static_cast<int>(AppUtil::kUploadSeconds) + 1; ++s) Frames(1, 1.0);
    }

    dialog_test::DialogSave save;
    testsupport::TempFolder backend;
    std::unique_ptr<engine::backend::SqliteDataStore> sqlite;
    std::unique_ptr<engine::backend::UnreliableDataStore> unreliable;
    std::vector<std::string> switches;
};

TEST_F(TransferWindowTest, PasswordsAndTheNetworkAreCheckedBeforeAnythingIsSent) {
    struct Case {
        const char* password;
        const char* again;
        bool online;
        const char* text;
    };
    // Three letters are refused even though both entries agree; the third pair differs in its last
    // character; the last pair is valid, so the missing network is what stops it.
    const Case cases[] = {
        {"abc", "abc", true, AppUtil::kPasswordText},
        {"", "", true, AppUtil::kPasswordText},
        {"abcd", "abce", true, AppUtil::kPasswordText},
        {"abcd1234EFGH5678", "abcd1234EFGH5678", false, AppUtil::kNetworkText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        engine::Network::SetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : engine::NetworkReachability::NotReachable);
        Issue(c.password, c.again);
        EXPECT_TRUE(Showing(c.text));
        EXPECT_NE(engine::GameObject::Find(AppUtil::kTransferWindow), nullptr) << "the window stays";
        // The counters run on through the loop, so zero here covers the earlier cases as well.
        EXPECT_EQ(unreliable->findCount() + unreliable->saveCount(), 0);
        EXPECT_TRUE(CanvasInput());
        // The first call closes the message, the second the window beneath it, so the next Issue
        // starts with a new window.
        CloseNewestPanel();
        CloseNewestPanel();
    }
    // The entries take letters and digits, sixteen at most.
    Issue("abcd1234EFGH5678XYZ", "abcd1234EFGH5678");
    EXPECT_EQ(Field(AppUtil::kPasswordField)->text(), "abcd1234EFGH5678");
}

TEST_F(TransferWindowTest, AnIssuedCodeShowsWithItsPasswordAndClosingItLoadsTheTitle) {
    Issue("pass1234", "pass1234");
    EXPECT_FALSE(CanvasInput()) << "input rests while the service is asked";
    EXPECT_FALSE(ResumeLoaderOn());
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find(AppUtil::kResultWindow) != nullptr; }));
    Frames(10);
    EXPECT_TRUE(CanvasInput());
    const TransferState state = StateFile();
    EXPECT_TRUE(state.IsBackupTransferred());
    EXPECT_EQ(Field(AppUtil::kResultCode)->text(), state.TransferCode());
    EXPECT_EQ(Field(AppUtil::kResultPassword)->text(), "pass1234");
    // The title must wait until the player closes the result, which is where the code and password
    // can be read.
    EXPECT_TRUE(switches.empty());

    CloseNewestPanel();
    EXPECT_TRUE(RunUntil([this] { return !switches.empty(); }, 60));
    // Comparing the whole list also catches a second load of the title.
    EXPECT_EQ(switches, std::vector<std::string>{"Title"});
    ASSERT_NE(engine::GameObject::Find(NCMBSettings::kName), nullptr) << "the component outlives the scene";
}

TEST_F(TransferWindowTest, AFailureOrNoAnswerInTimeShowsTheFailureAndTheGameGoesOn) {
    struct Case {
        const char* name;
        Outcome outcome;
        double latencySeconds;
    };
    // With Fail the store answers with an error at once; with 40 seconds it would succeed, but
    // after the window has given up. Both have to end in the same message.
    const Case cases[] = {{"the service fails", Outcome::Fail, 0.0},
                          {"the answer comes after the limit", Outcome::Normal, 40.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unreliable->SetDefaultOutcome(c.outcome);
        unreliable->SetLatencySeconds(c.latencySeconds);
        Issue("pass1234", "pass1234");
        EXPECT_FALSE(ResumeLoaderOn());
        if (c.latencySeconds > 0.0) {
            // Thirty ordinary frames do not reach the limit, so input must still be blocked here.
            Frames(30);
            EXPECT_FALSE(CanvasInput());
            PassTheLimit();
        }
        ASSERT_TRUE(RunUntil([] { return Showing(AppUtil::kUploadFailedText); }));
        EXPECT_TRUE(CanvasInput());
        EXPECT_TRUE(ResumeLoaderOn());
        // The late answer, if any, changes nothing.
        for (int s = 0; s < 15; ++s) Frames(1, 1.0);
        Frames(10);
        EXPECT_EQ(engine::GameObject::Find(AppUtil::kResultWindow), nullptr);
        EXPECT_FALSE(StateFile().IsBackupTransferred());
        EXPECT_NE(engine::GameObject::Find(AppUtil::kTransferWindow), nullptr) << "ready for another try";
        EXPECT_TRUE(switches.empty());
        // Again the message first and then the window, which leaves the second case a clear
        // screen.
        CloseNewestPanel();
        CloseNewestPanel();
    }
}

TEST_F(TransferWindowTest, OneComponentConfiguredForTheGame) {
    NCMBSaveLoad* first = AppUtil::GetNcmbSaveLoad();
    // The same pointer shows that a repeated call finds the component instead of making another.
    EXPECT_EQ(AppUtil::GetNcmbSaveLoad(), first);
    EXPECT_EQ(first->DataVersion(), 24);
    EXPECT_EQ(first->HoldingHour(), 24);
    EXPECT_EQ(first->TimeoutSeconds(), 30.0f);
    EXPECT_EQ(first->GetTransferBody().backupFiles, std::vector<std::string>{"savedata.dat"});
    std::string root = engine::Paths::PersistentDataPath().string();
    while (root.ends_with('/')) root.pop_back();
    EXPECT_EQ(NCMBVK::DataTransfer::FilePathUtil::GetDefaultRoot(), root);
    engine::SceneManager::LoadScene("Title");
    Frames(2);
    EXPECT_EQ(AppUtil::GetNcmbSaveLoad(), first) << "kept across scenes";
}

// The hooks, end to end on the embedded store: the menu's slot opens the
// window; the title sees the issued code, and another device redeems it
// once.
TEST_F(TransferWindowTest, TheHooksReachTheWindowAndTheTitlesFlows) {
    // Fills the hooks of the menu, the dialogs and the title, and has to come before the calls
    // through them below. TearDown resets them.
    TransferWindowInstall::Install();
    ASSERT_TRUE(MenuEnvironment::HasTransferWindow());
    ASSERT_TRUE(DialogHooks::hasTransferWindow());
    ASSERT_TRUE(TitleSceneServices::HasDataTransfer());
    EXPECT_FALSE(TitleSceneServices::pendingTransfer().has_value());
    DialogHooks::openTransferWindow();
    Frames(10);
    ASSERT_NE(engine::GameObject::Find(AppUtil::kTransferWindow), nullptr);
    CloseNewestPanel();

    // An unusual amount of gold serves as the mark that must turn up on the second device.
    SaveDataManager::Instance()->SetGold(4321, true);
    Issue("pass1234", "pass1234");
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find(AppUtil::kResultWindow) != nullptr; }));
    const TransferState issued = StateFile();
    const auto pending = TitleSceneServices::pendingTransfer();
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->code, issued.TransferCode());
    EXPECT_EQ(pending->utcTicks, issued.Time());
    // Has to be read now, since the data path is about to point at the other device's folder.
    const Bytes saveOfA = ReadAll(engine::Paths::PersistentDataPath() / SaveDataManager::FileName);
    CloseNewestPanel();
    Frames(10);

    // Device B: its own data folder.
    const std::filesystem::path deviceB = backend.Path() / "B";
    // Clearing comes before the move, so the gold found later must come from the restored file and
    // not from what the first device left in memory. After the path, the default root and the
    // component are set again to follow it, while the backend stays the same.
    SaveDataManager::Instance()->Clear();
    engine::Paths::SetPersistentDataPath(deviceB);
    NCMBVK::DataTransfer::FilePathUtil::SetDefaultRoot("");
    UseTestStore();
    // Sends the code and runs frames until the answer is in. Without one in 300 frames the result
    // is empty, which equals neither Failed nor Success, so the checks fail.
    const auto redeem = [&](const std::string& password) {
        std::optional<TitleSceneServices::TransferAnswer> answer;
        TitleSceneServices::sendCode(issued.TransferCode(), password, engine::DeviceClock::UtcNow(),
                                     [&](TitleSceneServices::TransferAnswer a) { answer = a; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    };
    // The order matters: a wrong password must neither write a save nor use up the code, which the
    // success right after it proves. The third attempt repeats the correct password and fails
    // because the code has been redeemed.
    EXPECT_EQ(redeem("pass9999"), TitleSceneServices::TransferAnswer::Failed);
    EXPECT_FALSE(std::filesystem::exists(deviceB / SaveDataManager::FileName));
    EXPECT_EQ(redeem("pass1234"), TitleSceneServices::TransferAnswer::Success);
    EXPECT_EQ(ReadAll(deviceB / SaveDataManager::FileName), saveOfA);
    EXPECT_EQ(SaveDataManager::Instance()->GetGold(), 4321);
    EXPECT_FALSE(TitleSceneServices::pendingTransfer().has_value()) << "B holds no code of its own";
    EXPECT_EQ(redeem("pass1234"), TitleSceneServices::TransferAnswer::Failed) << "spent";
}

// A cancelled code is no longer pending here and cannot be redeemed there.
TEST_F(TransferWindowTest, CancellingThroughTheTitlesHookEndsTheCode) {
    TransferWindowInstall::Install();
    Issue("pass1234", "pass1234");
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find(AppUtil::kResultWindow) != nullptr; }));
    // Copied before the data path changes, since StateFile would look in the second device's
    // folder from then on.
    const std::string code = StateFile().TransferCode();
    ASSERT_TRUE(TitleSceneServices::pendingTransfer().has_value());
    std::optional<TitleSceneServices::TransferAnswer> cancelled;
    TitleSceneServices::cancelTransfer([&](TitleSceneServices::TransferAnswer a) { cancelled = a; });
    // Cancelling also needs an answer from the store, so the pending code is checked once that has
    // come.
    ASSERT_TRUE(RunUntil([&] { return cancelled.has_value(); }));
    EXPECT_EQ(cancelled, TitleSceneServices::TransferAnswer::Success);
    EXPECT_FALSE(TitleSceneServices::pendingTransfer().has_value());

    // Plays the second device as in the test before: memory cleared, another data folder, the same
    // backend. The password is correct, so the cancellation is what makes the code fail.
    SaveDataManager::Instance()->Clear();
    engine::Paths::SetPersistentDataPath(backend.Path() / "B");
    NCMBVK::DataTransfer::FilePathUtil::SetDefaultRoot("");
    UseTestStore();
    std::optional<TitleSceneServices::TransferAnswer> redeemed;
    TitleSceneServices::sendCode(code, "pass1234", engine::DeviceClock::UtcNow(),
                                 [&](TitleSceneServices::TransferAnswer a) { redeemed = a; });
    ASSERT_TRUE(RunUntil([&] { return redeemed.has_value(); }));
    EXPECT_EQ(redeemed, TitleSceneServices::TransferAnswer::Failed);
    EXPECT_FALSE(std::filesystem::exists(backend.Path() / "B" / SaveDataManager::FileName));
}

}  // namespace
}  // namespace LocalApplication
