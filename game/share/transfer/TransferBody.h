#pragma once
// A list of files packed into one text for a backend record, and back.
//
// Plain layout, 32-bit signed little-endian integers:
//   N, then N x (name length, UTF-8 name), then N x (content length,
//   bytes); a content length of -1 is a missing file.
// Encoded: raw DEFLATE of the plain layout, its MD5 appended, AES-128-CBC
// (PKCS7) under the transfer key, then URL-safe Base64 without padding.
//
// Decoding is bounded (files, name and content sizes, inflated size) and a
// restore writes nothing unless every name is one of the listed files, is a
// plain file name, and every content passes the content check.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::backend {
class BackendObject;
}

namespace LocalApplication::NCMBVK::DataTransfer {

class TransferBody {
public:
    enum class RestoreResult { Success = 0, DataError = 1, SaveError = 2 };

    static constexpr std::size_t MaxFiles = 16;
    static constexpr std::size_t MaxNameBytes = 255;
    static constexpr std::size_t MaxContentBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t MaxPlainBytes = 32u * 1024u * 1024u;
    // The Base64 text of the largest body that can inflate within the limit.
    static constexpr std::size_t MaxBodyTextBytes = 48u * 1024u * 1024u;
    static constexpr std::string_view ExportFileNameExtension = ".ncmb";

    // A content check for one restored file (name, bytes); false refuses the
    // whole body. Missing contents are not checked.
    using ContentCheck = std::function<bool(std::string_view name, std::span<const std::uint8_t> bytes)>;

    static std::string& ExportFileNamePrefix();

    std::vector<std::string> backupFiles;
    // Parallel to backupFiles; nothing for a file that did not exist or
    // could not be read.
    std::vector<std::optional<std::vector<std::uint8_t>>> backupBytes;

    void SetFiles(std::span<const std::string> paths);
    void AddFile(std::string_view path);
    void ClearFiles();
    // The names a restore accepts: the files listed by SetFiles and AddFile
    // (a restore replaces backupFiles with the names it read).
    const std::vector<std::string>& AllowedFiles() const { return allowedFiles; }
    void SetContentCheck(ContentCheck check) { contentCheck = std::move(check); }

    void LoadFiles(const std::string& rootFolderPath);
    // The encoded body before the Base64 step; nothing on any failure
    // (missing key material, a content beyond the limits).
    std::optional<std::vector<std::uint8_t>> CreateBody() const;
    // LoadFiles from the default root, CreateBody, Base64; nothing on failure.
    std::optional<std::string> CreateBodyAll();

    // Decode into the two lists; false on any failure, leaving them empty.
    bool Restore(const engine::backend::BackendObject& record);
    bool Restore(std::string_view base64str);
    bool Restore(std::span<const std::uint8_t> bodyBytes);
    // The decoded lists may be written: every name is allowed and plain,
    // every content passes the check.
    bool CanSave() const;

    // Writes each content to root/name atomically, deletes root/name for a
    // missing one; a name left without content is neither. True when every
    // write succeeded. Refuses (false, nothing touched) unless CanSave().
    bool SaveFiles(const std::string& rootFolderPath) const;
    RestoreResult RestoreAll(const engine::backend::BackendObject& record);

    void SetExportNamePrefix(std::string_view prefix) { ExportFileNamePrefix() = std::string(prefix); }
    std::string GetExportPath() const;
    bool ExportBody(const std::string& rootFolderPath);
    bool RestoreFromLocal(const std::string& exportedFile, const std::string& rootFolderPath);

    // The plain layout alone (fuzzing and tests reach it through these).
    static std::vector<std::uint8_t> WritePlain(std::span<const std::string> names,
                                                std::span<const std::optional<std::vector<std::uint8_t>>> contents);
    // False when the structure cannot be read at all (a negative name length,
    // a count beyond the data or the limits); contents that cannot be read
    // end the list there.
    static bool ReadPlain(std::span<const std::uint8_t> plain, std::vector<std::string>& names,
                          std::vector<std::optional<std::vector<std::uint8_t>>>& contents);

private:
    std::vector<std::string> allowedFiles;
    ContentCheck contentCheck;
};

}  // namespace LocalApplication::NCMBVK::DataTransfer
