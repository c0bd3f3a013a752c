/*
 * Passes calls on one backend record straight to the BackupDatastore function of the same name,
 * adding no state, check or cache. A change to how a field is read or judged therefore belongs in
 * BackupDatastore and takes effect here unchanged.
 */
#pragma once
// BackupDatastore's reads and checks called on a record, for code that
// holds one: Get...(record) as NCMBObjectExtensions::Get...(record).
#include <string>
#include <string_view>

#include "engine/backend/BackendObject.h"
#include "game/share/transfer/BackupDatastore.h"

namespace LocalApplication::NCMBVK::DataTransfer::NCMBObjectExtensions {

using engine::backend::BackendObject;

inline std::string GetTransferCode(const BackendObject& r) { return BackupDatastore::GetTransferCode(r); }
inline std::string GetPassword(const BackendObject& r) { return BackupDatastore::GetPassword(r); }
inline std::string GetData(const BackendObject& r) { return BackupDatastore::GetData(r); }
inline std::int64_t GetTime(const BackendObject& r) { return BackupDatastore::GetTime(r); }
inline std::int64_t GetGenerateCount(const BackendObject& r) { return BackupDatastore::GetGenerateCount(r); }
inline std::int64_t GetVersion(const BackendObject& r) { return BackupDatastore::GetVersion(r); }
inline std::string GetEnviron(const BackendObject& r) { return BackupDatastore::GetEnviron(r); }
inline std::string GetDataTypeCode(const BackendObject& r) { return BackupDatastore::GetDataTypeCode(r); }
inline bool IsBanned(const BackendObject& r) { return BackupDatastore::IsBanned(r); }
inline bool IsDeleted(const BackendObject& r) { return BackupDatastore::IsDeleted(r); }
inline bool IsCanceled(const BackendObject& r) { return BackupDatastore::IsCanceled(r); }
inline bool IsSameTime(const BackendObject& r, const TransferState& s) { return BackupDatastore::IsSameTime(r, s); }
// Reads no clock: the caller supplies the instant, so several checks can be made against the same
// moment.
inline bool IsExpired(const BackendObject& r, engine::DateTime utcNow, int holdingHours) {
    return BackupDatastore::IsExpired(r, utcNow, holdingHours);
}
// The code comes before the password; both are string views, so swapped arguments would still
// compile.
inline bool IsAuthenticated(const BackendObject& r, std::string_view code, std::string_view password) {
    return BackupDatastore::IsAuthenticated(r, code, password);
}
// Takes the record by mutable reference and no store, so the caller has to save it afterwards, as
// CancelFlow in NCMBSaveLoad.cpp does.
inline void Cancel(BackendObject& r) { BackupDatastore::Cancel(r); }

}  // namespace LocalApplication::NCMBVK::DataTransfer::NCMBObjectExtensions
