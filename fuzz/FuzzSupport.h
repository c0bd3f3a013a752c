#pragma once
// What the fuzz targets share: a scratch data folder of their own, files
// written from the input, and a way to split one input into a choice and
// the bytes that follow.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

extern "C" void __sanitizer_report_error_summary(const char* summary);

namespace fuzz {

// A folder of this process, made on first use and removed at exit, below
// $POMELIN_FUZZ_SCRATCH (fuzz/run clears it after each target, crashed or
// not), else below /dev/shm. It lies in memory where it can, as the stores
// sync every file they write and a disk would make that the whole cost of
// an input.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const char* chosen = std::getenv("POMELIN_FUZZ_SCRATCH");
        const std::filesystem::path memory = "/dev/shm";
        const auto base = chosen != nullptr && *chosen != '\0'             ? std::filesystem::path(chosen)
                          : std::filesystem::is_directory(memory, error) ? memory
                                                                          : std::filesystem::temp_directory_path();
        auto path = base / ("pomelin-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

// Empties the scratch folder: files set aside by an earlier input must not
// change what the next one does.
inline void ClearScratchFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

inline std::filesystem::path WriteScratchFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    const auto path = ScratchFolder() / std::string(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The first byte picks one of count cases; the rest is the payload.
struct Choice {
    unsigned index;
    std::span<const std::uint8_t> rest;
};
inline Choice Choose(std::span<const std::uint8_t> bytes, unsigned count) {
    if (bytes.empty()) return {0, bytes};
    return {static_cast<unsigned>(bytes[0] % count), bytes.subspan(1)};
}

// A fault the game would not survive or would show wrongly; libFuzzer keeps
// the input that led here. The targets' stderr may be closed (fuzz/run), so
// the message goes where the sanitizers report.
[[noreturn]] inline void Fail(const char* what) {
    __sanitizer_report_error_summary((std::string("fuzz check failed: ") + what).c_str());
    std::abort();
}

}  // namespace fuzz
