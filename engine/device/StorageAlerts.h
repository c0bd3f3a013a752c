#pragma once
// Trouble with the files that hold the player's progress: a write that
// failed, a damaged file kept aside, a data folder that cannot be used or is
// in use by another copy of the program. Such trouble is never silent: each
// report goes to standard error at once, whether or not the log is on, and
// the first report of each kind waits for the game to tell the player once.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class StorageAlert {
    WriteFailed,     // a file could not be written; the old one stands
    FileSetAside,    // a damaged or unreadable file was renamed, a fresh one follows
    FileKept,        // a damaged or unreadable file could not be renamed and is left alone
    FolderUnusable,  // the data folder is not a folder, or cannot be written
    FolderInUse,     // another process holds the data folder
};

class StorageAlerts {
public:
    struct Report {
        StorageAlert kind;
        std::string message;
    };

    // Thread-safe.
    static void Raise(StorageAlert kind, std::string_view message);
    // The reports still to show to the player, oldest first; each kind
    // comes once per run, so taking them empties the list for good.
    static std::vector<Report> TakeForPlayer();
    // Forgets what was raised and shown (tests).
    static void Reset();
};

}  // namespace engine
