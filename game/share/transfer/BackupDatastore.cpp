/*
 * Builds, reads and checks the backend record of one transfer; no method here saves or fetches it,
 * so that is up to the caller. The getters go through GetSafely, and the two Create methods build
 * whole records from a TransferState. Passwords go in through HashPassword and are tested by
 * VerifyPassword, which IsAuthenticated calls once the transfer code matches.
 */
#include "game/share/transfer/BackupDatastore.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/backend/BackendObject.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Pbkdf2.h"
#include "engine/codec/SecureRandom.h"
#include "engine/device/TimeSpan.h"
#include "game/share/transfer/TransferState.h"
#include "game/share/transfer/Util.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

using engine::backend::BackendObject;

constexpr std::string_view kHashScheme = "pbkdf2-sha256";
// A stored hash longer than this is not one of ours.
constexpr std::size_t kMaxStoredHashText = 512;

engine::DateTime UtcFromTicks(std::int64_t ticks) {
    return engine::DateTime(std::clamp(ticks, engine::DateTime::MinTicks, engine::DateTime::MaxTicks),
                            engine::DateTimeKind::Utc);
}

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

std::string BackupDatastore::GetSafely(const BackendObject& record, std::string_view key,
                                       std::string_view defaultValue) {
    return record.GetText(key).value_or(std::string(defaultValue));
}

std::int64_t BackupDatastore::GetSafely(const BackendObject& record, std::string_view key, std::int64_t defaultValue) {
    return record.GetInt64(key).value_or(defaultValue);
}

bool BackupDatastore::GetSafely(const BackendObject& record, std::string_view key, bool defaultValue) {
    return record.GetBool(key).value_or(defaultValue);
}

// The typed default picks the overload: a plain "" would convert to bool before string_view, and a
// plain 0 would be ambiguous between the integer and bool versions.
std::string BackupDatastore::GetTransferCode(const BackendObject& record) { return GetSafely(record, CodeField, std::string_view{}); }
std::string BackupDatastore::GetPassword(const BackendObject& record) { return GetSafely(record, PasswordField, std::string_view{}); }
std::string BackupDatastore::GetData(const BackendObject& record) { return GetSafely(record, DataField, std::string_view{}); }
std::string BackupDatastore::GetEnviron(const BackendObject& record) { return GetSafely(record, TypeField, std::string_view{}); }
std::string BackupDatastore::GetDataTypeCode(const BackendObject& record) {
    return GetSafely(record, DataTypeCodeField, std::string_view{});
}
std::int64_t BackupDatastore::GetTime(const BackendObject& record) {
    return GetSafely(record, TimeField, std::int64_t{0});
}
std::int64_t BackupDatastore::GetVersion(const BackendObject& record) {
    return GetSafely(record, VersionField, std::int64_t{0});
}
std::int64_t BackupDatastore::GetGenerateCount(const BackendObject& record) {
    return GetSafely(record, GenerateCountField, std::int64_t{0});
}
bool BackupDatastore::IsBanned(const BackendObject& record) { return GetSafely(record, BanFlagField, false); }
bool BackupDatastore::IsDeleted(const BackendObject& record) { return GetSafely(record, DelFlagField, false); }

// The mark takes the place of the transferred data, so canceling drops the body, and DeleteData,
// which empties the field, removes the mark too.
bool BackupDatastore::IsCanceled(const BackendObject& record) { return GetData(record) == CanceledData; }
void BackupDatastore::Cancel(BackendObject& record) { record.SetText(Key(DataField), std::string(CanceledData)); }

bool BackupDatastore::IsSameTime(const BackendObject& record, const TransferState& state) {
    return GetTime(record) == state.Time();
}
void BackupDatastore::SyncTime(BackendObject& record, const TransferState& state) {
    record.SetInt64(Key(TimeField), state.Time());
}
void BackupDatastore::ClearTime(BackendObject& record) { record.SetInt64(Key(TimeField), 0); }

void BackupDatastore::SetGenerateCount(BackendObject& record, std::int64_t count) {
    record.SetInt64(Key(GenerateCountField), count);
}

std::int64_t BackupDatastore::IncGenerateCount(BackendObject& record) {
    // Clamping first keeps current + 1 from overflowing and repairs bad counts: -5 becomes 0 and
    // is stored as 1, 41 gives 42, and 999999 stays 999999.
    const std::int64_t current = std::clamp<std::int64_t>(GetGenerateCount(record), 0, MaxGenerateCount);
    const std::int64_t count = std::min(current + 1, MaxGenerateCount);
    SetGenerateCount(record, count);
    return count;
}

engine::DateTime BackupDatastore::GetUtcDateTime(const BackendObject& record) { return UtcFromTicks(GetTime(record)); }
engine::DateTime BackupDatastore::GetLocalDateTime(const BackendObject& record) {
    return GetUtcDateTime(record).ToLocalTime();
}

// Unlike CreateRecord it sets no objectId, leaves the data empty and the time 0, and writes
// "banFlag", since a new record has no earlier value to keep.
BackendObject BackupDatastore::CreateInitialRecord(const TransferState& state, std::string_view password,
                                                   std::int64_t generateCount, std::int64_t version) {
    BackendObject record{std::string(ClassName)};
    record.SetText(Key(CodeField), state.TransferCode());
    record.SetText(Key(PasswordField), HashPassword(password));
    record.SetInt64(Key(GenerateCountField), generateCount);
    record.SetBool(Key(BanFlagField), false);
    record.SetInt64(Key(TimeField), 0);
    record.SetText(Key(DataField), "");
    record.SetInt64(Key(VersionField), version);
    record.SetBool(Key(DelFlagField), false);
    record.SetText(Key(DataTypeCodeField), state.DataTypeCode());
    record.SetText(Key(TypeField), Util::GetTypeFieldString());
    return record;
}

BackendObject BackupDatastore::CreateRecord(std::string_view objectId, std::string_view dataBody,
                                            const TransferState& state, std::string_view password,
                                            std::int64_t generateCount, std::int64_t version) {
    BackendObject record{std::string(ClassName), std::string(objectId)};
    record.SetText(Key(CodeField), state.TransferCode());
    // Hashed again with a new salt, so the field changes even when the password does not. If
    // hashing fails the field becomes empty, and VerifyPassword then rejects every password.
    record.SetText(Key(PasswordField), HashPassword(password));
    record.SetInt64(Key(TimeField), state.Time());
    record.SetText(Key(DataField), std::string(dataBody));
    record.SetInt64(Key(GenerateCountField), generateCount);
    record.SetInt64(Key(VersionField), version);
    record.SetBool(Key(DelFlagField), false);
    record.SetText(Key(DataTypeCodeField), state.DataTypeCode());
    record.SetText(Key(TypeField), Util::GetTypeFieldString());
    return record;
}

void BackupDatastore::DeleteData(BackendObject& record) {
    // Read before the field is overwritten. The history grows at the front: type "A" retired on B
    // becomes "B/A", and retired again on C "C/B/A".
    const std::string before = GetEnviron(record);
    record.SetText(Key(DataField), "");
    record.SetBool(Key(DelFlagField), true);
    record.SetText(Key(TypeField), Util::GetTypeFieldString() + "/" + before);
}

bool BackupDatastore::IsExpired(const BackendObject& record, engine::DateTime utcNow, int backupHoldingHour) {
    std::int64_t holding = 0;
    std::int64_t deadline = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(backupHoldingHour), engine::TimeSpan::TicksPerHour,
                               &holding) ||
        __builtin_add_overflow(GetTime(record), holding, &deadline)) {
        // Beyond any clock: a time far in the future never expires, one far
        // in the past always has.
        return holding < 0 || GetTime(record) < 0;
    }
    // With the time at 10:00 and 2 holding hours the deadline is 12:00: at 12:00 sharp the record
    // is not expired, one tick later it is.
    return deadline < utcNow.Ticks();
}

bool BackupDatastore::IsAuthenticated(const BackendObject& record, std::string_view transferCode,
                                      std::string_view password) {
    // Absent fields read as empty text, so without this test an empty code would match a record
    // that has none.
    if (transferCode.empty() || password.empty()) return false;
    // Compared first, so a wrong code costs no key derivation. Ban, deletion, cancellation and
    // expiry are left for the caller to test.
    if (GetTransferCode(record) != transferCode) return false;
    return VerifyPassword(password, GetPassword(record));
}

std::string BackupDatastore::HashPassword(std::string_view password, int iterations) {
    const auto salt = engine::SecureRandom::Bytes(PasswordSaltBytes);
    // The count is tested before the cast below, which would turn a negative one into a huge one.
    // Keep it within MaxPasswordHashIterations, or VerifyPassword refuses the result.
    if (!salt || iterations <= 0) return {};
    const auto hash =
        engine::Pbkdf2::Sha256(password, *salt, static_cast<std::uint32_t>(iterations), PasswordHashBytes);
    if (hash.empty()) return {};
    // Base64 has no '$', so the separators stay unambiguous. At the default cost 13 + 6 + 24 + 44
    // characters and three separators make 90, well under kMaxStoredHashText.
    return std::string(kHashScheme) + "$" + std::to_string(iterations) + "$" + engine::Base64::Encode(*salt) + "$" +
           engine::Base64::Encode(hash);
}

bool BackupDatastore::VerifyPassword(std::string_view password, std::string_view stored) {
    if (stored.size() > kMaxStoredHashText) return false;
    std::string_view parts[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three parts end at a '$', the last runs to the end. In
        // "pbkdf2-sha256$100000$..." the finds give 13 and 20, so the parts start at 0, 14 and 21;
        // too few separators fail.
        const std::size_t end = i < 3 ? stored.find('$', start) : stored.size();
        if (end == std::string_view::npos) return false;
        parts[i] = stored.substr(start, end - start);
        start = end + 1;
    }
    if (parts[0] != kHashScheme || parts[3].find('$') != std::string_view::npos) return false;
    std::uint32_t iterations = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    // from_chars stops at the first non-digit without an error, so "1000x" is caught only by the
    // end test; a number too large for 32 bits sets the error.
    if (error != std::errc() || end != parts[1].data() + parts[1].size()) return false;
    if (iterations == 0 || iterations > static_cast<std::uint32_t>(MaxPasswordHashIterations)) return false;
    const auto salt = engine::Base64::Decode(parts[2]);
    const auto hash = engine::Base64::Decode(parts[3]);
    if (!salt || !hash || salt->empty() || hash->empty() || hash->size() > engine::Pbkdf2::MaxKeyLength) return false;
    // Cost and length come from the stored text, not from the current constants, so records hashed
    // under other settings within the limits above still verify.
    const auto computed = engine::Pbkdf2::Sha256(password, *salt, iterations, hash->size());
    return !computed.empty() && engine::Pbkdf2::ConstantTimeEqual(computed, *hash);
}

}  // namespace LocalApplication::NCMBVK::DataTransfer
