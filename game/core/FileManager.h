#pragma once
// A folder of numbered files (0.png, 1.png, ...) kept in numeric order, with
// insertion, swapping and deletion that keep the numbering free of clashes.
// One manager per folder and extension, shared by reference count.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace LocalApplication {

class FileManager {
public:
    // Null for an empty path, or when a file stands where the folder should
    // be. A registered manager gains one holder; otherwise, unless create is
    // false, a new manager is made (its folder created when missing).
    static std::shared_ptr<FileManager> GetManager(const std::string& path, std::string extension, bool create = true);

    ~FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // Releases one holder; the last one unregisters the manager and leaves it
    // destroyed (no folder, no entries).
    void Dispose();
    bool IsDestroyed() const { return destroyed_; }

    // Re-reads the folder: names of one or more digits plus the extension,
    // by length, then by name.
    void SearchFiles();

    const std::vector<std::filesystem::path>& files() const { return files_; }
    // The empty path for an index out of range or a destroyed manager.
    std::filesystem::path operator[](std::int32_t index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(files_.size()); }
    auto begin() const { return files_.begin(); }
    auto end() const { return files_.end(); }

    // Each writes a new numbered file and shifts later ones up as needed.
    // False, with the reason logged, when a folder or a file the list does not
    // hold stands in the way; no file is ever overwritten.
    bool AddFileToFirst(const std::vector<std::uint8_t>& bytes);
    bool AddFileToLast(const std::vector<std::uint8_t>& bytes);
    bool InsertFile(std::int32_t index, const std::vector<std::uint8_t>& bytes);
    bool SwapIndex(std::int32_t index1, std::int32_t index2);
    // Later numbers are not closed up.
    bool Delete(std::int32_t index);
    // A name with a '/' is compared with full paths, else with file names.
    bool Delete(const std::string& fileName);
    bool DeleteAll();

private:
    FileManager(std::string key, std::filesystem::path directory, std::string extension);

    static std::map<std::string, std::weak_ptr<FileManager>>& Managers();

    bool IsManagedName(const std::string& name) const;
    std::filesystem::path NextPath(const std::filesystem::path& file) const;
    std::filesystem::path InDirectory(const std::string& name) const;
    // False, with nothing moved, when a name of the run belongs to a folder or
    // to a file the list does not hold; false as well when a move fails.
    bool ShiftFrom(std::int32_t index);
    bool WriteEntry(std::int32_t index, const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);
    void Unregister();

    std::string key_;
    std::filesystem::path directory_;
    std::string ext_;
    std::vector<std::filesystem::path> files_;
    std::int32_t referenceCount_ = 1;
    bool destroyed_ = false;
};

}  // namespace LocalApplication
