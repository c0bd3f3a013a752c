/*
 * Issues, restores and cancels transfer codes as coroutine flows against a backend store. A public
 * call stops the running operation of its kind, makes a fresh Operation, copies the settings into
 * a Config and starts a detached runner in Flows, which awaits the matching flow and reports
 * through Operation::Finish. Searches go through Find and saves through SaveAndWait, both limited
 * by the time-out. An issue first secures a record, reused or new, and then uploads the body into
 * it. A restore checks the record and its body, retires the record and only then writes files.
 */
#include "game/share/transfer/NCMBSaveLoad.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/backend/BackendObject.h"
#include "engine/backend/DataStoreFactory.h"
#include "engine/backend/IDataStore.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "game/core/GameSettings.h"
#include "game/data/save/SaveDataManager.h"
#include "game/share/transfer/BackupDatastore.h"
#include "game/share/transfer/FilePathUtil.h"
#include "game/share/transfer/NCMBSecretConst.h"
#include "game/share/transfer/Util.h"

namespace LocalApplication::NCMBVK::DataTransfer {

using engine::backend::BackendObject;
using engine::backend::DataStoreRequest;
using engine::backend::FindResult;
using engine::backend::IDataStore;
using engine::backend::SaveResult;

// Shared by the component and the detached runner. The component may drop its pointer at a stop
// while the runner still holds one, so the flags stay valid until the flow has ended.
struct NCMBSaveLoad::Operation {
    engine::CancellationTokenSource cancel;
    bool finished = false;

    // Marks the operation finished before cancelling, so that even a flow resumed from inside
    // Cancel finds Finish closed and cannot report.
    void Stop() {
        finished = true;
        cancel.Cancel();
    }
    // Runs report once, unless the operation was stopped or has reported.
    template <class Report>
    void Finish(Report&& report) {
        if (finished) return;
        // Set before the callback runs, so a callback that asks IsCreatingCode or starts the next
        // operation already sees this one as over.
        finished = true;
        report();
    }
};

namespace {

constexpr std::int64_t kGameDataVersion = 24;
constexpr int kGameHoldingHours = 24;
constexpr float kGameTimeoutSeconds = 30.0f;
constexpr const char* kSaveFileName = "savedata.dat";
constexpr std::size_t kMaxCredentialChecks = 4;

// What a flow needs, copied when it starts, so that it never reaches back
// into a component that may be gone by its next step.
struct Config {
    // Shared ownership keeps the store alive for a flow that is still winding down after its
    // component is gone.
    std::shared_ptr<IDataStore> store;
    std::int64_t version = 0;
    int holdingHours = 24;
    float timeoutSeconds = 60.0f;
    std::string root;
    std::function<void()> beforeBodyRead;
    TransferBody body;
};

// Success with no records means the store answered and found nothing, which callers treat
// differently from Error or TimeOut. The records count only on Success.
struct SearchOutcome {
    SearchResult result = SearchResult::Error;
    std::vector<BackendObject> records;
};

// The default value, not ok, is also what a timed-out save returns.
struct SaveOutcome {
    bool ok = false;
    BackendObject object;
};

// The waiting coroutine holds the lasting shared pointer and the store's callback only a weak one.
// Once the coroutine ends, the lock fails and a late answer is written nowhere. An empty value
// means no answer yet, as opposed to an answer that failed.
template <class Result>
struct Answer {
    std::optional<Result> value;
    DataStoreRequest request;
};

// Goes through unsigned char because std::toupper is undefined for negative values, which a plain
// char may hold. SendCode applies it to the code, so "ab12" is searched as "AB12"; the password
// keeps its case.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Looks at once, then after every 0.3 s wait, whether the store answered;
// the waits are summed as the float they always were, so 30 s is reached
// after 101 of them. Leaving (a time-out, a stop) stops the request, so a
// late answer is dropped.
engine::Task<SearchOutcome> Find(std::shared_ptr<IDataStore> store, std::string field, std::string value,
                                 float timeout, engine::CancellationToken token) {
    auto answer = std::make_shared<Answer<FindResult>>();
    std::weak_ptr<Answer<FindResult>> weak = answer;
    answer->request = store->FindEqual(std::string(BackupDatastore::ClassName), std::move(field),
                                       engine::backend::FieldValue(std::move(value)), [weak](const FindResult& result) {
                                           if (const auto a = weak.lock()) a->value = result;
                                       });
    float waited = 0.0f;
    for (;;) {
        // The answer is looked at before the time-out, so one that arrived during the last wait
        // still counts. With a time-out of 0 there is exactly one look and no wait.
        if (answer->value) {
            if (!answer->value->ok()) co_return SearchOutcome{SearchResult::Error, {}};
            co_return SearchOutcome{SearchResult::Success, std::move(answer->value->objects)};
        }
        if (waited >= timeout) {
            answer->request.Stop();
            co_return SearchOutcome{SearchResult::TimeOut, {}};
        }
        co_await engine::Delay(NCMBSaveLoad::SearchPollSeconds, engine::DelayType::Unscaled,
                               engine::FramePhase::Update, token);
        // Adds the nominal 0.3 s rather than the time that really passed, so long frames stretch
        // the limit. SaveAndWait reads the clock instead.
        waited += static_cast<float>(NCMBSaveLoad::SearchPollSeconds);
    }
}

// Takes the config by reference, which holds only because the awaiting flow keeps its Config in
// its own frame until this ends. Detaching or storing the task would leave the reference dangling.
// The same goes for the other helpers that take a config this way.
engine::Task<SearchOutcome> SearchByTransferCode(const Config& config, std::string code,
                                                 engine::CancellationToken token) {
    co_return co_await Find(config.store, std::string(BackupDatastore::CodeField), std::move(code),
                            config.timeoutSeconds, token);
}

engine::Task<SearchOutcome> SearchByDataTypeCode(const Config& config, std::string dataTypeCode,
                                                 engine::CancellationToken token) {
    co_return co_await Find(config.store, std::string(BackupDatastore::DataTypeCodeField), std::move(dataTypeCode),
                            config.timeoutSeconds, token);
}

// By code, keeping the records whose stored hash matches the password. The
// search runs on this side, so the code is what keeps a record private.
engine::Task<SearchOutcome> SearchByCredential(const Config& config, std::string code, std::string password,
                                               engine::CancellationToken token) {
    // A failed search is passed on as it is. A wrong password gives Success with no records
    // instead, so the caller can tell a network fault from bad credentials.
    SearchOutcome outcome = co_await SearchByTransferCode(config, std::move(code), token);
    if (outcome.result != SearchResult::Success) co_return outcome;
    // One code has one record; a few more are looked at, never a hundred
    // slow hashes in one frame.
    if (outcome.records.size() > kMaxCredentialChecks) outcome.records.resize(kMaxCredentialChecks);
    std::erase_if(outcome.records, [&password](const BackendObject& record) {
        return !BackupDatastore::VerifyPassword(password, BackupDatastore::GetPassword(record));
    });
    co_return outcome;
}

// Saves and waits for the store's answer, each frame, at most the time-out.
engine::Task<SaveOutcome> SaveAndWait(const Config& config, BackendObject object, engine::CancellationToken token) {
    auto answer = std::make_shared<Answer<SaveResult>>();
    std::weak_ptr<Answer<SaveResult>> weak = answer;
    answer->request = config.store->Save(std::move(object), [weak](const SaveResult& result) {
        if (const auto a = weak.lock()) a->value = result;
    });
    // Taken once the request is out, so the limit covers the wait for the answer. It is measured
    // on the clock, unlike the summed waits of Find.
    const float start = engine::Time::unscaledTime();
    for (;;) {
        // Checked ahead of the time-out, so an answer seen in the frame where the limit is reached
        // is still used.
        if (answer->value) co_return SaveOutcome{answer->value->ok(), answer->value->object};
        if (engine::Time::unscaledTime() - start >= config.timeoutSeconds) {
            answer->request.Stop();
            co_return SaveOutcome{};
        }
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
}

// The record the upload will write to. Both ways of getting one, reuse and creation, fill it
// through Select, so the rest of Issue need not know which was taken.
struct Selected {
    std::string objectId;
    std::int64_t generateCount = 0;
};

// Besides noting the record, hands it to the state's UpdateTime. CanReusableRecords compares the
// record's time with the state's at a later issue, so leaving this out could make the device's own
// record fail that test.
void Select(Selected& selected, TransferState& state, const BackendObject& record) {
    selected.objectId = record.objectId();
    selected.generateCount = BackupDatastore::GetGenerateCount(record);
    state.UpdateTime(record);
}

struct ReuseOutcome {
    FindReuseRecordResult result = FindReuseRecordResult::ConnectError;
    BackendObject record;
};

// Finds the record of the state's present code, raises its generate count in the store and reads
// it again, so that Issue works from what the store holds after the save and not from the first
// answer.
engine::Task<ReuseOutcome> FindReuseRecord(const Config& config, TransferState& state,
                                           engine::CancellationToken token) {
    // A state with time 0 has no record to look for, so no request is made and Issue goes on to
    // create one.
    if (state.Time() == 0) co_return ReuseOutcome{FindReuseRecordResult::Unregistered, {}};
    const SearchOutcome first = co_await SearchByTransferCode(config, state.TransferCode(), token);
    if (first.result != SearchResult::Success) co_return ReuseOutcome{};
    // TestFailed is no failure of the issue: like Unregistered, it sends Issue on to a new record
    // under a new code.
    if (!NCMBSaveLoad::CanReusableRecords(first.records, state)) {
        co_return ReuseOutcome{FindReuseRecordResult::TestFailed, {}};
    }
    // The fresh object carries the id but no count, so the found count is set first for
    // IncGenerateCount to raise. Without that step the raise would not start from the stored
    // value.
    BackendObject raise(std::string(BackupDatastore::ClassName), first.records.front().objectId());
    BackupDatastore::SetGenerateCount(raise, BackupDatastore::GetGenerateCount(first.records.front()));
    BackupDatastore::IncGenerateCount(raise);
    // Un-cancelled here; the file follows with the upload's success, so a
    // failed issue leaves the cancelled code as the player left it.
    state.Uncancel();
    const SaveOutcome saved = co_await SaveAndWait(config, std::move(raise), token);
    if (!saved.ok) co_return ReuseOutcome{};
    SearchOutcome second = co_await SearchByTransferCode(config, state.TransferCode(), token);
    // Anything but exactly one record on the second look keeps the default ConnectError, which
    // Issue reports as ReuseFindError instead of making a new record.
    if (second.result != SearchResult::Success || second.records.size() != 1) co_return ReuseOutcome{};
    co_return ReuseOutcome{FindReuseRecordResult::Found, std::move(second.records.front())};
}

// One try of a new record under a fresh code: Success with the record
// selected, Error for a store that failed, nothing for a taken code.
engine::Task<std::optional<CreateNewRecordResult>> CreateNewRecord(const Config& config, TransferState& state,
                                                                   const std::string& password, Selected& selected,
                                                                   engine::CancellationToken token) {
    // Changes the caller's state at once, so a failed try leaves the new code in memory. It is
    // written to file only when Issue succeeds.
    state.RenewTransferCode();
    if (state.TransferCode().size() != static_cast<std::size_t>(TransferState::TransferCodeLength)) {
        co_return CreateNewRecordResult::Error;
    }
    const SearchOutcome free = co_await SearchByTransferCode(config, state.TransferCode(), token);
    if (free.result != SearchResult::Success) co_return CreateNewRecordResult::Error;
    // An empty result makes Issue try again with another code, while Error ends the issue at once.
    if (!free.records.empty()) co_return std::nullopt;
    BackendObject initial = BackupDatastore::CreateInitialRecord(state, password, 0, config.version);
    // A record whose password field came out empty is not sent. Issue makes the same check before
    // the upload.
    if (BackupDatastore::GetPassword(initial).empty()) co_return CreateNewRecordResult::Error;
    const SaveOutcome saved = co_await SaveAndWait(config, std::move(initial), token);
    if (!saved.ok) co_return CreateNewRecordResult::Error;
    // Search and save are two steps, so another device could take the same code between them.
    // Exactly one record must come back now: with two, or none, the code is given up and the next
    // try renews it.
    const SearchOutcome confirm = co_await SearchByTransferCode(config, state.TransferCode(), token);
    if (confirm.result != SearchResult::Success) co_return CreateNewRecordResult::Error;
    if (confirm.records.size() != 1) co_return std::nullopt;
    Select(selected, state, confirm.records.front());
    co_return CreateNewRecordResult::Success;
}

engine::Task<CreateCodeResult> Issue(Config config, std::shared_ptr<TransferState> state, std::string password,
                                     engine::CancellationToken token) {
    // Never inside the call: the caller has not kept its handle yet.
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    // Checked after the first wait but before the store is asked, so a bad password costs no
    // request and leaves the state as it was.
    if (!Util::IsValidPassword(password)) co_return CreateCodeResult::InvalidPassword;
    if (!state || !config.store) co_return CreateCodeResult::ReuseFindError;

    Selected selected;
    const ReuseOutcome reuse = co_await FindReuseRecord(config, *state, token);
    // Only a connection fault stops here. Making a new record after one could leave the player
    // with two, since the old one may still be good.
    if (reuse.result == FindReuseRecordResult::ConnectError) co_return CreateCodeResult::ReuseFindError;
    if (reuse.result == FindReuseRecordResult::Found) {
        Select(selected, *state, reuse.record);
    } else {
        bool made = false;
        // Only a taken code repeats the loop, since an empty optional equals neither Error nor
        // Success. Taken, taken, Success ends well on the third try; three taken codes end in
        // DuplicateNewTransferCode.
        for (int attempt = 0; attempt < 3 && !made; ++attempt) {
            const auto result = co_await CreateNewRecord(config, *state, password, selected, token);
            if (result == CreateNewRecordResult::Error) co_return CreateCodeResult::NewTransferCodeCreationFeild;
            made = result == CreateNewRecordResult::Success;
        }
        if (!made) co_return CreateCodeResult::DuplicateNewTransferCode;
    }

    // Runs after the waits on the store, so the body holds the save as it is now and not as it was
    // when the issue began. No wait lies between this hook and CreateBody, so other main loop code
    // cannot run in between.
    if (config.beforeBodyRead) config.beforeBodyRead();
    config.body.LoadFiles(config.root);
    const auto encoded = config.body.CreateBody();
    if (!encoded) co_return CreateCodeResult::UploadError;
    const std::string body = Util::ConvertBytesToBase64String(*encoded);
    // Written under the selected record's id, so the upload fills the record secured above instead
    // of adding another.
    BackendObject upload = BackupDatastore::CreateRecord(selected.objectId, body, *state, password,
                                                         selected.generateCount, config.version);
    if (BackupDatastore::GetPassword(upload).empty()) co_return CreateCodeResult::UploadError;
    const SaveOutcome saved = co_await SaveAndWait(config, std::move(upload), token);
    if (!saved.ok) co_return CreateCodeResult::UploadError;
    // The code works and is shown even when this device could not keep it.
    if (!state->Save()) Util::Log("NCMBSaveLoad: the transfer state could not be saved after the upload");
    co_return CreateCodeResult::Success;
}

// Defaults to NetworkError, so returning an empty one reports a failed search. The record is
// meaningful only on Success.
struct Restorable {
    FindRestorableResult result = FindRestorableResult::NetworkError;
    BackendObject record;
};

// Searches twice: by code and password for the record itself, then by its data type code for the
// records that share it. The record returned comes from the first search; the second serves only
// to look for a ban.
engine::Task<Restorable> FindRestorableRecord(const Config& config, const std::string& code,
                                              const std::string& password, engine::CancellationToken token) {
    const SearchOutcome byCredential = co_await SearchByCredential(config, code, password, token);
    if (byCredential.result != SearchResult::Success) co_return Restorable{};
    const auto found = std::find_if(byCredential.records.begin(), byCredential.records.end(),
                                    [&code](const BackendObject& r) { return BackupDatastore::GetTransferCode(r) == code; });
    if (found == byCredential.records.end()) co_return Restorable{FindRestorableResult::EmptyResult, {}};
    const std::string dataTypeCode = BackupDatastore::GetDataTypeCode(*found);
    // Without a data type code there is nothing to group the records by, so the ban check could
    // not be made and the record is refused.
    if (dataTypeCode.empty()) co_return Restorable{FindRestorableResult::EmptyResult, {}};
    const SearchOutcome byType = co_await SearchByDataTypeCode(config, dataTypeCode, token);
    if (byType.result != SearchResult::Success) co_return Restorable{};
    if (byType.records.empty()) co_return Restorable{FindRestorableResult::EmptyResult, {}};
    // One barred record of a game bars the whole game.
    if (std::any_of(byType.records.begin(), byType.records.end(), BackupDatastore::IsBanned)) {
        co_return Restorable{FindRestorableResult::Banned, {}};
    }
    co_return Restorable{FindRestorableResult::Success, *found};
}

// Undoes a retire: the body, the live flag and the writer's type text as
// they were.
engine::Task<void> GiveBack(const Config& config, const BackendObject& record) {
    // Works from the record as found before the retire, which still holds the body. The retire is
    // built as a separate object for this reason; clearing the found record in place would leave
    // nothing to give back.
    BackendObject giveBack(std::string(BackupDatastore::ClassName), record.objectId());
    giveBack.SetText(std::string(BackupDatastore::DataField), BackupDatastore::GetData(record));
    giveBack.SetBool(std::string(BackupDatastore::DelFlagField), false);
    giveBack.SetText(std::string(BackupDatastore::TypeField), BackupDatastore::GetEnviron(record));
    // The empty token keeps this save going when the operation has been stopped, which is one of
    // the two cases that lead here. A failure is only logged, as the caller has its outcome
    // already.
    const SaveOutcome saved = co_await SaveAndWait(config, std::move(giveBack), {});
    if (!saved.ok) Util::Log("NCMBSaveLoad: a retired record could not be given back");
}

struct RestoreOutcome {
    SendCodeResult result = SendCodeResult::NetworkError;
    std::optional<TransferState> state;
};

// Everything that can refuse the restore comes before the retire, and the retire before the files,
// so a refused restore changes neither the store nor the device.
engine::Task<RestoreOutcome> Restore(Config config, std::string code, std::string password,
                                     engine::DateTime utcNow, engine::CancellationToken token) {
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    if (!Util::IsValidPassword(password)) co_return RestoreOutcome{SendCodeResult::InvalidPassword, {}};
    if (!config.store) co_return RestoreOutcome{};

    const Restorable found = co_await FindRestorableRecord(config, code, password, token);
    if (found.result == FindRestorableResult::NetworkError) co_return RestoreOutcome{};
    // EmptyResult and Banned both become CodeNone. A password that matches no stored hash ends
    // here as well, because SearchByCredential has already dropped the record.
    if (found.result != FindRestorableResult::Success) co_return RestoreOutcome{SendCodeResult::CodeNone, {}};

    const BackendObject& record = found.record;
    // Repeats the password check and adds the record's own status. Cancelled, received, expired
    // and barred records all fall to the default and are reported as CodeNone.
    switch (NCMBSaveLoad::VerifyRestorable(record, code, password, utcNow, config.holdingHours, config.version)) {
        case VerifyRestorableResult::Ok: break;
        case VerifyRestorableResult::AuthenticationFailed:
            co_return RestoreOutcome{SendCodeResult::AuthenticationFailed, {}};
        case VerifyRestorableResult::UpperVersion: co_return RestoreOutcome{SendCodeResult::VersionError, {}};
        default: co_return RestoreOutcome{SendCodeResult::CodeNone, {}};
    }

    // The whole body is decoded and checked before anything is retired or written.
    if (!config.body.Restore(record) || !config.body.CanSave()) {
        co_return RestoreOutcome{SendCodeResult::DataError, {}};
    }

    // Carries the id and the changes of the retire, not a copy of the found record, whose body
    // GiveBack may need.
    BackendObject retire(std::string(BackupDatastore::ClassName), record.objectId());
    retire.SetText(std::string(BackupDatastore::TypeField), BackupDatastore::GetEnviron(record));
    BackupDatastore::DeleteData(retire);
    // The retire is waited for even when the operation is stopped meanwhile:
    // a stopped restore writes nothing, so a retire that landed is given
    // back, or the save would be lost with the code.
    const SaveOutcome retired = co_await SaveAndWait(config, std::move(retire), {});
    if (token.IsCancellationRequested()) {
        if (retired.ok) co_await GiveBack(config, record);
        // Thrown by hand because the waits above ran with an empty token and do not throw on a
        // stop. RunRestore catches it and ends without calling back.
        throw engine::OperationCanceledException();
    }
    // Not retired, nothing written: the code stays good for another try.
    if (!retired.ok) co_return RestoreOutcome{};

    // From the stop check above to the end of a successful restore there is no wait, so a stop
    // cannot fall between writing the files and saving the state.
    if (!config.body.SaveFiles(config.root)) {
        // The record is spent but the files did not land: give it back so
        // that the player can try again.
        co_await GiveBack(config, record);
        co_return RestoreOutcome{SendCodeResult::DataError, {}};
    }

    // Starts from a fresh state and passes on the record's data type code, by which the ban search
    // of a later restore groups records.
    TransferState state;
    state.InitAfterRestore(BackupDatastore::GetDataTypeCode(record));
    if (!state.Save()) Util::Log("NCMBSaveLoad: the transfer state could not be saved after the restore");
    co_return RestoreOutcome{SendCodeResult::Success, std::move(state)};
}

engine::Task<CancelCodeResult> CancelFlow(Config config, std::shared_ptr<TransferState> state,
                                          engine::CancellationToken token) {
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    if (!state || !config.store) co_return CancelCodeResult::NetworkError;
    // Copied, because the state is shared with the caller and could get another code while the
    // search is waited for.
    const std::string code = state->TransferCode();
    const SearchOutcome search = co_await SearchByTransferCode(config, code, token);
    if (search.result != SearchResult::Success) co_return CancelCodeResult::NetworkError;
    const auto found = std::find_if(search.records.begin(), search.records.end(),
                                    [&code](const BackendObject& r) { return BackupDatastore::GetTransferCode(r) == code; });
    // A record already retired cannot be cancelled any more and is reported like an unknown code.
    if (found == search.records.end() || BackupDatastore::IsDeleted(*found)) co_return CancelCodeResult::CodeNone;
    BackendObject cancel(std::string(BackupDatastore::ClassName), found->objectId());
    BackupDatastore::Cancel(cancel);
    const SaveOutcome saved = co_await SaveAndWait(config, std::move(cancel), token);
    if (!saved.ok) co_return CancelCodeResult::NetworkError;
    // The local state changes only after the store has confirmed. On a network fault it still
    // shows the code as live, and the player can cancel again.
    state->Cancel();
    if (!state->Save()) Util::Log("NCMBSaveLoad: the transfer state could not be saved after the cancel");
    co_return CancelCodeResult::Success;
}

}  // namespace

// Nested in the class so that it can read the component's private settings, while Config and the
// flows stay local to this file.
struct NCMBSaveLoad::Flows {
    static Config MakeConfig(const NCMBSaveLoad& self) {
        Config config;
        config.store = self.store;
        config.version = self.dataStoreDataVersion;
        config.holdingHours = self.backupHoldingHour;
        config.timeoutSeconds = self.timeoutSeconds;
        // Read once at the start, so a later SetRootFolderPath does not move a running flow. The
        // root is held by FilePathUtil and not by the component, so setting it through one
        // component changes it for others too.
        config.root = FilePathUtil::GetDefaultRoot();
        config.beforeBodyRead = self.beforeBodyRead;
        config.body = self.transferBody;
        return config;
    }

    // A stop ends the flow at its next wait by cancellation; any other fault
    // becomes the operation's failure value, so exactly one result comes.
    static engine::Task<void> RunIssue(std::shared_ptr<Operation> op, Config config,
                                       std::shared_ptr<TransferState> state, std::string password,
                                       CreateCodeCallback onResult) {
        // The value reported when the flow ends in an unexpected exception; a normal end
        // overwrites it.
        CreateCodeResult result = CreateCodeResult::UploadError;
        try {
            result = co_await Issue(std::move(config), std::move(state), std::move(password), op->cancel.Token());
        } catch (const engine::OperationCanceledException&) {
            co_return;
        } catch (const std::exception&) {
            Util::Log("NCMBSaveLoad: the issue failed on an unexpected error");
        }
        // Stands outside the try, so an exception thrown by the callback is not mistaken for a
        // failed issue and logged as one.
        op->Finish([&] { if (onResult) onResult(result); });
    }

    static engine::Task<void> RunRestore(std::shared_ptr<Operation> op, Config config, std::string code, std::string password, engine::DateTime utcNow,
                                         SendCodeCallback onResult) {
        // An unexpected fault is reported as DataError, not as the NetworkError that
        // RestoreOutcome holds by default.
        RestoreOutcome outcome{SendCodeResult::DataError, {}};
        try {
            outcome = co_await Restore(std::move(config), std::move(code), std::move(password), utcNow,
                                       op->cancel.Token());
        } catch (const engine::OperationCanceledException&) {
            co_return;
        } catch (const std::exception&) {
            Util::Log("NCMBSaveLoad: the restore failed on an unexpected error");
        }
        // Moving the state out is fine here because Finish runs the lambda at most once.
        op->Finish([&] { if (onResult) onResult(outcome.result, std::move(outcome.state)); });
    }

    static engine::Task<void> RunCancel(std::shared_ptr<Operation> op, Config config,
                                        std::shared_ptr<TransferState> state, CancelCodeCallback onResult) {
        CancelCodeResult result = CancelCodeResult::NetworkError;
        try {
            result = co_await CancelFlow(std::move(config), std::move(state), op->cancel.Token());
        } catch (const engine::OperationCanceledException&) {
            co_return;
        } catch (const std::exception&) {
            Util::Log("NCMBSaveLoad: the cancel failed on an unexpected error");
        }
        op->Finish([&] { if (onResult) onResult(result); });
    }
};

// A given store is used as it is, and neither the settings nor the keys are read then. Otherwise
// one is built from the game settings and the two key constants.
NCMBSaveLoad::NCMBSaveLoad(std::shared_ptr<IDataStore> dataStore) : store(std::move(dataStore)) {
    if (!store) {
        engine::backend::DataStoreSettings settings;
        settings.url = GameSettings::GetString("backend.url", "");
        settings.database = GameSettings::GetString("backend.database", "");
        settings.applicationKey = NCMBSecretConst::InitialNCMBApplicationKey();
        settings.clientKey = NCMBSecretConst::InitialNCMBClientKeyKey();
        store = engine::backend::MakeDataStore(settings);
    }
}

// Running flows own copies of what they need, so they may outlive this object. The stop closes
// their callbacks and ends them at their next cancellable wait; a retire already under way is
// still seen through.
NCMBSaveLoad::~NCMBSaveLoad() { StopAll(); }

void NCMBSaveLoad::ConfigureForGame() {
    // Trailing slashes are cut next: "/data/files//" becomes "/data/files", while a lone "/" is
    // kept.
    std::string root = engine::Paths::PersistentDataPath().string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    SetRootFolderPath(root);
    SetDataStoreDataVersion(kGameDataVersion);
    SetHoldingTime(kGameHoldingHours);
    SetTimeOutTime(kGameTimeoutSeconds);
    const std::string files[] = {kSaveFileName};
    SetFileList(files);
    transferBody.SetContentCheck([](std::string_view name, std::span<const std::uint8_t> bytes) {
        // A save is only restored when it reads as one.
        if (name != kSaveFileName) return true;
        return SaveDataManager::Deserialise(bytes) != nullptr;
    });
    // Asks for the manager only when one exists and is not destroyed, so the hook does not create
    // one during an issue. It saves only when a save is loaded and marked for writing; otherwise
    // the file is read as it lies.
    SetBeforeBodyRead([] {
        if (!SaveDataManager::Instantiated() || SaveDataManager::Destroyed()) return;
        SaveDataManager* manager = SaveDataManager::Instance();
        if (manager && manager->IsLoaded() && manager->doSave()) manager->Save();
    });
}

void NCMBSaveLoad::SetFileList(std::span<const std::string> paths) { transferBody.SetFiles(paths); }

void NCMBSaveLoad::SetRootFolderPath(const std::string& path) { FilePathUtil::SetDefaultRoot(path); }

// The new operation is stored before its flow starts, so IsCreatingCode is true as soon as this
// returns. Forget detaches the task; its only ties to the component are the Operation and what was
// copied or passed in.
void NCMBSaveLoad::CreateCode(std::shared_ptr<TransferState> state, std::string password, CreateCodeCallback onResult) {
    StopCreateCode();
    createOperation = std::make_shared<Operation>();
    Flows::RunIssue(createOperation, Flows::MakeConfig(*this), std::move(state), std::move(password),
                    std::move(onResult))
        .Forget();
}

// The code is put in upper case here, before the search and the exact comparison in
// FindRestorableRecord. The caller supplies the time against which expiry is judged.
void NCMBSaveLoad::SendCode(std::string transferCode, std::string password, engine::DateTime utcNow,
                            SendCodeCallback onResult) {
    StopSendCode();
    sendOperation = std::make_shared<Operation>();
    Flows::RunRestore(sendOperation, Flows::MakeConfig(*this), Upper(std::move(transferCode)),
                      std::move(password), utcNow, std::move(onResult))
        .Forget();
}

void NCMBSaveLoad::CancelCode(std::shared_ptr<TransferState> state, CancelCodeCallback onResult) {
    StopCancelCode();
    cancelOperation = std::make_shared<Operation>();
    Flows::RunCancel(cancelOperation, Flows::MakeConfig(*this), std::move(state), std::move(onResult)).Forget();
}

// False both after a stop, which drops the pointer, and after a report, which leaves the finished
// operation in place until the next start or stop.
bool NCMBSaveLoad::IsCreatingCode() const { return createOperation && !createOperation->finished; }
bool NCMBSaveLoad::IsSendingCode() const { return sendOperation && !sendOperation->finished; }
bool NCMBSaveLoad::IsCancelingCode() const { return cancelOperation && !cancelOperation->finished; }

// Harmless when nothing runs or the operation has already reported. The reset releases only the
// component's share; the runner keeps its own until it ends.
void NCMBSaveLoad::StopCreateCode() {
    if (createOperation) createOperation->Stop();
    createOperation.reset();
}

void NCMBSaveLoad::StopSendCode() {
    if (sendOperation) sendOperation->Stop();
    sendOperation.reset();
}

void NCMBSaveLoad::StopCancelCode() {
    if (cancelOperation) cancelOperation->Stop();
    cancelOperation.reset();
}

// The three kinds are held apart, so issuing, restoring and cancelling can run side by side and
// each has to be stopped by itself.
void NCMBSaveLoad::StopAll() {
    StopCreateCode();
    StopSendCode();
    StopCancelCode();
}

// Judges with the component's present settings. Restore calls the static form with the values
// copied at its start, since the component may be gone by then.
VerifyRestorableResult NCMBSaveLoad::VerifyRestorable(const BackendObject& record, std::string_view transferCode,
                                                      std::string_view password, engine::DateTime utcNow) const {
    return VerifyRestorable(record, transferCode, password, utcNow, backupHoldingHour, dataStoreDataVersion);
}

VerifyRestorableResult NCMBSaveLoad::VerifyRestorable(const BackendObject& record, std::string_view transferCode,
                                                      std::string_view password, engine::DateTime utcNow,
                                                      int holdingHours, std::int64_t dataVersion) {
    if (!Util::IsValidPassword(password)) return VerifyRestorableResult::InvalidPassword;
    // Comes before the status checks, so a wrong password gets the same answer whether the record
    // is live, barred, cancelled or spent.
    if (!BackupDatastore::IsAuthenticated(record, transferCode, password)) {
        return VerifyRestorableResult::AuthenticationFailed;
    }
    if (BackupDatastore::IsBanned(record)) return VerifyRestorableResult::Banned;
    // Tested before IsDeleted, so a record that is both cancelled and retired is reported as
    // Canceled.
    if (BackupDatastore::IsCanceled(record)) return VerifyRestorableResult::Canceled;
    if (BackupDatastore::IsDeleted(record)) return VerifyRestorableResult::Received;
    if (BackupDatastore::IsExpired(record, utcNow, holdingHours)) return VerifyRestorableResult::HoldingTimeExpired;
    // Only newer data is refused. With data version 24, records of version 23 and 24 pass and one
    // of version 25 gives UpperVersion.
    if (BackupDatastore::GetVersion(record) > dataVersion) return VerifyRestorableResult::UpperVersion;
    return VerifyRestorableResult::Ok;
}

bool NCMBSaveLoad::CanReusableRecords(std::span<const BackendObject> records, const TransferState& state) {
    // Also guards front() below, which must not be called on an empty span. Two records under one
    // code are refused too, as it is unclear which belongs to this device.
    if (records.size() != 1) return false;
    const BackendObject& record = records.front();
    // A retired record is spent and a barred one stays barred: neither is reused.
    return !BackupDatastore::IsDeleted(record) && !BackupDatastore::IsBanned(record) &&
           BackupDatastore::IsSameTime(record, state);
}

}  // namespace LocalApplication::NCMBVK::DataTransfer
