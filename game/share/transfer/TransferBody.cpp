/*
 * Packs named files into one encoded body and unpacks such a body back to disk. Outgoing,
 * LoadFiles fills backupBytes and CreateBody lays out, compresses, hashes and encrypts. Incoming,
 * Restore undoes those steps into the same two lists, CanSave judges the result and SaveFiles
 * writes it. Since a restore overwrites backupFiles with names from the body, allowedFiles keeps
 * the caller's own list to compare against. The cloud path adds Base64 around the body, while the
 * local export stores the raw bytes.
 */
#include "game/share/transfer/TransferBody.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/codec/SecureRandom.h"
#include "engine/device/DeviceClock.h"
#include "game/share/transfer/AesCrypt.h"
#include "game/share/transfer/BackupDatastore.h"
#include "game/share/transfer/FilePathUtil.h"
#include "game/share/transfer/FileUtil.h"
#include "game/share/transfer/Util.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Content = std::optional<Bytes>;

// Lowest byte first: 258 gives 02 01 00 00, and -1 gives FF FF FF FF. Shifting the unsigned copy
// keeps the sign bit from spreading.
void WriteInt32(Bytes& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// A cursor over borrowed bytes, which must outlive it and the spans it returns. Int32 checks the
// length itself and does not move on failure. Take does not check, so compare the count with
// Remaining() first.
class PlainReader {
public:
    explicit PlainReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - pos_; }
    std::optional<std::int32_t> Int32() {
        if (Remaining() < 4) return std::nullopt;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }
    std::span<const std::uint8_t> Take(std::size_t count) {
        const auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// One path component of our own: no folders, no way up, nothing absolute.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 is given because the literal contains a zero byte; without it the view would
    // end there and ':' would be missed.
    return name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

// Date and time fields are zero-padded, so names with the same prefix sort by time. The random
// number tells apart names made within one second, and becomes 000 if no random value is
// available.
std::string DateYMDHMSString() {
    const engine::DateTime now = engine::DeviceClock::Now();
    const auto number = engine::SecureRandom::UniformIndex(999).value_or(0);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d_%02d_%03u_", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second(), static_cast<unsigned>(number));
    return text + Util::GetDeviceName();
}

}  // namespace

// One string shared by all instances; the reference is writable, and SetExportNamePrefix assigns
// through it.
std::string& TransferBody::ExportFileNamePrefix() {
    static std::string prefix = "game";
    return prefix;
}

void TransferBody::SetFiles(std::span<const std::string> paths) {
    backupFiles.assign(paths.begin(), paths.end());
    allowedFiles = backupFiles;
}

// Leaves backupBytes alone, so call LoadFiles afterwards. Adding the same path twice puts a
// duplicate in the body, which CanSave then refuses.
void TransferBody::AddFile(std::string_view path) {
    backupFiles.emplace_back(path);
    allowedFiles.emplace_back(path);
}

void TransferBody::ClearFiles() {
    backupFiles.clear();
    allowedFiles.clear();
}

void TransferBody::LoadFiles(const std::string& rootFolderPath) {
    // With no names listed, backupBytes keeps what it held.
    if (backupFiles.empty()) return;
    backupBytes.clear();
    for (const std::string& name : backupFiles) {
        Bytes bytes;
        if (FileUtil::Load(name, bytes, rootFolderPath, MaxContentBytes)) {
            backupBytes.emplace_back(std::move(bytes));
        } else {
            // A failed read still takes a slot, keeping the indexes of both lists in step. It is
            // written as length -1, and SaveFiles on the restoring side deletes that file.
            backupBytes.emplace_back(std::nullopt);
        }
    }
}

// One missing file named "a" gives 01 00 00 00, 01 00 00 00 61, FF FF FF FF: 13 bytes. If contents
// is shorter than names, the remaining names are written as missing. Sizes are cast to 32 bits
// here, so the limits are left to CreateBody.
Bytes TransferBody::WritePlain(std::span<const std::string> names, std::span<const Content> contents) {
    Bytes out;
    WriteInt32(out, static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names) {
        WriteInt32(out, static_cast<std::int32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Content* content = i < contents.size() ? &contents[i] : nullptr;
        if (!content || !*content) {
            WriteInt32(out, -1);
            continue;
        }
        WriteInt32(out, static_cast<std::int32_t>((*content)->size()));
        out.insert(out.end(), (*content)->begin(), (*content)->end());
    }
    return out;
}

bool TransferBody::ReadPlain(std::span<const std::uint8_t> plain, std::vector<std::string>& names,
                             std::vector<Content>& contents) {
    names.clear();
    contents.clear();
    PlainReader reader(plain);
    const auto count = reader.Int32();
    // The sign is tested before the cast, since a negative count would become a huge size.
    if (!count || *count < 0 || static_cast<std::size_t>(*count) > MaxFiles) return false;
    // Every name needs at least its length.
    if (static_cast<std::size_t>(*count) > reader.Remaining() / 4) return false;
    for (std::int32_t i = 0; i < *count; ++i) {
        const auto length = reader.Int32();
        if (!length || *length < 0 || static_cast<std::size_t>(*length) > MaxNameBytes ||
            static_cast<std::size_t>(*length) > reader.Remaining()) {
            names.clear();
            return false;
        }
        const auto bytes = reader.Take(static_cast<std::size_t>(*length));
        names.emplace_back(bytes.begin(), bytes.end());
    }
    for (std::int32_t i = 0; i < *count; ++i) {
        const auto length = reader.Int32();
        // Data that ends early is accepted: contents is then shorter than names, and SaveFiles
        // leaves the surplus names alone.
        if (!length) break;
        if (*length < 0) {
            contents.emplace_back(std::nullopt);
            continue;
        }
        const auto size = static_cast<std::size_t>(*length);
        // A length over the limit refuses the whole body, unlike one that merely runs past the
        // data, which ends the list below.
        if (size > MaxContentBytes) {
            names.clear();
            contents.clear();
            return false;
        }
        if (size > reader.Remaining()) break;
        const auto bytes = reader.Take(size);
        contents.emplace_back(Bytes(bytes.begin(), bytes.end()));
    }
    return true;
}

std::optional<Bytes> TransferBody::CreateBody() const {
    if (backupFiles.size() > MaxFiles) return std::nullopt;
    for (std::size_t i = 0; i < backupFiles.size(); ++i) {
        if (backupFiles[i].size() > MaxNameBytes) return std::nullopt;
        if (i < backupBytes.size() && backupBytes[i] && backupBytes[i]->size() > MaxContentBytes) return std::nullopt;
    }
    const Bytes plain = WritePlain(backupFiles, backupBytes);
    // The total needs its own check: two contents of exactly 16 MiB each pass singly, but with
    // counts and names they exceed 32 MiB.
    if (plain.size() > MaxPlainBytes) return std::nullopt;
    const auto compressed = Util::convertByteCompress(plain);
    if (!compressed) return std::nullopt;
    // The hash covers the compressed bytes, so Restore can check it before inflating anything.
    return AesCrypt::Encrypt(Util::EncodeHashByets(*compressed));
}

// Reads the files from disk again, replacing whatever backupBytes held.
std::optional<std::string> TransferBody::CreateBodyAll() {
    LoadFiles(FilePathUtil::GetDefaultRoot());
    const auto body = CreateBody();
    if (!body) return std::nullopt;
    return Util::ConvertBytesToBase64String(*body);
}

bool TransferBody::Restore(const engine::backend::BackendObject& record) {
    return Restore(std::string_view(BackupDatastore::GetData(record)));
}

bool TransferBody::Restore(std::string_view base64str) {
    // The text length is checked before decoding, so an oversized text costs no decoding or
    // memory.
    const auto bytes = base64str.size() <= MaxBodyTextBytes ? Util::ConvertBase64StringToBytes(base64str)
                                                            : std::nullopt;
    if (!bytes) {
        backupFiles.clear();
        backupBytes.clear();
        return false;
    }
    return Restore(std::span<const std::uint8_t>(*bytes));
}

// Undoes CreateBody in reverse: decrypt, check and strip the hash, inflate up to MaxPlainBytes,
// split. Success means only that the body could be read; call CanSave before trusting its names.
// allowedFiles is untouched even on failure, so another restore can follow.
bool TransferBody::Restore(std::span<const std::uint8_t> bodyBytes) {
    const auto fail = [this] {
        backupFiles.clear();
        backupBytes.clear();
        return false;
    };
    const auto decrypted = AesCrypt::Decrypt(bodyBytes);
    if (!decrypted) return fail();
    const auto compressed = Util::DecodeHashByets(*decrypted);
    if (!compressed) return fail();
    const auto plain = Util::convertByteDeCompress(*compressed, MaxPlainBytes);
    if (!plain) return fail();
    if (!ReadPlain(*plain, backupFiles, backupBytes)) return fail();
    return true;
}

bool TransferBody::CanSave() const {
    for (std::size_t i = 0; i < backupFiles.size(); ++i) {
        const std::string& name = backupFiles[i];
        if (!IsPlainFileName(name)) return false;
        if (std::find(allowedFiles.begin(), allowedFiles.end(), name) == allowedFiles.end()) return false;
        // Searches only the names before i; find returns the end of that range when there is no
        // match. For "a", "b", "a" the third finds the first, and the body is refused, as two
        // contents would compete for one file.
        if (std::find(backupFiles.begin(), backupFiles.begin() + static_cast<std::ptrdiff_t>(i), name) !=
            backupFiles.begin() + static_cast<std::ptrdiff_t>(i)) {
            return false;
        }
        if (i < backupBytes.size() && backupBytes[i]) {
            if (backupBytes[i]->size() > MaxContentBytes) return false;
            if (contentCheck && !contentCheck(name, *backupBytes[i])) return false;
        }
    }
    return true;
}

// The whole list is judged before the first write. A failed write stops the loop, and files
// already handled keep their new state.
bool TransferBody::SaveFiles(const std::string& rootFolderPath) const {
    if (!CanSave()) return false;
    // Names left without content (only a faulty writer leaves them) are
    // neither written nor deleted.
    const std::size_t count = std::min(backupFiles.size(), backupBytes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (backupBytes[i]) {
            if (!FileUtil::Save(backupFiles[i], *backupBytes[i], rootFolderPath)) return false;
        } else {
            // The outcome of the deletion does not affect the result.
            FileUtil::Delete(backupFiles[i], rootFolderPath);
        }
    }
    return true;
}

TransferBody::RestoreResult TransferBody::RestoreAll(const engine::backend::BackendObject& record) {
    // SaveFiles calls CanSave again; asking here first is what separates DataError from SaveError.
    // The content check therefore runs twice and should give the same answer both times.
    if (!Restore(record) || !CanSave()) return RestoreResult::DataError;
    return SaveFiles(FilePathUtil::GetDefaultRoot()) ? RestoreResult::Success : RestoreResult::SaveError;
}

// The name contains the current time and a random number, so two calls can differ; keep the result
// if it is needed again.
std::string TransferBody::GetExportPath() const {
    return ExportFileNamePrefix() + DateYMDHMSString() + std::string(ExportFileNameExtension);
}

bool TransferBody::ExportBody(const std::string& rootFolderPath) {
    LoadFiles(rootFolderPath);
    const auto body = CreateBody();
    if (!body) return false;
    return FileUtil::Save(GetExportPath(), *body, rootFolderPath);
}

// The body is raw bytes, as ExportBody wrote them, so the span overload of Restore is used.
// rootFolderPath applies to the restored files, not to exportedFile.
bool TransferBody::RestoreFromLocal(const std::string& exportedFile, const std::string& rootFolderPath) {
    Bytes bytes;
    // An export is the encoded body: a little more than its deflated files.
    if (!FileUtil::Load(exportedFile, bytes, MaxPlainBytes)) return false;
    if (!Restore(std::span<const std::uint8_t>(bytes)) || !CanSave()) return false;
    return SaveFiles(rootFolderPath);
}

}  // namespace LocalApplication::NCMBVK::DataTransfer
