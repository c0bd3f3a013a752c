#pragma once
// The file work of the save stores, on the engine's shared helpers: whole
// reads that tell a missing file from one that cannot be read, atomic
// replacement (AtomicFile), and keeping damaged files aside (DamagedFile).
// A file that stands in the way but cannot be read is never written over.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/device/FileContents.h"
#include "game/data/save/SaveCodec.h"

namespace LocalApplication {

class SaveFile {
public:
    // An LZ4 block never grows its bytes by half, so a file longer than
    // twice the payload cap cannot hold a readable record; reading stops
    // there and calls it unreadable instead of filling memory.
    static constexpr std::size_t MaxFileBytes = 2 * Save::SaveCodec::MaxSavePayload;

    // Absent for an empty path or a file that is not there.
    static engine::FileContents Read(const std::string& filePath);
    // Replaces the file with bytes, readable by the player only. A file
    // there that cannot be opened for reading is moved aside first; false,
    // with the old file as it was and a storage alert raised, when anything
    // fails.
    static bool Write(const std::string& filePath, std::span<const std::uint8_t> bytes);
    // Renames the file to "<file>.damaged-<yyyyMMdd-HHmmss>[-n]" and raises
    // the alert; reason tells what was wrong with it. False when it stays.
    static bool MoveAside(const std::string& filePath, std::string_view reason);
    // Why contents that did not give a record are kept.
    static std::string AsideReason(const engine::FileContents& contents);
    // Removes the file when it exists.
    static void Remove(const std::string& filePath);
    static bool Exists(const std::string& filePath);
};

}  // namespace LocalApplication
