/*
 * Wraps std::filesystem and file streams so that callers get plain results instead of error codes.
 * The listing functions share ListMatching, which filters names through MatchesWildcard, and
 * LoadPng builds on Read. No state is kept between calls: each one asks the disk again.
 */
#include "game/core/FileUtil.h"

#include <fstream>
#include <system_error>

#include "engine/render/ImageDecoder.h"

namespace LocalApplication {

namespace fs = std::filesystem;

namespace {

// A folder that cannot be opened gives an empty list. The order of a directory iterator is
// unspecified, so callers that need one must sort, as FileManager::SearchFiles does.
std::vector<fs::directory_entry> ListMatching(const std::string& path, std::string_view pattern, bool filesOnly) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        // An error in this test only skips the entry, because increment sets the code anew before
        // the loop looks at it.
        if (filesOnly && !it->is_regular_file(error)) continue;
        if (FileUtil::MatchesWildcard(it->path().filename().string(), pattern)) entries.push_back(*it);
    }
    return entries;
}

}  // namespace

bool FileUtil::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileUtil::IsFile(const std::string& path) {
    std::error_code error;
    // Links are followed, so a link to a regular file counts as a file; folders and devices do
    // not.
    return fs::is_regular_file(path, error);
}

bool FileUtil::IsDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string FileUtil::GetParent(const std::string& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    // "/a/b" gives "/a" directly. "/a/b/" has an empty last part and its parent_path is "/a/b", so
    // it takes a second step to reach "/a".
    if (full.has_filename()) return full.parent_path().string();
    return full.parent_path().parent_path().string();  // a path ending in '/'
}

fs::directory_entry FileUtil::GetParentInfo(const std::string& path) {
    std::error_code error;
    return fs::directory_entry(GetParent(path), error);
}

bool FileUtil::CreateDirectory(const std::string& path) {
    if (IsDirectory(path)) return false;
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool FileUtil::DeleteFile(const std::string& path) {
    // fs::remove would also delete an empty folder; this check limits the call to files.
    if (!IsFile(path)) return false;
    std::error_code error;
    return fs::remove(path, error);
}

bool FileUtil::DeleteAllFiles(const std::string& path) {
    if (!IsDirectory(path)) return false;
    return DeleteAllFiles(fs::directory_entry(path));
}

bool FileUtil::DeleteAllFiles(const fs::directory_entry& directory) {
    // The list is complete before the first removal, so deleting does not disturb the iteration. A
    // file that cannot be removed is passed over.
    for (const auto& entry : ListMatching(directory.path().string(), "*", true)) {
        std::error_code error;
        fs::remove(entry.path(), error);
    }
    return true;
}

std::vector<fs::directory_entry> FileUtil::GetFileInfos(const std::string& path, std::string_view pattern) {
    return ListMatching(path, pattern, true);
}

std::optional<std::vector<fs::directory_entry>> FileUtil::GetFileSystemInfos(const std::string& path,
                                                                             std::string_view pattern) {
    // Tells a missing folder from one without matches, since ListMatching returns an empty list
    // for both.
    if (!IsDirectory(path)) return std::nullopt;
    return ListMatching(path, pattern, false);
}

std::optional<std::vector<std::string>> FileUtil::Glob(const std::string& path, std::string_view pattern) {
    auto entries = GetFileSystemInfos(path, pattern);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : *entries) names.push_back(entry.path().filename().string());
    return names;
}

void FileUtil::Move(const std::string& src, const std::string& dest) {
    if (!IsFile(src) && !IsDirectory(src)) return;
    std::error_code error;
    // The error is dropped, so a caller that must know whether the move worked has to check the
    // paths afterwards.
    fs::rename(src, dest, error);
}

std::optional<std::vector<std::uint8_t>> FileUtil::Read(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[64 * 1024];
    // The last block usually falls short, which makes read report failure though bytes arrived;
    // gcount catches them. A file of 100000 bytes comes as 65536 and 34464, then a count of 0 ends
    // the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    return bytes;
}

std::vector<std::uint8_t> FileUtil::ReadBytes(const std::string& path, std::int32_t length, std::int32_t start) {
    std::ifstream in(path, std::ios::binary);
    // On some platforms a folder opens as a stream without error, hence the extra test.
    if (!in || IsDirectory(path)) {
        throw fs::filesystem_error("cannot open file", path, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // Zero-filled up front, so a short read needs no further care: 10 bytes from start 4 of an
    // 8-byte file give 4 bytes and 6 zeros. A negative length gives an empty result.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length < 0 ? 0 : length), 0);
    if (start > 0) in.seekg(start);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool FileUtil::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the file only on closing, so the stream is tested after it; a full
    // disk could otherwise go unnoticed.
    out.close();
    return static_cast<bool>(out);
}

std::shared_ptr<engine::Texture2D> FileUtil::LoadPng(const std::string& filePath, engine::FilterMode filterMode) {
    return LoadPng(filePath, engine::TextureFormat::ARGB32, filterMode);
}

std::shared_ptr<engine::Texture2D> FileUtil::LoadPng(const std::string& filePath, engine::TextureFormat format,
                                                     engine::FilterMode filterMode) {
    // A file too long to be a picture is refused before it is read.
    std::error_code error;
    const auto size = fs::file_size(filePath, error);
    // When the size cannot be found, Read below decides what happens.
    if (!error && size > engine::ImageDecoder::kMaxEncodedBytes) return nullptr;
    const auto bytes = Read(filePath);
    if (!bytes || bytes->empty()) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(2, 2, format);
    texture->SetFilterMode(filterMode);
    // A damaged picture would leave a blank 2 x 2 texture: report it as none.
    if (!texture->LoadImage(*bytes)) return nullptr;
    return texture;
}

// The whole name must match. For "abcc" and "a*c" the '*' first takes nothing, then "b", then
// "bc", after which the last 'c' fits and both ends are reached.
bool FileUtil::MatchesWildcard(std::string_view name, std::string_view pattern) {
    // Iterative match with one backtrack point for the last '*'.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The '*' starts with an empty run; mark remembers where the name goes on after it.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // A mismatch lets the last '*' take one more character and retries the rest of the
            // pattern from there.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so what is left of the pattern may only be '*', each matching nothing:
    // "ab*" fits "ab".
    return p == pattern.size();
}

}  // namespace LocalApplication
