// The shop keeper's figure (content/anim/ShopStaff.json): it has exactly the
// animations the shop plays, its cells do not overlap on the sheet (a cell
// reaching into its neighbour shows a sliver of it), and every animation
// ends in the rest pose, so the idle loop chains them without a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/anim/AnimDataReader.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;

// Returns null after recording the reader's error, so each test asserts the pointer before using
// it.
std::shared_ptr<const engine::AnimData> Keeper() {
    std::ifstream in(fs::path(POMELIN_CONTENT_DIR) / "anim" / "ShopStaff.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto result = engine::AnimDataReader::Read(text);
    EXPECT_TRUE(result.data) << result.error;
    return result.data;
}

// Compares each axis with a small tolerance, so rounding in the stored floats does not count as a
// jump.
bool Near(engine::Vector2 a, engine::Vector2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

TEST(ShopStaffFigureTest, HasExactlyTheKeepersAnimations) {
    const auto keeper = Keeper();
    ASSERT_TRUE(keeper);
    std::set<std::string> names;
    for (const auto& clip : keeper->animations) names.insert(clip.name);
    const std::set<std::string> expected{"もぐもぐ", "まばたき", "鼻ヒクヒク", "ねこける", "うなずく", "くしくし", "ニコニコ"};
    EXPECT_EQ(names, expected);
    // The set folds equal names together, so the count is compared as well: two clips with the
    // same name would pass the check above but fail here.
    EXPECT_EQ(keeper->animations.size(), expected.size());
}

TEST(ShopStaffFigureTest, CellsStayApartOnTheSheet) {
    const auto keeper = Keeper();
    ASSERT_TRUE(keeper);
    // With a single cell map all cells lie on one sheet, so comparing them with each other covers
    // everything.
    ASSERT_EQ(keeper->cellMaps.size(), 1u);
    const auto& cells = keeper->cellMaps[0].cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& a = cells[i];
        EXPECT_GE(a.uvMin.x, 0.0f);
        EXPECT_GE(a.uvMin.y, 0.0f);
        EXPECT_LE(a.uvMax.x, 1.0f);
        EXPECT_LE(a.uvMax.y, 1.0f);
        // Starting at i + 1 visits each pair once and keeps a cell from being compared with
        // itself.
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const auto& b = cells[j];
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges are allowed: uvMax.x 0.5 beside uvMin.x 0.5 passes.
            const bool apart = a.uvMax.x <= b.uvMin.x || b.uvMax.x <= a.uvMin.x || a.uvMax.y <= b.uvMin.y || b.uvMax.y <= a.uvMin.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

TEST(ShopStaffFigureTest, EveryAnimationEndsInTheRestPose) {
    const auto keeper = Keeper();
    ASSERT_TRUE(keeper);
    for (const auto& clip : keeper->animations) {
        for (const auto& track : clip.tracks) {
            const auto& part = keeper->parts[track.part];
            // The last key of each kind must match the part's own resting value. A kind without
            // keys has nothing to compare. Cells are whole indices, so they are compared exactly.
            if (!track.position.empty()) EXPECT_TRUE(Near(track.position.back().value, part.position)) << clip.name << " " << part.name;
            if (!track.scale.empty()) EXPECT_TRUE(Near(track.scale.back().value, part.scale)) << clip.name << " " << part.name;
            if (!track.cell.empty()) EXPECT_EQ(track.cell.back().value, part.cell) << clip.name << " " << part.name;
            // A position key after the clip's last frame would make the rest pose checked above
            // one that lies beyond the clip's end.
            for (const auto& key : track.position) EXPECT_LE(key.frame, clip.lastFrame) << clip.name << " " << part.name;
        }
    }
}

}  // namespace
}  // namespace LocalApplication
