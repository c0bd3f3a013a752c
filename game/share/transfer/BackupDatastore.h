#pragma once
// The backend record that carries one transfer: class "DataStorage", found
// by its transfer code. Absent fields read as their neutral values. The
// password is kept only as "pbkdf2-sha256$<iterations>$<salt>$<hash>"
// (Base64 salt and hash), with a fresh salt on every write.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/DateTime.h"

namespace engine::backend {
class BackendObject;
}

namespace LocalApplication::NCMBVK::DataTransfer {

class TransferState;

class BackupDatastore {
public:
    static constexpr std::string_view ClassName = "DataStorage";
    static constexpr std::string_view CodeField = "code";
    static constexpr std::string_view PasswordField = "password";
    static constexpr std::string_view DataField = "data";
    static constexpr std::string_view TimeField = "time";
    static constexpr std::string_view GenerateCountField = "generateCount";
    static constexpr std::string_view VersionField = "version";
    static constexpr std::string_view TypeField = "type";
    static constexpr std::string_view DelFlagField = "delFlag";
    static constexpr std::string_view BanFlagField = "banFlag";
    static constexpr std::string_view DataTypeCodeField = "dataTypeCode";
    static constexpr std::string_view CanceledData = "cancel";
    static constexpr std::int64_t MaxGenerateCount = 999999;

    // Cost of new password hashes; a check reads the cost from the stored text.
    static constexpr int PasswordHashIterations = 100000;
    static constexpr int PasswordSaltBytes = 16;
    static constexpr int PasswordHashBytes = 32;
    // Stored costs above this (ten times ours) are refused rather than
    // computed, so a forged record cannot hold the game for seconds.
    static constexpr int MaxPasswordHashIterations = 1000000;

    static std::string GetSafely(const engine::backend::BackendObject& record, std::string_view key,
                                 std::string_view defaultValue);
    static std::int64_t GetSafely(const engine::backend::BackendObject& record, std::string_view key,
                                  std::int64_t defaultValue);
    static bool GetSafely(const engine::backend::BackendObject& record, std::string_view key, bool defaultValue);

    static std::string GetTransferCode(const engine::backend::BackendObject& record);
    static std::string GetPassword(const engine::backend::BackendObject& record);
    static std::string GetData(const engine::backend::BackendObject& record);
    static std::string GetEnviron(const engine::backend::BackendObject& record);
    static std::string GetDataTypeCode(const engine::backend::BackendObject& record);
    static std::int64_t GetTime(const engine::backend::BackendObject& record);
    static std::int64_t GetVersion(const engine::backend::BackendObject& record);
    static std::int64_t GetGenerateCount(const engine::backend::BackendObject& record);
    static bool IsBanned(const engine::backend::BackendObject& record);
    static bool IsDeleted(const engine::backend::BackendObject& record);

    static bool IsCanceled(const engine::backend::BackendObject& record);
    static void Cancel(engine::backend::BackendObject& record);

    static bool IsSameTime(const engine::backend::BackendObject& record, const TransferState& state);
    static void SyncTime(engine::backend::BackendObject& record, const TransferState& state);
    static void ClearTime(engine::backend::BackendObject& record);

    static void SetGenerateCount(engine::backend::BackendObject& record, std::int64_t count);
    // The count + 1, held to 0..999999, stored and returned.
    static std::int64_t IncGenerateCount(engine::backend::BackendObject& record);

    static engine::DateTime GetUtcDateTime(const engine::backend::BackendObject& record);
    static engine::DateTime GetLocalDateTime(const engine::backend::BackendObject& record);

    // A new, unsaved record under the state's codes.
    static engine::backend::BackendObject CreateInitialRecord(const TransferState& state, std::string_view password,
                                                              std::int64_t generateCount, std::int64_t version);
    // An update of the record objectId; "banFlag" is not written, so the
    // service's value stays.
    static engine::backend::BackendObject CreateRecord(std::string_view objectId, std::string_view dataBody,
                                                       const TransferState& state, std::string_view password,
                                                       std::int64_t generateCount, std::int64_t version);
    // Retires the record: no data, "delFlag", and this device's type text
    // put in front of the writer's ("B/A").
    static void DeleteData(engine::backend::BackendObject& record);

    // "time" plus the holding hours lies before utcNow (equal is not expired).
    static bool IsExpired(const engine::backend::BackendObject& record, engine::DateTime utcNow,
                          int backupHoldingHour);
    static bool IsAuthenticated(const engine::backend::BackendObject& record, std::string_view transferCode,
                                std::string_view password);

    // The stored form of a password, with a fresh random salt; empty when
    // no random bytes could be drawn.
    static std::string HashPassword(std::string_view password, int iterations = PasswordHashIterations);
    // False for anything but a well-formed hash of this password.
    static bool VerifyPassword(std::string_view password, std::string_view stored);
};

}  // namespace LocalApplication::NCMBVK::DataTransfer
