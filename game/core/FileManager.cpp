/*
 * Keeps a list of a folder's digit-named files in step with the disk and edits both together. Each
 * edit touches the disk first and changes files_ only once that step has succeeded, so a failure
 * leaves the list describing what is there. List index and file number are separate things:
 * numbers may have gaps, and an insertion uses a gap before it moves any file. Managers are shared
 * through a registry keyed by path and extension, and a holder count decides when Dispose really
 * ends one.
 */
#include "game/core/FileManager.h"

#include <algorithm>
#include <system_error>

#include "engine/device/Log.h"
#include "game/core/FileUtil.h"
#include "game/core/UtilList.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilText.h"

namespace LocalApplication {

namespace fs = std::filesystem;

// The entries are weak, so the registry alone keeps no manager alive; an entry can therefore
// outlast its manager.
std::map<std::string, std::weak_ptr<FileManager>>& FileManager::Managers() {
    static std::map<std::string, std::weak_ptr<FileManager>> managers;
    return managers;
}

std::shared_ptr<FileManager> FileManager::GetManager(const std::string& path, std::string extension, bool create) {
    if (path.empty()) return nullptr;
    // "png" and ".png" end up as the same key. The empty test comes first because front() needs at
    // least one character.
    if (extension.empty() || extension.front() != '.') extension = "." + extension;
    // '/' is both separators here, so the key is the path as given.
    std::string key = path + extension;
    auto& managers = Managers();
    if (auto it = managers.find(key); it != managers.end()) {
        // An expired entry falls through, and the new manager made below takes over its key.
        if (auto manager = it->second.lock()) {
            ++manager->referenceCount_;
            return manager;
        }
    }
    if (!create) return nullptr;
    // A file where the folder should be cannot hold numbered files.
    if (FileUtil::IsFile(path)) return nullptr;
    if (!FileUtil::Exists(path)) FileUtil::CreateDirectory(path);
    // The constructor is private, out of reach of std::make_shared, hence the plain new. The count
    // starts at 1, which stands for this caller.
    std::shared_ptr<FileManager> manager(new FileManager(key, path, extension));
    managers[key] = manager;
    return manager;
}

FileManager::FileManager(std::string key, fs::path directory, std::string extension)
    : key_(std::move(key)), directory_(std::move(directory)), ext_(std::move(extension)) {
    SearchFiles();
}

FileManager::~FileManager() {
    // Reached undisposed when the last shared_ptr goes without enough Dispose calls. By then the
    // manager's own weak entry has expired, which is why Unregister accepts expired entries as
    // well as its own.
    if (!destroyed_) Unregister();
}

void FileManager::Unregister() {
    auto& managers = Managers();
    auto it = managers.find(key_);
    // Only our own entry: a later manager may already hold the key.
    if (it != managers.end() && (it->second.expired() || it->second.lock().get() == this)) managers.erase(it);
}

void FileManager::Dispose() {
    if (destroyed_) return;
    // The test sees the count before the decrement: with two holders the first call sees 2 and
    // returns, the second sees 1 and goes on.
    if (referenceCount_-- > 1) return;
    Unregister();
    // Other shared_ptr copies may still point here, so the object stays usable as an empty one:
    // the flag makes later calls return false or an empty path.
    destroyed_ = true;
    files_.clear();
    directory_.clear();
}

bool FileManager::IsManagedName(const std::string& name) const {
    // The <= also turns away a name that is nothing but the extension; its digits part would be
    // empty, and all_of is true for an empty range.
    if (name.size() <= ext_.size() || !name.ends_with(ext_)) return false;
    const std::string_view digits(name.data(), name.size() - ext_.size());
    return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

void FileManager::SearchFiles() {
    if (destroyed_) return;
    files_.clear();
    // The listing holds regular files only, so a folder named "3.png" never enters files_ although
    // it occupies that name on disk.
    for (const auto& entry : FileUtil::GetFileInfos(directory_.string())) {
        if (IsManagedName(entry.path().filename().string())) files_.push_back(entry.path());
    }
    std::ranges::sort(files_, [](const fs::path& a, const fs::path& b) {
        const std::string an = a.filename().string();
        const std::string bn = b.filename().string();
        // With one shared extension, a shorter name has fewer digits, so "9.png" comes before
        // "10.png", which plain text order would reverse. This equals numeric order as long as
        // names have no leading zeros.
        if (an.size() != bn.size()) return an.size() < bn.size();
        return an < bn;
    });
}

fs::path FileManager::operator[](std::int32_t index) const {
    if (destroyed_ || !Util::IsValidIndex(files_, index)) return {};
    return files_[static_cast<std::size_t>(index)];
}

fs::path FileManager::InDirectory(const std::string& name) const {
    return Util::CombinePaths({directory_.string(), name});
}

// The name must end in ext_, as those in files_ do. "9.png" gives "10.png"; whether that name is
// free is left to the caller to check.
fs::path FileManager::NextPath(const fs::path& file) const {
    const std::string name = file.filename().string();
    const std::string stem = name.substr(0, name.size() - ext_.size());
    const std::int64_t number = Util::ConvertToDecimal(stem, 10);
    return InDirectory(Util::ConvertFromDecimal(number + 1, 10) + ext_);
}

// Frees the number of entry index by moving it and the unbroken run behind it up by one. With 3, 4
// and 6 and index 0, the chain is 4, 5: file 4 becomes 5, then 3 becomes 4, and 6 stays.
bool FileManager::ShiftFrom(std::int32_t index) {
    if (!Util::IsValidIndex(files_, index)) return false;
    // The run of taken names after entry index, up to the first free one.
    std::vector<fs::path> chain = {NextPath(files_[static_cast<std::size_t>(index)])};
    while (FileUtil::Exists(chain.back().string())) chain.push_back(NextPath(chain.back()));
    // Every taken name of the run must be the file of the entry that moves
    // out of it first. A folder, or a file the list does not know, would
    // make its rename fail or be overwritten by the next one: move nothing.
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        // chain[k] is the new name of entry index + k, so its present holder has to be the next
        // entry. The last name in the chain is free and needs no check.
        const auto owner = static_cast<std::int32_t>(index + k + 1);
        const bool ownsName = Util::IsValidIndex(files_, owner) &&
                              files_[static_cast<std::size_t>(owner)].filename() == chain[k].filename() &&
                              FileUtil::IsFile(chain[k].string());
        if (!ownsName) {
            engine::Log::Error("FileManager: cannot shift the numbered files of ", directory_.string(), ": ",
                               chain[k].string(), " is in the way");
            return false;
        }
    }
    // Move from the end of the run back, so nothing is overwritten.
    for (auto k = static_cast<std::int32_t>(chain.size()) - 1; k >= 0; --k) {
        auto& entry = files_[static_cast<std::size_t>(index + k)];
        std::error_code error;
        fs::rename(entry, chain[static_cast<std::size_t>(k)], error);
        if (error) {
            // The entries moved so far name their new files; the rest stay.
            engine::Log::Error("FileManager: cannot move ", entry.string(), ": ", error.message());
            return false;
        }
        // Updated at once through the reference, so a failure in a later round finds the list
        // already matching the disk.
        entry = chain[static_cast<std::size_t>(k)];
    }
    return true;
}

// The list is not sorted again, so target has to belong at index in the numeric order; the callers
// derive it from the entry before.
bool FileManager::WriteEntry(std::int32_t index, const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    // A name still taken here belongs to something the list does not hold.
    if (FileUtil::Exists(target.string())) {
        engine::Log::Error("FileManager: ", target.string(), " is taken; nothing written");
        return false;
    }
    if (!FileUtil::Write(target.string(), bytes)) return false;
    files_.insert(files_.begin() + index, target);
    return true;
}

bool FileManager::AddFileToFirst(const std::vector<std::uint8_t>& bytes) {
    if (destroyed_) return false;
    const fs::path first = InDirectory("0" + ext_);
    // When number 0 is free, as in a list starting at 3, the new file takes it and nothing moves.
    if (FileUtil::Exists(first.string()) && !ShiftFrom(0)) return false;
    return WriteEntry(0, first, bytes);
}

bool FileManager::AddFileToLast(const std::vector<std::uint8_t>& bytes) {
    if (destroyed_) return false;
    // back() needs an entry, so an empty list starts at number 0 instead.
    if (files_.empty()) return AddFileToFirst(bytes);
    return WriteEntry(Count(), NextPath(files_.back()), bytes);
}

bool FileManager::InsertFile(std::int32_t index, const std::vector<std::uint8_t>& bytes) {
    if (destroyed_) return false;
    // These two cases leave index between 1 and Count() - 1, so both index - 1 and index are valid
    // below.
    if (index < 1) return AddFileToFirst(bytes);
    if (index >= Count()) return AddFileToLast(bytes);
    // With files 2 and 5 and index 1 the target is 3, which is free. With 2 and 3 it is taken, and
    // file 3 first moves to 4.
    const fs::path target = NextPath(files_[static_cast<std::size_t>(index - 1)]);
    if (FileUtil::Exists(target.string()) && !ShiftFrom(index)) return false;
    return WriteEntry(index, target, bytes);
}

// The files trade names on disk while files_ stays untouched: the same paths remain in the same
// order, only their contents differ.
bool FileManager::SwapIndex(std::int32_t index1, std::int32_t index2) {
    if (destroyed_ || !Util::IsValidIndex(files_, index1) || !Util::IsValidIndex(files_, index2)) return false;
    if (index1 == index2) return true;
    const fs::path first = files_[static_cast<std::size_t>(index1)];
    const fs::path second = files_[static_cast<std::size_t>(index2)];
    // "!" is no digit, so this name can never be that of a managed file.
    const fs::path temporary = InDirectory("!" + ext_);
    if (FileUtil::Exists(temporary.string())) {
        engine::Log::Error("FileManager: ", temporary.string(), " is in the way of a swap");
        return false;
    }
    // Each failed step undoes the ones before it, so no file is lost.
    std::error_code error;
    fs::rename(first, temporary, error);
    if (!error) {
        fs::rename(second, first, error);
        if (!error) {
            fs::rename(temporary, second, error);
            if (!error) return true;
            std::error_code undo;
            // Here the second file sits under the first name and the first under the temporary
            // one, so the second has to go back before the first can.
            fs::rename(first, second, undo);
        }
        // A separate code for the undo keeps the original error for the log message.
        std::error_code undo;
        fs::rename(temporary, first, undo);
    }
    engine::Log::Error("FileManager: cannot swap ", first.string(), " and ", second.string(), ": ", error.message());
    return false;
}

bool FileManager::Delete(std::int32_t index) {
    if (destroyed_ || !Util::IsValidIndex(files_, index)) return false;
    if (!FileUtil::DeleteFile(files_[static_cast<std::size_t>(index)].string())) return false;
    files_.erase(files_.begin() + index);
    return true;
}

bool FileManager::Delete(const std::string& fileName) {
    if (destroyed_) return false;
    const bool byPath = fileName.find('/') != std::string::npos;
    const auto it = std::ranges::find_if(files_, [&](const fs::path& file) {
        return byPath ? file.string() == fileName : file.filename().string() == fileName;
    });
    if (it == files_.end()) return false;
    // The iterator's distance from the start is the list index, so the file and its entry go the
    // same way as in a deletion by index.
    return Delete(static_cast<std::int32_t>(it - files_.begin()));
}

bool FileManager::DeleteAll() {
    if (destroyed_) return false;
    // Going backwards keeps the indices still to come valid after each erase. A file that cannot
    // be deleted keeps its entry, the loop goes on, and the result is then false.
    for (auto i = Count() - 1; i >= 0; --i) Delete(i);
    return files_.empty();
}

}  // namespace LocalApplication
