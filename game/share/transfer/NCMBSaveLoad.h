#pragma once
// The three transfer operations against the backend data store: issue a
// code for the save (CreateCode), restore a save from a code (SendCode) and
// cancel an issued code (CancelCode). Each runs as a flow on the main loop
// and reports exactly one result through its callback, unless it is
// stopped first: starting an operation stops the running one of its kind,
// and a stopped operation (or one of a destroyed component) never calls
// back, writes no file, saves no state and retires nothing. Answers of the
// store that come after a stop are dropped.
//
// A plain object: whoever shows the transfer windows owns one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DateTime.h"
#include "game/share/transfer/TransferBody.h"
#include "game/share/transfer/TransferState.h"

namespace engine::backend {
class IDataStore;
}

namespace LocalApplication::NCMBVK::DataTransfer {

enum class CreateCodeResult {
    Success = 0,
    InvalidPassword = 1,
    ReuseFindError = 2,
    NewTransferCodeCreationFeild = 3,
    DuplicateNewTransferCode = 4,
    UploadError = 5,
};

enum class SendCodeResult {
    Success = 0,
    InvalidPassword = 1,
    NetworkError = 2,
    CodeNone = 3,
    VersionError = 4,
    DataError = 5,
    AuthenticationFailed = 6,
};

enum class CancelCodeResult {
    Success = 0,
    NetworkError = 1,
    CodeNone = 2,
};

enum class FindReuseRecordResult { Found = 0, TestFailed = 1, Unregistered = 2, ConnectError = 3 };
enum class CreateNewRecordResult { Success = 0, Error = 1 };
enum class FindRestorableResult { Success = 0, NetworkError = 1, EmptyResult = 2, Banned = 3 };
enum class VerifyRestorableResult {
    Ok = 0,
    InvalidPassword = 1,
    AuthenticationFailed = 2,
    HoldingTimeExpired = 3,
    UpperVersion = 4,
    Received = 5,
    Banned = 6,
    Canceled = 7,
};
enum class SearchResult { Success = 0, Error = 1, TimeOut = 2 };

class NCMBSaveLoad {
public:
    using CreateCodeCallback = std::function<void(CreateCodeResult)>;
    // The receiving device's new transfer state on Success, else nothing.
    using SendCodeCallback = std::function<void(SendCodeResult, std::optional<TransferState>)>;
    using CancelCodeCallback = std::function<void(CancelCodeResult)>;

    static constexpr double SearchPollSeconds = 0.3;

    // The store of engine::backend::MakeDataStore() when none is given.
    explicit NCMBSaveLoad(std::shared_ptr<engine::backend::IDataStore> store = nullptr);
    ~NCMBSaveLoad();
    NCMBSaveLoad(const NCMBSaveLoad&) = delete;
    NCMBSaveLoad& operator=(const NCMBSaveLoad&) = delete;

    // The game's setup: the persistent data folder, data version 24, 24
    // hours, 30 seconds, ["savedata.dat"] checked as a save before a restore
    // writes it, and the save store's pending change written before the
    // body is read.
    void ConfigureForGame();

    void SetFileList(std::span<const std::string> paths);
    // The default root of FilePathUtil.
    void SetRootFolderPath(const std::string& path);
    void SetDataStoreDataVersion(std::int64_t version) { dataStoreDataVersion = version; }
    void SetHoldingTime(int hours) { backupHoldingHour = hours; }
    void SetTimeOutTime(float seconds) { timeoutSeconds = seconds; }
    void SetExportNamePrefix(std::string_view prefix) { transferBody.SetExportNamePrefix(prefix); }
    // Runs before the issue reads the listed files (the save store flushes).
    void SetBeforeBodyRead(std::function<void()> hook) { beforeBodyRead = std::move(hook); }

    TransferBody& GetTransferBody() { return transferBody; }
    std::int64_t DataVersion() const { return dataStoreDataVersion; }
    int HoldingHour() const { return backupHoldingHour; }
    float TimeoutSeconds() const { return timeoutSeconds; }

    // Results never come inside these calls. The state is changed as the
    // issue goes and saved on success; the caller keeps it.
    void CreateCode(std::shared_ptr<TransferState> state, std::string password, CreateCodeCallback onResult);
    void SendCode(std::string transferCode, std::string password, engine::DateTime utcNow, SendCodeCallback onResult);
    void CancelCode(std::shared_ptr<TransferState> state, CancelCodeCallback onResult);

    bool IsCreatingCode() const;
    bool IsSendingCode() const;
    bool IsCancelingCode() const;
    void StopCreateCode();
    void StopSendCode();
    void StopCancelCode();
    void StopAll();

    // The checks of a found record, first failing one first.
    VerifyRestorableResult VerifyRestorable(const engine::backend::BackendObject& record,
                                            std::string_view transferCode, std::string_view password,
                                            engine::DateTime utcNow) const;
    static VerifyRestorableResult VerifyRestorable(const engine::backend::BackendObject& record,
                                                   std::string_view transferCode, std::string_view password,
                                                   engine::DateTime utcNow, int holdingHours,
                                                   std::int64_t dataVersion);
    // Exactly one record, neither retired nor barred, whose time equals the
    // state's.
    static bool CanReusableRecords(std::span<const engine::backend::BackendObject> records,
                                   const TransferState& state);

private:
    struct Operation;
    struct Flows;

    std::shared_ptr<engine::backend::IDataStore> store;
    TransferBody transferBody;
    std::int64_t dataStoreDataVersion = 0;
    int backupHoldingHour = 24;
    float timeoutSeconds = 60.0f;
    std::function<void()> beforeBodyRead;

    std::shared_ptr<Operation> createOperation;
    std::shared_ptr<Operation> sendOperation;
    std::shared_ptr<Operation> cancelOperation;
};

}  // namespace LocalApplication::NCMBVK::DataTransfer
