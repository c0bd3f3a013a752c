/*
 * Runs whole transfers between pretend devices against a real database file: one device issues a
 * code, another restores the save with it, or the issuer cancels it. Operations answer later
 * through callbacks, so the helpers start one and step frames until it has answered. Components
 * talk to the unreliable store, which counts, delays and fails requests on their way to the
 * database, while checks read the database directly. Devices differ by their data folder, so
 * Device has to be called before a component is made for one.
 */
#include "game/share/transfer/NCMBSaveLoad.h"

#include <gtest/gtest.h>

#include "engine/backend/BackendObject.h"
#include "engine/backend/SqliteDataStore.h"
#include "engine/backend/UnreliableDataStore.h"
#include "engine/core/World.h"
#include "engine/device/TimeSpan.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveData.h"
#include "game/data/save/SaveDataCore.h"
#include "game/share/transfer/BackupDatastore.h"
#include "game/share/transfer/TransferFixture.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

using engine::backend::BackendObject;
using engine::backend::FindResult;
using engine::backend::SaveResult;
using Outcome = engine::backend::UnreliableDataStore::Outcome;
using Operation = engine::backend::UnreliableDataStore::Operation;
using testing_support::Bytes;
using testing_support::BytesOf;
using testing_support::ReadAll;
using testing_support::WriteAll;

// Does not own the store it passes on to (the fixture does).
class Borrowed final : public engine::backend::IDataStore {
public:
    // A component takes its store as a shared pointer; this wrapper keeps it from deleting the
    // fixture's store. It holds a plain reference, so that store has to outlive the component.
    explicit Borrowed(IDataStore& inner) : inner_(inner) {}
    // The request handle of the inner store is passed back as it is, so the caller holds the
    // handle of the real request.
    engine::backend::DataStoreRequest Save(BackendObject object, SaveCallback onDone) override {
        return inner_.Save(std::move(object), std::move(onDone));
    }
    engine::backend::DataStoreRequest FindEqual(std::string className, std::string field,
                                                engine::backend::FieldValue value, FindCallback onDone) override {
        return inner_.FindEqual(std::move(className), std::move(field), std::move(value), std::move(onDone));
    }

private:
    IDataStore& inner_;
};

const engine::DateTime kStart(2026, 5, 1, 3, 0, 0, engine::DateTimeKind::Utc);

class NCMBSaveLoadTest : public testing_support::TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        // Each time the store asks for the time, its clock moves on by one second. Successive
        // requests for the time therefore differ, and results do not depend on the real clock.
        sqlite = std::make_unique<engine::backend::SqliteDataStore>(folder / "backend.sqlite", [this] {
            storeTicks += engine::TimeSpan::TicksPerSecond;
            return storeTicks;
        });
        unreliable = std::make_unique<engine::backend::UnreliableDataStore>(*sqlite);
        // With a delay of two frames, answers arrive after the call has returned, as they would
        // over a network.
        unreliable->SetLatencyFrames(2);
        Device("A");
    }
    void TearDown() override {
        // Flows still waiting end with the world, before the stores go.
        engine::World::Reset();
        // The unreliable store refers to the database store, so it is released first.
        unreliable.reset();
        sqlite.reset();
        TransferFixture::TearDown();
    }

    // Another device: its own data folder (save and private state).
    void Device(const std::string& name) {
        // Component reads this path once, when it makes a component, so one made for B keeps B's
        // save folder after a switch to A.
        engine::Paths::SetPersistentDataPath(folder / name);
        FilePathUtil::SetDefaultRoot("");
    }
    std::filesystem::path Save(const std::string& device) const { return folder / device / "savedata.dat"; }
    std::filesystem::path StateFile(const std::string& device) const {
        return folder / device / "private" / "datacode.sav";
    }

    std::unique_ptr<NCMBSaveLoad> Component() {
        auto component = std::make_unique<NCMBSaveLoad>(std::make_shared<Borrowed>(*unreliable));
        component->SetRootFolderPath(engine::Paths::PersistentDataPath().string());
        component->SetDataStoreDataVersion(24);
        // Codes hold for 24 hours and a search is given up after about 30 seconds. Tests that need
        // another version change it on the component afterwards.
        component->SetHoldingTime(24);
        component->SetTimeOutTime(30.0f);
        const std::string files[] = {"savedata.dat"};
        component->SetFileList(files);
        return component;
    }

    template <class Done>
    static bool RunUntil(Done done, int maxFrames = 1500) {
        // The condition is tested before each frame, so an answer already there costs none, and
        // once more after the last. At 30 frames a second the default of 1500 frames is 50
        // seconds, longer than the time-out, so a time-out is still seen as an answer.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    std::optional<CreateCodeResult> Issue(NCMBSaveLoad& component, const std::shared_ptr<TransferState>& state,
                                          const std::string& password) {
        std::optional<CreateCodeResult> result;
        int calls = 0;
        component.CreateCode(state, password, [&](CreateCodeResult r) {
            result = r;
            ++calls;
        });
        // Even a refusal that sends no request, such as a password of the wrong length, has to
        // come in a later frame, so a caller never finds its callback run before the call returns.
        EXPECT_FALSE(result) << "answered inside the call";
        RunUntil([&] { return result.has_value(); });
        // The extra frames give a second answer the chance to show up, since an operation may
        // answer once at most.
        Frames(30);
        EXPECT_LE(calls, 1);
        return result;
    }

    // Both stay empty when no answer came, so a missing answer cannot be taken for a refusal.
    struct Restored {
        std::optional<SendCodeResult> result;
        std::optional<TransferState> state;
    };
    // The time is passed in by the test, so expiry can be tried at an exact tick without waiting.
    Restored Restore(NCMBSaveLoad& component, const std::string& code, const std::string& password,
                     engine::DateTime now) {
        Restored restored;
        component.SendCode(code, password, now, [&](SendCodeResult r, std::optional<TransferState> s) {
            restored.result = r;
            restored.state = std::move(s);
        });
        RunUntil([&] { return restored.result.has_value(); });
        return restored;
    }

    std::optional<CancelCodeResult> Cancel(NCMBSaveLoad& component, const std::shared_ptr<TransferState>& state) {
        std::optional<CancelCodeResult> result;
        component.CancelCode(state, [&](CancelCodeResult r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        return result;
    }

    // Asks the database directly, so this search is neither counted nor delayed nor failed by the
    // unreliable store. Without an answer the list is empty.
    std::vector<BackendObject> Records(const std::string& code) {
        std::optional<FindResult> found;
        auto request = sqlite->FindEqual("DataStorage", "code", engine::backend::FieldValue(code),
                                         [&](const FindResult& r) { found = r; });
        RunUntil([&] { return found.has_value(); });
        return found ? found->objects : std::vector<BackendObject>{};
    }

    // Puts a record straight into the database, standing for a change made outside the component
    // under test, such as a ban.
    void Write(BackendObject object) {
        bool done = false;
        auto request = sqlite->Save(std::move(object), [&](const SaveResult&) { done = true; });
        RunUntil([&] { return done; });
    }

    // Device A issues a code for its save.
    std::shared_ptr<TransferState> IssueOnA(const Bytes& save, const std::string& password = "pass") {
        // Device A stays current afterwards, so a test that goes on elsewhere has to call Device
        // again.
        Device("A");
        WriteAll(Save("A"), save);
        auto state = std::make_shared<TransferState>();
        EXPECT_TRUE(state->Load());
        auto component = Component();
        EXPECT_EQ(Issue(*component, state, password), CreateCodeResult::Success);
        return state;
    }

    // Reads the store's clock without moving it on, which keeps it in step with the times in the
    // records.
    engine::DateTime Now() const { return engine::DateTime(storeTicks, engine::DateTimeKind::Utc); }

    std::int64_t storeTicks = kStart.Ticks();
    std::unique_ptr<engine::backend::SqliteDataStore> sqlite;
    std::unique_ptr<engine::backend::UnreliableDataStore> unreliable;
};

TEST_F(NCMBSaveLoadTest, SaveMovesToAnotherDeviceOnceAndTheNextIssueDrawsANewCode) {
    const Bytes save = BytesOf("the save of device A");
    const auto stateA = IssueOnA(save);
    EXPECT_TRUE(stateA->IsBackupTransferred());
    // A fresh state has no record to reuse: one search for a free code, one to confirm.
    EXPECT_EQ(unreliable->findCount(), 2);
    // A second state read from the file shows that the code and time were saved and not just held
    // in memory.
    TransferState savedA;
    ASSERT_TRUE(savedA.LoadSimply());
    EXPECT_EQ(savedA.TransferCode(), stateA->TransferCode());
    EXPECT_EQ(savedA.Time(), stateA->Time());
    const auto records = Records(stateA->TransferCode());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(BackupDatastore::GetTime(records[0]), stateA->Time());
    EXPECT_EQ(BackupDatastore::GetPassword(records[0]).find("pass"), std::string::npos);

    Device("B");
    WriteAll(Save("B"), BytesOf("B's own game"));
    auto componentB = Component();
    // The code is typed in small letters and must still find the record.
    std::string typed = stateA->TransferCode();
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Restored restored = Restore(*componentB, typed, "pass", Now());
    ASSERT_EQ(restored.result, SendCodeResult::Success);
    EXPECT_EQ(ReadAll(Save("B")), save);
    ASSERT_TRUE(restored.state);
    // The data type code travels with the save, but the receiving device gets a transfer code of
    // its own, as the old one is spent.
    EXPECT_EQ(restored.state->DataTypeCode(), stateA->DataTypeCode());
    EXPECT_NE(restored.state->TransferCode(), stateA->TransferCode());
    TransferState savedB;
    ASSERT_TRUE(savedB.LoadSimply());
    EXPECT_EQ(savedB.DataTypeCode(), stateA->DataTypeCode());
    const auto retired = Records(stateA->TransferCode());
    // The record stays after the restore, marked as deleted and with its body emptied.
    ASSERT_EQ(retired.size(), 1u);
    EXPECT_TRUE(BackupDatastore::IsDeleted(retired[0]));
    EXPECT_EQ(BackupDatastore::GetData(retired[0]), "");

    // The spent code restores nowhere else.
    Device("C");
    WriteAll(Save("C"), BytesOf("C's game"));
    auto componentC = Component();
    // A spent code answers as if it did not exist, and neither C's save nor a state file is
    // written.
    EXPECT_EQ(Restore(*componentC, stateA->TransferCode(), "pass", Now()).result, SendCodeResult::CodeNone);
    EXPECT_EQ(ReadAll(Save("C")), BytesOf("C's game"));
    EXPECT_FALSE(std::filesystem::exists(StateFile("C")));

    // A's next issue cannot reuse the retired record.
    Device("A");
    auto componentA = Component();
    const std::string spent = stateA->TransferCode();
    // A's state still names the spent record. The issue has to notice this, draw a new code and
    // keep the data type code.
    EXPECT_EQ(Issue(*componentA, stateA, "pass"), CreateCodeResult::Success);
    EXPECT_NE(stateA->TransferCode(), spent);
    EXPECT_EQ(stateA->DataTypeCode(), savedA.DataTypeCode());
}

TEST_F(NCMBSaveLoadTest, InvalidPasswordsNeverReachTheStore) {
    auto component = Component();
    auto state = std::make_shared<TransferState>();
    ASSERT_TRUE(state->Load());
    // Lengths 3 and 17 lie just outside the allowed 4 to 16.
    EXPECT_EQ(Issue(*component, state, "abc"), CreateCodeResult::InvalidPassword);
    EXPECT_EQ(Issue(*component, state, "0123456789abcdefg"), CreateCodeResult::InvalidPassword);
    EXPECT_EQ(Restore(*component, "CODE", "abc", Now()).result, SendCodeResult::InvalidPassword);
    // Neither a search nor a save was sent, so the length is judged before the store is asked.
    EXPECT_EQ(unreliable->findCount() + unreliable->saveCount(), 0);
}

TEST_F(NCMBSaveLoadTest, CancelThenReissueReusesTheRecord) {
    const auto state = IssueOnA(BytesOf("save"));
    const std::string code = state->TransferCode();
    auto component = Component();
    EXPECT_EQ(Cancel(*component, state), CancelCodeResult::Success);
    EXPECT_TRUE(state->IsCanceled());
    TransferState saved;
    ASSERT_TRUE(saved.LoadSimply());
    EXPECT_TRUE(saved.IsCanceled());
    EXPECT_TRUE(BackupDatastore::IsCanceled(Records(code).at(0)));
    // Cancelling a cancelled code succeeds as well, so the call can be repeated.
    EXPECT_EQ(Cancel(*component, state), CancelCodeResult::Success);

    Device("B");
    auto componentB = Component();
    EXPECT_EQ(Restore(*componentB, code, "pass", Now()).result, SendCodeResult::CodeNone);

    Device("A");
    // A cancelled record can be used again: the code stays the same, the count goes from 0 to 1,
    // and the new password replaces the old one, which no longer opens it.
    EXPECT_EQ(Issue(*component, state, "word"), CreateCodeResult::Success);
    EXPECT_EQ(state->TransferCode(), code);
    EXPECT_FALSE(state->IsCanceled());
    const auto records = Records(code);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(BackupDatastore::GetGenerateCount(records[0]), 1);
    EXPECT_EQ(BackupDatastore::GetTime(records[0]), state->Time());

    Device("B");
    EXPECT_EQ(Restore(*componentB, code, "pass", Now()).result, SendCodeResult::CodeNone);
    EXPECT_EQ(Restore(*componentB, code, "word", Now()).result, SendCodeResult::Success);

    auto unknown = std::make_shared<TransferState>();
    // This code was drawn but never issued, so there is no record to cancel.
    unknown->RenewTransferCode();
    EXPECT_EQ(Cancel(*componentB, unknown), CancelCodeResult::CodeNone);
}

TEST_F(NCMBSaveLoadTest, RestoreRefusals) {
    const auto state = IssueOnA(BytesOf("save"));
    const std::string code = state->TransferCode();
    const engine::DateTime issued(state->Time(), engine::DateTimeKind::Utc);
    Device("B");
    WriteAll(Save("B"), BytesOf("B"));
    auto component = Component();

    // A wrong password and an expired code give the same answer as an unknown code, so the reply
    // does not tell whether the code exists.
    EXPECT_EQ(Restore(*component, code, "wrong", Now()).result, SendCodeResult::CodeNone);
    EXPECT_EQ(Restore(*component, code, "pass", issued.AddHours(24).AddTicks(1)).result, SendCodeResult::CodeNone);
    // The record was written with version 24, so a component at 23 is too old for it. This refusal
    // has an answer of its own.
    component->SetDataStoreDataVersion(23);
    EXPECT_EQ(Restore(*component, code, "pass", Now()).result, SendCodeResult::VersionError);
    EXPECT_EQ(ReadAll(Save("B")), BytesOf("B"));
    EXPECT_FALSE(std::filesystem::exists(StateFile("B")));
    component->SetDataStoreDataVersion(24);
    // The refusals above left the record usable, and exactly 24 hours after the issue it still
    // restores.
    EXPECT_EQ(Restore(*component, code, "pass", issued.AddHours(24)).result, SendCodeResult::Success);

    // A barred record is neither restored nor reused, and bars its whole game.
    const auto barred = IssueOnA(BytesOf("again"));
    const std::string barredCode = barred->TransferCode();
    // Carries the object id and a single field. The record is still found by its code afterwards,
    // so saving it changes banFlag and leaves the other fields alone.
    BackendObject ban("DataStorage", Records(barredCode).at(0).objectId());
    ban.SetBool("banFlag", true);
    Write(std::move(ban));
    Device("B");
    EXPECT_EQ(Restore(*component, barredCode, "pass", Now()).result, SendCodeResult::CodeNone);
    Device("A");
    auto componentA = Component();
    // The issue itself succeeds, but on a new record, and the old one keeps its ban.
    EXPECT_EQ(Issue(*componentA, barred, "pass"), CreateCodeResult::Success);
    EXPECT_NE(barred->TransferCode(), barredCode);
    EXPECT_TRUE(BackupDatastore::IsBanned(Records(barredCode).at(0)));
    Device("B");
    // The new record carries no ban of its own and is refused all the same, so a restore must look
    // beyond the record the code names.
    EXPECT_EQ(Restore(*component, barred->TransferCode(), "pass", Now()).result, SendCodeResult::CodeNone);
}

TEST_F(NCMBSaveLoadTest, FailuresOfTheStoreGiveOneResultAndWriteNothing) {
    auto state = std::make_shared<TransferState>();
    ASSERT_TRUE(state->Load());
    auto component = Component();

    // Issuing on a fresh state begins with a search, saves a new record and later saves the body.
    // A scripted failure hits the next request of its kind, so these three cases stop the issue
    // one step later each time.
    unreliable->Script(Operation::Find, {Outcome::Fail});
    EXPECT_EQ(Issue(*component, state, "pass"), CreateCodeResult::NewTransferCodeCreationFeild);
    unreliable->Script(Operation::Save, {Outcome::Fail});
    EXPECT_EQ(Issue(*component, state, "pass"), CreateCodeResult::NewTransferCodeCreationFeild);
    const Bytes before = ReadAll(StateFile("A"));
    unreliable->Script(Operation::Save, {Outcome::Normal, Outcome::Fail});
    EXPECT_EQ(Issue(*component, state, "pass"), CreateCodeResult::UploadError);
    EXPECT_EQ(ReadAll(StateFile("A")), before);  // the state is saved only with a working code

    const auto issued = IssueOnA(BytesOf("save"));
    auto reissue = Component();
    // This state already has a record, so the first search looks it up for reuse, and a failure
    // there has its own result.
    unreliable->Script(Operation::Find, {Outcome::Fail});
    EXPECT_EQ(Issue(*reissue, issued, "pass"), CreateCodeResult::ReuseFindError);

    // A retire that fails writes nothing; the code stays good.
    Device("B");
    WriteAll(Save("B"), BytesOf("B"));
    auto componentB = Component();
    // Retiring the record is the first save of a restore and comes before the local files are
    // written. The other way round, a failed retire would leave the save on two devices with the
    // code still good.
    unreliable->Script(Operation::Save, {Outcome::Fail});
    EXPECT_EQ(Restore(*componentB, issued->TransferCode(), "pass", Now()).result, SendCodeResult::NetworkError);
    EXPECT_EQ(ReadAll(Save("B")), BytesOf("B"));
    EXPECT_FALSE(std::filesystem::exists(StateFile("B")));
    unreliable->Script(Operation::Find, {Outcome::Fail});
    EXPECT_EQ(Restore(*componentB, issued->TransferCode(), "pass", Now()).result, SendCodeResult::NetworkError);
    unreliable->Script(Operation::Find, {Outcome::Fail});
    EXPECT_EQ(Cancel(*componentB, issued), CancelCodeResult::NetworkError);
    // None of the failures used up the code: the same one now restores.
    EXPECT_EQ(Restore(*componentB, issued->TransferCode(), "pass", Now()).result, SendCodeResult::Success);
    EXPECT_EQ(ReadAll(Save("B")), BytesOf("save"));
}

TEST_F(NCMBSaveLoadTest, SearchesTimeOutAfter101Waits) {
    auto state = std::make_shared<TransferState>();
    ASSERT_TRUE(state->Load());
    auto component = Component();
    // Dropped requests get no answer at all, so the search can end only by the component's own
    // time limit.
    unreliable->SetDefaultOutcome(Outcome::Drop);
    std::optional<CreateCodeResult> result;
    component->CreateCode(state, "pass", [&](CreateCodeResult r) { result = r; });
    // At 30 frames a second these 900 frames reach the limit exactly, and the search must still be
    // waiting. The answer then has to come within 60 more frames, which is 2 seconds.
    Frames(30 * 30);  // 30 s
    EXPECT_FALSE(result);
    RunUntil([&] { return result.has_value(); }, 60);
    EXPECT_EQ(result, CreateCodeResult::NewTransferCodeCreationFeild);
}

TEST_F(NCMBSaveLoadTest, StoppedOperationsNeverAnswerAndWriteNothing) {
    const auto state = IssueOnA(BytesOf("save"));
    Device("B");
    WriteAll(Save("B"), BytesOf("B"));
    // Twenty frames for a request stretch the restore out, so the stops below fall into different
    // steps of it.
    unreliable->SetLatencyFrames(20);

    // Stopped in every phase of the restore: while searching, verifying, retiring.
    for (const int stopAt : {1, 12, 25, 40, 55, 70}) {
        auto component = Component();
        bool answered = false;
        component->SendCode(state->TransferCode(), "pass", Now(),
                            [&](SendCodeResult, std::optional<TransferState>) { answered = true; });
        Frames(stopAt);
        // A restore that has already finished can no longer be stopped, and it would have spent
        // the code the later rounds need.
        if (answered) break;
        // Destroying the component is the stop. Its callback must not run afterwards, even if a
        // request is still on its way.
        component.reset();  // the caller's limit ends it
        // Ten times the delay of one request, so a late answer would have shown by then.
        Frames(200);
        EXPECT_FALSE(answered) << stopAt;
        EXPECT_EQ(ReadAll(Save("B")), BytesOf("B")) << stopAt;
        EXPECT_FALSE(std::filesystem::exists(StateFile("B"))) << stopAt;
        // The record must not be retired either, or the code would be lost without a restored
        // save.
        EXPECT_FALSE(BackupDatastore::IsDeleted(Records(state->TransferCode()).at(0))) << stopAt;
    }

    // A new operation of the same kind stops the running one.
    unreliable->SetLatencyFrames(2);
    auto component = Component();
    int first = 0;
    component->SendCode(state->TransferCode(), "pass", Now(), [&](SendCodeResult, std::optional<TransferState>) { ++first; });
    Frames(3);
    // Started while the first is still waiting. Both run on one component, so the second takes its
    // place, and the first gets no answer at all, not even a failure.
    const Restored second = Restore(*component, state->TransferCode(), "pass", Now());
    Frames(100);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second.result, SendCodeResult::Success);
    EXPECT_EQ(ReadAll(Save("B")), BytesOf("save"));
}

TEST_F(NCMBSaveLoadTest, TheGameRestoresOnlyWhatReadsAsASave) {
    // A real save built in memory, to set against bytes that do not read as one.
    const Bytes good = Save::SaveCodec::Serialize<Save::ISaveData>(Save::SaveData::Create(kStart, 42));
    for (const bool valid : {false, true}) {
        Device("A");
        WriteAll(Save("A"), valid ? good : BytesOf("not a save"));
        auto state = std::make_shared<TransferState>();
        ASSERT_TRUE(state->Load());
        auto componentA = Component();
        // The other tests leave this call out, which is why they can transfer plain text as a
        // save.
        componentA->ConfigureForGame();
        // Issuing does not judge the contents: even the unreadable file gets a code, and the
        // refusal comes on restoring.
        ASSERT_EQ(Issue(*componentA, state, "pass"), CreateCodeResult::Success);

        Device("B");
        WriteAll(Save("B"), BytesOf("B"));
        auto componentB = Component();
        componentB->ConfigureForGame();
        const Restored restored = Restore(*componentB, state->TransferCode(), "pass", Now());
        EXPECT_EQ(restored.result, valid ? SendCodeResult::Success : SendCodeResult::DataError);
        EXPECT_EQ(ReadAll(Save("B")), valid ? good : BytesOf("B"));
        // The contents are checked before the record is retired, so a save that does not read
        // costs neither B's game nor the code.
        EXPECT_EQ(BackupDatastore::IsDeleted(Records(state->TransferCode()).at(0)), valid);
    }
}

}  // namespace
}  // namespace LocalApplication::NCMBVK::DataTransfer
