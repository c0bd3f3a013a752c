#pragma once
// The game's way to the system's share sheet, for photos, the share scene
// and the arrangement result. A flow takes the pending result (ShareTask)
// before it opens the sheet, so an answer that comes at once is not missed;
// every opening hands the sheet `callback`, which completes that result.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/device/ShareSheetPost.h"

namespace LocalApplication {

// Where a photo is shared to; values outside the list are the chooser.
enum class ShareType : int { Chooser = 0, Twitter = 1, Facebook = 2, Instagram = 3, Line = 4, Mail = 5 };

class ShareHelper {
public:
    static ShareHelper& Instance();

    // "share.png" in the temporary folder of the data folder: the one picture
    // the share scene and the arrangement result hand to the sheet.
    static std::string imagePath();

    // The result callback of every opening: completes the pending result,
    // and does nothing when no flow is waiting.
    static void callback(engine::ShareResult result);

    // Writes binData to imagePath, replacing the picture of an earlier share
    // (which is deleted a frame before, as the sheet may still read it);
    // false when the file cannot be written.
    engine::Task<bool> SaveImage(std::vector<std::uint8_t> binData);
    // The result of the next opening, a frame after it arrives. Flows that
    // ask while one is pending share the same result.
    engine::Task<engine::ShareResult> ShareTask();

    // Opens the sheet with post, answering through callback.
    static void Open(const engine::SharePost& post);

    // What a photo posts to type: its own PNG file (no copy), with
    // "#Pomelin" and the address where the target takes a text.
    static engine::SharePost PhotoPost(ShareType type, std::string_view address, const std::string& pngPath);
    // Opens the sheet with post and waits for its answer (ShareTask). The
    // caller decides about the restart on resume: the player is in another
    // app meanwhile, and some callers have it off already.
    static engine::Task<engine::ShareResult> PostAsync(engine::SharePost post);

private:
    using Source = engine::CompletionSource<engine::ShareResult>;
    std::shared_ptr<Source> taskSource_;
};

}  // namespace LocalApplication
