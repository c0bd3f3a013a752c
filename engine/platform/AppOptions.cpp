/*
 * Derives from the screenshot options which frames are captured and how each picture's file is
 * named.
 */
#include "engine/platform/AppOptions.h"

#include <algorithm>
#include <filesystem>

namespace engine {

std::vector<int> AppOptions::ScreenshotFrames() const {
    if (screenshotAt.empty()) return frames ? std::vector<int>{*frames} : std::vector<int>{};
    std::vector<int> sorted = screenshotAt;
    std::sort(sorted.begin(), sorted.end());
    // unique drops only neighbouring repeats, hence the sort first: 40, 10, 40 gives 10, 40.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

std::string AppOptions::ScreenshotFile(int frame) const {
    // Repeats count once, so 40 given twice keeps the plain name.
    if (ScreenshotFrames().size() <= 1) return screenshot;
    const std::filesystem::path file(screenshot);
    std::filesystem::path numbered = file;
    numbered.replace_filename(file.stem().string() + "-" + std::to_string(frame) + file.extension().string());
    return numbered.string();
}

}  // namespace engine
