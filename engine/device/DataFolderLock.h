#pragma once
// One process per data folder: an exclusive flock on "<folder>/.lock", held
// as long as the lock object lives (for the program, the whole run). Two
// programs on one folder would replace each other's files and share their
// temporary files; the second one learns it at start and stops.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = ".lock";

    enum class Result {
        Locked,    // this object holds the folder
        InUse,     // another process (or another lock object) holds it
        Unusable,  // not a folder, cannot be created, or read-only
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder when needed and locks it. Anything but Locked comes
    // with a message for the person at the keyboard, also raised as a
    // storage alert.
    Result Acquire(const std::filesystem::path& folder, std::string* message = nullptr);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

    // Acquire for the rest of the process (the program's start-up).
    static Result AcquireForProcess(const std::filesystem::path& folder, std::string* message = nullptr);

private:
    int fd_ = -1;
};

}  // namespace engine
