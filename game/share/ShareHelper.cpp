/*
 * Runs one share from picture to answer around a single pending result held by the one ShareHelper
 * instance. ShareTask creates or joins that result, Open hands the post to the sheet, and the
 * static callback completes the result, which resumes the waiting flows. PostAsync chains these
 * steps; a flow that calls them itself must keep the same order, since an answer with no pending
 * result is dropped.
 */
#include "game/share/ShareHelper.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/Log.h"
#include "engine/device/ShareSheet.h"
#include "game/core/AppPath.h"
#include "game/core/GameConst.h"
#include "game/core/UtilText.h"

namespace LocalApplication {
namespace {

// An atomic write shows the file at once; this only bounds the wait should
// something else take it away again.
constexpr int MaxFramesForFile = 30;

}  // namespace

ShareHelper& ShareHelper::Instance() {
    static ShareHelper instance;
    return instance;
}

std::string ShareHelper::imagePath() { return Util::CombinePaths({AppPath::GetTmpDirectory(), "share.png"}); }

void ShareHelper::callback(engine::ShareResult result) {
    // Held while waiters resume: one of them may start the next wait.
    std::shared_ptr<Source> pending = Instance().taskSource_;
    if (pending) pending->TrySetResult(result);
}

engine::Task<engine::ShareResult> ShareHelper::ShareTask() {
    // A finished source can still sit here until its waiter clears it; joining that one would
    // return the old answer, so it is replaced.
    if (!taskSource_ || taskSource_->Status() != engine::TaskStatus::Pending)
        taskSource_ = std::make_shared<Source>();
    // The local copy keeps the source alive across the wait and identifies it afterwards.
    std::shared_ptr<Source> source = taskSource_;
    const engine::ShareResult result = co_await *source;
    // Another waiter may have resumed first and begun a new wait. Clearing without the comparison
    // would drop that newer source, and its flow would never get an answer.
    if (taskSource_ == source) taskSource_.reset();
    co_await engine::NextFrame();
    co_return result;
}

engine::Task<bool> ShareHelper::SaveImage(std::vector<std::uint8_t> binData) {
    const std::filesystem::path path = imagePath();
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and is removed.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
        if (!std::filesystem::remove(path, error) || error) {
            engine::Log::Warning("share picture ", path.string(), " cannot be replaced: ", error.message());
            co_return false;
        }
        co_await engine::NextFrame();
    }
    if (const std::error_code written = engine::AtomicFile::Write(path, binData)) {
        engine::Log::Warning("share picture ", path.string(), " cannot be written: ", written.message());
        co_return false;
    }
    // The first check comes before any wait, so a visible file costs no frame. Otherwise up to 30
    // frames pass, and the 31st failed check gives false.
    for (int frame = 0; !std::filesystem::exists(path, error); ++frame) {
        if (frame == MaxFramesForFile) co_return false;
        co_await engine::NextFrame();
    }
    co_return true;
}

void ShareHelper::Open(const engine::SharePost& post) { engine::ShareSheet::Share(post, &ShareHelper::callback); }

engine::SharePost ShareHelper::PhotoPost(ShareType type, std::string_view address, const std::string& pngPath) {
    const std::string message = std::string(GameConst::HashTag) + "\n" + std::string(address);
    engine::SharePost post;
    post.imagePath = pngPath;
    switch (type) {
        case ShareType::Twitter:
            post.target = engine::ShareTarget::Twitter;
            post.text = message;
            break;
        // Facebook, Instagram and Line get the picture alone; message is left out of their posts.
        case ShareType::Facebook: post.target = engine::ShareTarget::Facebook; break;
        case ShareType::Instagram: post.target = engine::ShareTarget::Instagram; break;
        case ShareType::Line: post.target = engine::ShareTarget::Line; break;
        case ShareType::Mail:
            post.target = engine::ShareTarget::Mail;
            post.text = message;
            break;
        default:
            post.target = engine::ShareTarget::Chooser;
            post.text = message;
            break;
    }
    return post;
}

engine::Task<engine::ShareResult> ShareHelper::PostAsync(engine::SharePost post) {
    // Taken first: a sheet may answer inside Open.
    engine::Task<engine::ShareResult> answer = Instance().ShareTask();
    Open(post);
    co_return co_await answer;
}

}  // namespace LocalApplication
