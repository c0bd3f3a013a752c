/*
 * Maps a shot time to a PNG name and back, and does the folder work built on that mapping. A name
 * is accepted only if FileName would write it again, so a time from ListShotTimes leads FilePath
 * back to the same file. The folder scans open the directory with an error code, so one that
 * cannot be opened yields nothing instead of throwing. ReadSize stands apart: it takes any path
 * and reads only the header, which does not prove that the rest decodes.
 */
#include "game/photo/album/PhotoFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/device/AtomicFile.h"
#include "game/core/AppPath.h"
#include "game/data/save/SaveFile.h"
#include "game/photo/TextureUtil.h"

namespace LocalApplication {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".png";
// "yyyyMMdd-HHmmss_fff": 19 characters before the extension.
constexpr std::size_t kStemLength = 19;

// Reads count decimal digits starting at at; the caller must have checked that this range lies
// within text. "067" builds up 0, 6, 67. A sign or a space fails, where a general number parser
// might let it through.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string PhotoFile::FileName(const engine::DateTime& shotTime) {
    // A four-digit year makes 23 characters plus the terminator, so 32 leaves room.
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d_%03d.png", shotTime.Year(), shotTime.Month(),
                  shotTime.Day(), shotTime.Hour(), shotTime.Minute(), shotTime.Second(), shotTime.Millisecond());
    return name;
}

std::optional<engine::DateTime> PhotoFile::ParseFileName(std::string_view fileName) {
    // The exact length, 19 + 4 = 23, is settled first, so the fixed positions read below all lie
    // inside the name.
    if (fileName.size() != kStemLength + kExtension.size() || !fileName.ends_with(kExtension)) return std::nullopt;
    if (fileName[8] != '-' || fileName[15] != '_') return std::nullopt;
    int year, month, day, hour, minute, second, millisecond;
    if (!ReadDigits(fileName, 0, 4, year) || !ReadDigits(fileName, 4, 2, month) || !ReadDigits(fileName, 6, 2, day) ||
        !ReadDigits(fileName, 9, 2, hour) || !ReadDigits(fileName, 11, 2, minute) ||
        !ReadDigits(fileName, 13, 2, second) || !ReadDigits(fileName, 16, 3, millisecond))
        return std::nullopt;
    // The name carries no zone, so the time is marked as UTC here.
    const auto time = engine::DateTime::TryCreate(year, month, day, hour, minute, second, millisecond,
                                                  engine::DateTimeKind::Utc);
    // A name must be the one its time writes (no 24:00, no 31 February).
    if (!time || FileName(*time) != fileName) return std::nullopt;
    return time;
}

std::string PhotoFile::FilePath(const engine::DateTime& shotTime) {
    return (fs::path(AppPath::GetPhotoDirectory()) / FileName(shotTime)).string();
}

bool PhotoFile::Exists(const engine::DateTime& shotTime) { return SaveFile::Exists(FilePath(shotTime)); }

bool PhotoFile::Write(const engine::Texture2D& texture, const engine::DateTime& shotTime) {
    return TextureUtil::SaveToPngFile(&texture, FilePath(shotTime));
}

void PhotoFile::Delete(const engine::DateTime& shotTime) { SaveFile::Remove(FilePath(shotTime)); }

std::vector<engine::DateTime> PhotoFile::ListShotTimes() {
    std::vector<engine::DateTime> times;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(AppPath::GetPhotoDirectory(), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (const auto time = ParseFileName(entry.path().filename().string())) times.push_back(*time);
    }
    // A directory scan has no defined order; oldest first comes from this sort.
    std::sort(times.begin(), times.end());
    return times;
}

void PhotoFile::RemoveLeftovers() {
    // The writer's temporary names end so: "<photo>.png.tmp".
    const std::string leftover = engine::AtomicFile::TemporaryPath("").string();
    std::error_code error;
    // Paths are collected before deleting, because it is unspecified whether a running directory
    // scan notices files removed meanwhile.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(AppPath::GetPhotoDirectory(), error))
        if (entry.path().filename().string().ends_with(leftover)) found.push_back(entry.path());
    for (const auto& file : found) SaveFile::Remove(file.string());
}

std::optional<std::pair<int, int>> PhotoFile::ReadSize(const fs::path& file) {
    // The signature, then the IHDR chunk: length, type, width, height.
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 signature bytes, then 4 each for length, type, width and height make 24; a shorter file
    // fails the read.
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    // PNG numbers are big-endian: bytes 00 00 07 80 give 7 * 256 + 128 = 1920. The casts come
    // before the shifts because a byte promotes to signed int, where 0x80 or more shifted by 24
    // would not fit.
    auto read32 = [&](std::size_t at) {
        return (static_cast<std::uint32_t>(header[at]) << 24) | (static_cast<std::uint32_t>(header[at + 1]) << 16) |
               (static_cast<std::uint32_t>(header[at + 2]) << 8) | header[at + 3];
    };
    const std::uint32_t width = read32(16), height = read32(20);
    // PNG allows sizes from 1 to 2^31 - 1; the upper bound also keeps the casts to int lossless.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace LocalApplication
