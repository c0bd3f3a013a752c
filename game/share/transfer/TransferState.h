#pragma once
// This device's side of a data transfer: the code it issued (or will
// issue), the data-type code shared by every record of one game, the time
// of the issued record and whether the player cancelled it. Kept in the
// 49-byte file "datacode.sav" of the private files folder:
//   0  8  record time, UTC ticks, big-endian
//   8 16  transfer code, UTF-8
//  24 24  data-type code, UTF-8; all zero = none
//  48  1  1 = cancelled
// A file shorter than 49 bytes reads as missing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DateTime.h"

namespace engine::backend {
class BackendObject;
}

namespace LocalApplication::NCMBVK::DataTransfer {

class NCMBSaveLoad;

class TransferState {
public:
    enum class SerializeType { Serialize = 0, Deserialize = 1, CalcSize = 2 };

    static constexpr int LatestVersion = 1;
    static constexpr std::string_view SaveFileName = "datacode.sav";
    static constexpr int TransferCodeLength = 16;
    static constexpr int DataTypeCodeLength = 24;
    static constexpr int SerializationSize = 49;

    const std::string& TransferCode() const { return transferCode; }
    const std::string& DataTypeCode() const { return dataTypeCode; }
    std::int64_t Time() const { return utcTicks; }
    engine::DateTime UtcTime() const;
    engine::DateTime LocalTime() const;
    bool IsCanceled() const { return isCanceled; }
    bool HasLoaded() const { return lastLoadTime != 0; }
    std::int64_t LastLoadTime() const { return lastLoadTime; }
    std::int64_t LastSaveTime() const { return lastSaveTime; }

    // Stored upper-cased: players type codes in either case.
    void SetTransferCode(std::string_view code);
    void SetDataTypeCode(std::string_view code) { dataTypeCode = std::string(code); }
    void SetTime(std::int64_t ticks) { utcTicks = ticks; }
    void ClearTime() { utcTicks = 0; }
    // Ticks of the device's UTC clock.
    void UpdateTime();
    // Ticks of the update date the service stamped on the record.
    void UpdateTime(const engine::backend::BackendObject& record);

    // Record time plus the component's holding hours.
    engine::DateTime CalcUtcDeadLine(const NCMBSaveLoad& saveLoad) const;
    engine::DateTime CalcLocalDeadLine(const NCMBSaveLoad& saveLoad) const;
    engine::DateTime CalcUtcDeadLine(int holdingHours) const;
    engine::DateTime CalcLocalDeadLine(int holdingHours) const;

    void Cancel() { isCanceled = true; }
    void Uncancel() { isCanceled = false; }
    // A code is issued and waiting on this device.
    bool IsBackupTransferred() const;

    // New code, data-type code kept (drawn when empty), ticks 0, not cancelled.
    void RenewTransferCode();
    // The receiving device's state after a restore: the record's data-type
    // code (drawn when empty), a new code, ticks 0, not cancelled.
    void InitAfterRestore(std::string_view newDataTypeCode);

    static std::string GenerateTransferCode();
    static std::string GenerateDataTypeCode();
    void GenerateDataTypeCodeIfEmpty();

    // The private root joined with "datacode.sav".
    static std::string GetFilePath();
    TransferState Clone() const { return *this; }

    // Reads the file; a missing, short or unreadable one starts a fresh
    // state that is saved at once (false only when that save fails).
    bool Load();
    // Writes the 49 bytes atomically; false when the codes do not have
    // their exact lengths or the write fails.
    bool Save();
    // Like Load but false for a file that cannot be read, creating nothing.
    bool LoadSimply();

    // Writes or reads the layout at baseIndex (the buffer must hold 49
    // bytes from there, else nothing happens); returns 49 for every type.
    int Serialize(SerializeType type, std::span<std::uint8_t> buffer, int baseIndex);
    int CalcSerializationSize() const { return SerializationSize; }
    static std::vector<std::uint8_t> CreateSerializationBuffer() {
        return std::vector<std::uint8_t>(SerializationSize, 0);
    }
    static int GuessVersion(std::span<const std::uint8_t> buffer) { return buffer.size() > 43 ? 1 : 0; }

private:
    bool Decode(std::span<const std::uint8_t> bytes);
    void StartFresh();

    std::string transferCode;
    std::string dataTypeCode;
    std::int64_t utcTicks = 0;
    bool isCanceled = false;
    std::int64_t lastLoadTime = 0;
    std::int64_t lastSaveTime = 0;
};

}  // namespace LocalApplication::NCMBVK::DataTransfer
