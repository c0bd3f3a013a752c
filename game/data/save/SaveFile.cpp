#include "game/data/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/device/DeviceClock.h"

namespace LocalApplication {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> SaveFile::Read(const std::string& filePath) {
    if (filePath.empty()) return std::nullopt;
    std::error_code error;
    if (!fs::is_regular_file(filePath, error)) return std::nullopt;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool SaveFile::WriteAtomic(const std::string& filePath, const std::vector<std::uint8_t>& bytes) {
    if (filePath.empty()) return false;
    const std::string temporary = filePath + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || std::rename(temporary.c_str(), filePath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(fs::path(filePath).parent_path());
    return true;
}

bool SaveFile::MoveAside(const std::string& filePath) {
    std::error_code error;
    if (filePath.empty() || !fs::exists(filePath, error)) return false;
    const std::string stamp = engine::DeviceClock::Now().ToString("yyyyMMdd-HHmmss");
    std::string target = filePath + ".damaged-" + stamp;
    for (int n = 1; fs::exists(target, error); ++n) target = filePath + ".damaged-" + stamp + "-" + std::to_string(n);
    fs::rename(filePath, target, error);
    return !error;
}

void SaveFile::Remove(const std::string& filePath) {
    std::error_code error;
    if (!filePath.empty()) fs::remove(filePath, error);
}

bool SaveFile::Exists(const std::string& filePath) {
    std::error_code error;
    return !filePath.empty() && fs::is_regular_file(filePath, error);
}

}  // namespace LocalApplication
