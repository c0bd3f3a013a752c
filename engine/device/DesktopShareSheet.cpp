/*
 * Turns a post into a folder on disk at once and reports the result a frame later. Write makes the
 * outbox, loads the picture, claims a folder name from the clock, then fills the folder with the
 * texts and the picture. A failure part way removes the folder again; a success is followed by
 * DropOldPosts, which trims the outbox to its limit.
 */
#include "engine/device/DesktopShareSheet.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/FileContents.h"
#include "engine/device/Log.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

// Photos are a few hundred kilobytes; a bigger file is not one of ours.
constexpr std::size_t MaxImageBytes = 64u * 1024u * 1024u;
// Posts within one millisecond move on to the next free one.
constexpr int MaxNameTries = 1000;

// Both parameters are taken by value, so the coroutine owns them after Share has returned.
Task<void> ReportNextFrame(ShareCallback done, ShareResult result) {
    co_await NextFrame(FramePhase::Update);
    if (done) done(result);
}

// "yyyyMMdd-HHmmss_fff-": the part of a post folder's name before its target.
bool IsPostFolderName(const std::string& name) {
    constexpr std::string_view digits = "0123456789";
    // The prefix is 20 characters long, so 21 asks for at least one character of target. The
    // length test also comes first because the fixed positions below reach up to 19.
    if (name.size() < 21 || name[8] != '-' || name[15] != '_' || name[19] != '-') return false;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18})
        if (digits.find(name[static_cast<std::size_t>(i)]) == std::string_view::npos) return false;
    return true;
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::filesystem::path outbox) : outbox_(std::move(outbox)) {}

std::filesystem::path DesktopShareSheet::Outbox() const {
    return outbox_.empty() ? Paths::PersistentDataPath() / "share-outbox" : outbox_;
}

// Write runs to its end while the arguments are evaluated, so post is needed only during this
// call.
void DesktopShareSheet::Share(const SharePost& post, ShareCallback done) {
    ReportNextFrame(std::move(done), Write(post)).Forget();
}

ShareResult DesktopShareSheet::Write(const SharePost& post) const {
    const std::filesystem::path outbox = Outbox();
    std::error_code error;
    std::filesystem::create_directories(outbox, error);
    if (error) {
        Log::Warning("share outbox ", outbox.string(), " cannot be made: ", error.message());
        return ShareResult::Error;
    }

    // The picture is read before anything is written, so a missing one
    // leaves no half post behind.
    FileContents image;
    if (!post.imagePath.empty()) {
        image = FileContents::Load(post.imagePath, MaxImageBytes);
        if (!image.IsRead()) {
            Log::Warning("share picture ", post.imagePath.string(), " cannot be read: ", image.Reason());
            return ShareResult::Error;
        }
    }

    DateTime time = DeviceClock::UtcNow();
    std::filesystem::path folder;
    // An existing folder makes create_directory return false without an error, and the next
    // millisecond is tried: a second mail post at 050509_123 lands in 050509_124. A real error
    // ends the loop, as another name would not help.
    for (int tries = 0; tries < MaxNameTries && folder.empty(); ++tries, time = time.AddMilliseconds(1)) {
        const auto candidate = outbox / (time.ToString("yyyyMMdd-HHmmss_fff") + "-" +
                                         std::string(ShareTargetName(post.target)));
        // Creating is also the test for a free name, so there is no gap between checking and
        // claiming it.
        if (std::filesystem::create_directory(candidate, error)) folder = candidate;
        if (error) break;
    }
    if (folder.empty()) {
        Log::Warning("share outbox ", outbox.string(), " has no room for a post");
        return ShareResult::Error;
    }

    std::vector<std::pair<std::filesystem::path, std::string_view>> files{{folder / "text.txt", post.text}};
    if (post.target == ShareTarget::Mail) {
        files.emplace_back(folder / "subject.txt", post.subject);
        files.emplace_back(folder / "to.txt", post.to);
    }
    bool written = true;
    // AtomicFile::Write returns an error code, true on failure; after the first failure the
    // remaining files are not attempted.
    for (const auto& [file, text] : files) written = written && !AtomicFile::Write(file, text);
    if (written && image.IsRead()) {
        const std::filesystem::path name = post.imagePath.filename();
        // A path without a file name gives no name for the copy, so the post counts as failed.
        written = !name.empty() && !AtomicFile::Write(folder / name, image.bytes);
    }
    if (!written) {
        // A half post would read as sent: take it back whole.
        std::filesystem::remove_all(folder, error);
        Log::Warning("share post ", folder.string(), " cannot be written");
        return ShareResult::Error;
    }
    AtomicFile::SyncFolder(outbox);
    DropOldPosts(outbox);
    return ShareResult::Success;
}

// Only folders whose names fit the post pattern are counted or deleted; anything else put into the
// outbox stays.
void DesktopShareSheet::DropOldPosts(const std::filesystem::path& outbox) const {
    std::vector<std::filesystem::path> posts;
    std::error_code error;
    // The paths are collected before anything is deleted, so the walk does not run over a folder
    // that is changing.
    for (std::filesystem::directory_iterator it(outbox, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && IsPostFolderName(it->path().filename().string())) posts.push_back(it->path());
    }
    if (posts.size() <= KeptPosts) return;
    // The names start with the time, so name order is the order of posting.
    std::sort(posts.begin(), posts.end());
    // With 52 posts and 50 kept, indexes 0 and 1 go. A folder that cannot be removed is passed
    // over and is among the oldest again next time.
    for (std::size_t i = 0; i + KeptPosts < posts.size(); ++i) std::filesystem::remove_all(posts[i], error);
}

}  // namespace engine
