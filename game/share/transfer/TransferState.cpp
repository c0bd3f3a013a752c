/*
 * Keeps the state of one transfer (two codes, a time in ticks and a cancel flag) and stores it as
 * a fixed-size binary record. Load reads the file or, failing that, starts a fresh state and saves
 * it. The Renew, Init and Update methods change memory only, so a Save must follow for the change
 * to last. A zero time means no backup has been made under the current code, and the deadlines are
 * counted from that time.
 */
#include "game/share/transfer/TransferState.h"

#include <algorithm>
#include <cctype>

#include "engine/device/DeviceClock.h"
#include "engine/device/FileContents.h"
#include "engine/device/TimeSpan.h"
#include "engine/backend/BackendObject.h"
#include "game/share/transfer/FilePathUtil.h"
#include "game/share/transfer/FileUtil.h"
#include "game/share/transfer/NCMBSaveLoad.h"
#include "game/share/transfer/Util.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

// Leaves out I, O, Z, 0, 1 and 2. It has no lower-case letters, so the upper-casing in
// SetTransferCode does not alter a generated code.
constexpr std::string_view kTransferCodeChars = "ABCDEFGHJKLMNPQRSTUVWXY3456789";
constexpr std::string_view kDataTypeCodeChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Record layout: ticks in bytes 0 to 7, transfer code from 8, data type code from 24, cancel flag
// at 48. TransferCodeLength must stay within 16 and DataTypeCodeLength within 24, or the fields
// overlap. Moving an offset makes existing files unreadable.
constexpr int kCodeOffset = 8;
constexpr int kDataTypeOffset = 24;
constexpr int kCancelOffset = 48;
// Far more than the layout; a larger file is not ours.
constexpr std::size_t kMaxFileBytes = 4096;

// All zero bytes are no code; anything else is taken as it stands.
std::string TextOf(std::span<const std::uint8_t> bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; })) return {};
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

engine::DateTime TransferState::UtcTime() const {
    // utcTicks may hold any 64-bit value read from a file, so it is clamped to the range of
    // DateTime.
    return engine::DateTime(std::clamp(utcTicks, engine::DateTime::MinTicks, engine::DateTime::MaxTicks),
                            engine::DateTimeKind::Utc);
}

engine::DateTime TransferState::LocalTime() const { return UtcTime().ToLocalTime(); }

void TransferState::SetTransferCode(std::string_view code) {
    transferCode.assign(code);
    // The cast to unsigned char is required: toupper is undefined for negative values other than
    // EOF.
    for (char& c : transferCode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void TransferState::UpdateTime() { utcTicks = engine::DeviceClock::UtcNow().Ticks(); }

void TransferState::UpdateTime(const engine::backend::BackendObject& record) {
    utcTicks = record.updateDate();
}

engine::DateTime TransferState::CalcUtcDeadLine(int holdingHours) const {
    // holdingHours is widened first, so the product is computed in 64 bits.
    const std::int64_t ticks = utcTicks + static_cast<std::int64_t>(holdingHours) * engine::TimeSpan::TicksPerHour;
    return engine::DateTime(std::clamp(ticks, engine::DateTime::MinTicks, engine::DateTime::MaxTicks),
                            engine::DateTimeKind::Utc);
}

engine::DateTime TransferState::CalcLocalDeadLine(int holdingHours) const {
    return CalcUtcDeadLine(holdingHours).ToLocalTime();
}

engine::DateTime TransferState::CalcUtcDeadLine(const NCMBSaveLoad& saveLoad) const {
    return CalcUtcDeadLine(saveLoad.HoldingHour());
}

engine::DateTime TransferState::CalcLocalDeadLine(const NCMBSaveLoad& saveLoad) const {
    return CalcLocalDeadLine(saveLoad.HoldingHour());
}

bool TransferState::IsBackupTransferred() const { return !transferCode.empty() && utcTicks != 0 && !isCanceled; }

// Puts the state back to not transferred: with utcTicks 0, IsBackupTransferred is false until
// UpdateTime runs. An existing data type code is kept.
void TransferState::RenewTransferCode() {
    SetTransferCode(GenerateTransferCode());
    GenerateDataTypeCodeIfEmpty();
    utcTicks = 0;
    isCanceled = false;
}

// Unlike RenewTransferCode, this takes over the given data type code, making a new one if it is
// empty, and resets lastSaveTime.
void TransferState::InitAfterRestore(std::string_view newDataTypeCode) {
    dataTypeCode.assign(newDataTypeCode);
    GenerateDataTypeCodeIfEmpty();
    SetTransferCode(GenerateTransferCode());
    utcTicks = 0;
    isCanceled = false;
    lastSaveTime = 0;
}

std::string TransferState::GenerateTransferCode() {
    return Util::GenerateRandomString(TransferCodeLength, kTransferCodeChars);
}

std::string TransferState::GenerateDataTypeCode() {
    return Util::GenerateRandomString(DataTypeCodeLength, kDataTypeCodeChars);
}

void TransferState::GenerateDataTypeCodeIfEmpty() {
    if (dataTypeCode.empty()) dataTypeCode = GenerateDataTypeCode();
}

std::string TransferState::GetFilePath() { return FilePathUtil::GetPrivateFilePath(SaveFileName); }

// Returns the record size in all cases, even when the buffer is too small and nothing was read or
// written, so check the buffer beforehand.
int TransferState::Serialize(SerializeType type, std::span<std::uint8_t> buffer, int baseIndex) {
    if (type == SerializeType::CalcSize) return SerializationSize;
    // A negative index is caught first, as the cast would turn it into a huge offset.
    if (baseIndex < 0 || buffer.size() < static_cast<std::size_t>(baseIndex) + SerializationSize) {
        return SerializationSize;
    }
    const auto area = buffer.subspan(static_cast<std::size_t>(baseIndex), SerializationSize);
    if (type == SerializeType::Serialize) {
        // Zeros pad short codes, and an empty code stays all zero, which TextOf reads back as
        // empty.
        std::fill(area.begin(), area.end(), std::uint8_t{0});
        Util::ConnectWriteL(utcTicks, area, 0, 8);
        std::copy_n(transferCode.begin(), std::min<std::size_t>(transferCode.size(), TransferCodeLength),
                    area.begin() + kCodeOffset);
        std::copy_n(dataTypeCode.begin(), std::min<std::size_t>(dataTypeCode.size(), DataTypeCodeLength),
                    area.begin() + kDataTypeOffset);
        area[kCancelOffset] = isCanceled ? 1 : 0;
        return SerializationSize;
    }
    utcTicks = Util::ConnectReadL(area, 0, 8);
    transferCode = TextOf(area.subspan(kCodeOffset, TransferCodeLength));
    dataTypeCode = TextOf(area.subspan(kDataTypeOffset, DataTypeCodeLength));
    // Kept in memory only; the file keeps its zeros until the next save.
    GenerateDataTypeCodeIfEmpty();
    // Only the value 1 means canceled; other values read as not canceled.
    isCanceled = area[kCancelOffset] == 1;
    return SerializationSize;
}

bool TransferState::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < static_cast<std::size_t>(SerializationSize)) return false;
    // Serialize takes a writable span for both directions, hence the copy. Bytes after the record
    // are ignored.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.begin() + SerializationSize);
    Serialize(SerializeType::Deserialize, copy, 0);
    return true;
}

void TransferState::StartFresh() {
    // Cleared first, because RenewTransferCode makes a data type code only when there is none.
    dataTypeCode.clear();
    RenewTransferCode();
}

bool TransferState::Save() {
    // Both codes must have their exact length, since Serialize would cut a longer one and pad a
    // shorter one without notice. A state whose transfer code is empty needs RenewTransferCode
    // before it can be saved.
    if (transferCode.size() != static_cast<std::size_t>(TransferCodeLength) ||
        dataTypeCode.size() != static_cast<std::size_t>(DataTypeCodeLength)) {
        return false;
    }
    std::vector<std::uint8_t> buffer = CreateSerializationBuffer();
    Serialize(SerializeType::Serialize, buffer, 0);
    if (!FileUtil::Save(GetFilePath(), buffer)) return false;
    lastSaveTime = Util::currentTimeMillisLocalMachineTime();
    return true;
}

// On failure the fields keep their values, as Decode checks the size before changing anything.
bool TransferState::LoadSimply() {
    const engine::FileContents contents = engine::FileContents::Load(GetFilePath(), kMaxFileBytes);
    if (!contents.IsRead() || !Decode(contents.bytes)) return false;
    lastLoadTime = Util::currentTimeMillisLocalMachineTime();
    return true;
}

// Whatever made LoadSimply fail, the fresh state is written over the file and its codes are new.
// If that save fails too, the result is false but the fresh state stays in memory.
bool TransferState::Load() {
    if (LoadSimply()) return true;
    StartFresh();
    if (!Save()) return false;
    lastLoadTime = Util::currentTimeMillisLocalMachineTime();
    return true;
}

}  // namespace LocalApplication::NCMBVK::DataTransfer
