// The flower holes marked on the creature poses: the creatures' hole layouts
// are fitted to these marks, so each must be hidden and sit on the drawn
// body inside the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimDataReader.h"

#include "tools/bundles/ArtImage.h"
#include "tools/bundles/Palette.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;

const fs::path kCreatures = fs::path(POMELIN_CONTENT_DIR) / "art" / "families" / "creature";

// Poses that turn the back away (see the creature README) may mark no hole.
const std::set<std::string> kBackHidden = {"dive", "return", "belly"};

// A circle in the units of the SVG canvas, where y grows downwards.
struct Hole {
    double cx = 0, cy = 0, r = 0;
};

// Without a holes group this keeps its defaults: nothing found, no holes and an empty text range.
struct Marks {
    bool found = false;
    bool hidden = false;
    std::vector<Hole> holes;
    // The end is one past the last character, so joining the text before begin to the text from
    // end removes the whole group.
    std::size_t begin = 0, end = 0;  // the group's text in the source
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The space required before the name keeps "width" from matching inside "stroke-width". The value
// must be a bare number in double quotes: "32" reads as 32, while "32px" counts as absent. Absent
// gives -1, which the positive-size and inside-the-canvas checks then reject.
double Attribute(const std::string& tag, const std::string& name) {
    std::smatch m;
    const std::regex pattern("\\s" + name + "=\"([-0-9.]+)\"");
    return std::regex_search(tag, m, pattern) ? std::stod(m[1]) : -1.0;
}

// Works on the text of the SVG, not on a parsed tree. The group runs to the first closing tag
// after its opening one, so the holes must not be wrapped in further groups.
Marks ReadMarks(const std::string& svg) {
    Marks marks;
    std::smatch open;
    if (!std::regex_search(svg, open, std::regex(R"(<g\s[^>]*id="holes"[^>]*>)"))) return marks;
    marks.found = true;
    const std::string tag = open.str();
    marks.hidden = tag.find("display=\"none\"") != std::string::npos;
    marks.begin = static_cast<std::size_t>(open.position());
    marks.end = marks.begin + tag.size();
    // A self-closing group is found but empty, and its range is the tag alone.
    if (tag.ends_with("/>")) return marks;
    const auto close = svg.find("</g>", marks.end);
    // With no closing tag the length comes out huge and substr cuts it at the end of the text; the
    // next line handles the same case by ending the range there.
    const std::string group = svg.substr(marks.end, close - marks.end);
    marks.end = close == std::string::npos ? svg.size() : close + 4;
    const std::regex circle(R"(<circle\s[^>]*>)");
    // The iterators point into group, so it has to stay a named string for as long as the loop
    // runs.
    for (auto it = std::sregex_iterator(group.begin(), group.end(), circle); it != std::sregex_iterator(); ++it) {
        const std::string c = it->str();
        marks.holes.push_back({Attribute(c, "cx"), Attribute(c, "cy"), Attribute(c, "r")});
    }
    return marks;
}

// The shared poses, then every pose a kind draws for itself.
std::vector<fs::path> PoseSources() {
    std::vector<fs::path> sources;
    for (const auto& pose : nlohmann::json::parse(ReadText(kCreatures / "poses.json"))) {
        sources.push_back(kCreatures / (pose.get<std::string>() + ".svg"));
    }
    // Looks one folder deep. An SVG lying directly in the creature folder is taken from poses.json
    // alone, so one missing from that list is not tested.
    for (const auto& entry : fs::directory_iterator(kCreatures)) {
        if (!entry.is_directory()) continue;
        for (const auto& own : fs::directory_iterator(entry.path())) {
            if (own.path().extension() == ".svg") sources.push_back(own.path());
        }
    }
    return sources;
}

TEST(CreatureHolesTest, EveryPoseMarksHiddenHolesOnItsBodyInsideTheCanvas) {
    std::vector<std::string> errors;
    const auto palette = Palette::Load(fs::path(POMELIN_CONTENT_DIR) / "art" / "palette.json", errors);
    ASSERT_TRUE(palette) << (errors.empty() ? "" : errors.front());
    const auto sources = PoseSources();
    ASSERT_FALSE(sources.empty());
    for (const auto& source : sources) {
        SCOPED_TRACE(source.string());
        const std::string svg = ReadText(source);
        ASSERT_FALSE(svg.empty());
        const Marks marks = ReadMarks(svg);
        ASSERT_TRUE(marks.found) << "no <g id=\"holes\">";
        EXPECT_TRUE(marks.hidden) << "the holes group must be display=\"none\"";
        // The exemption goes by file name, so it also covers a kind's own drawing of such a pose.
        // Any holes marked there still go through the checks below.
        if (!kBackHidden.count(source.stem().string())) {
            EXPECT_FALSE(marks.holes.empty());
        }

        // The body alone, so a mark that is not hidden cannot cover for itself.
        const std::string body = svg.substr(0, marks.begin) + svg.substr(marks.end);
        // The colour names must be resolved before the text can be drawn. The hole check reads
        // alpha alone, so these two entries just give the body some paint.
        const std::string text = palette->Expand(body, {{"body", "fur-grey"}, {"pattern", "fur-white"}}, source.string(), errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        // The size is taken from the text up to the first ">", so the svg tag has to come first in
        // the source. Drawing at that size lets hole coordinates serve as pixel positions.
        const int width = static_cast<int>(Attribute(text.substr(0, text.find('>')), "width"));
        const int height = static_cast<int>(Attribute(text.substr(0, text.find('>')), "height"));
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        std::string error;
        const auto art = ArtImage::FromSvgText(text, source.string(), width, height, &error);
        ASSERT_TRUE(art) << error;
        const auto rows = art->RgbaRowsBottomUp();
        for (const auto& hole : marks.holes) {
            EXPECT_GT(hole.r, 0.0) << "at " << hole.cx << "," << hole.cy;
            // The whole circle must fit, edges included: on a canvas 256 wide, a hole of radius 8
            // may have its centre from 8 to 248.
            EXPECT_TRUE(hole.cx - hole.r >= 0 && hole.cy - hole.r >= 0 && hole.cx + hole.r <= width &&
                        hole.cy + hole.r <= height)
                << "hole at " << hole.cx << "," << hole.cy << " leaves the canvas";
            const int x = static_cast<int>(hole.cx);
            const int y = static_cast<int>(hole.cy);
            // The checks above do not stop the test, so a centre outside the picture can get here
            // and must not be used as an index.
            if (x < 0 || y < 0 || x >= art->width() || y >= art->height()) continue;
            // Rows run bottom up while the SVG's y runs down, so the row is flipped. Each pixel
            // takes four bytes with alpha last: at 256 by 256, the point (10, 255) is in row 0 and
            // its alpha is byte 43.
            const auto alpha = rows[(static_cast<std::size_t>(art->height() - 1 - y) * art->width() + x) * 4 + 3];
            // One pixel at the centre is sampled, and it must be fully opaque; a soft edge of the
            // body does not count.
            EXPECT_EQ(alpha, 255) << "hole at " << hole.cx << "," << hole.cy << " is not on the drawn body";
        }
    }
}

// The body figure's back locator carries the flowers: every place of every
// hole layout, put where a flower on the back puts itself, must land on a
// hole the idle pose marks (holes sit about 20 canvas pixels apart).
TEST(CreatureHolesTest, EveryLayoutPlaceOnTheBodysBackLandsOnAMarkedHole) {
    const auto figure = engine::AnimDataReader::Read(ReadText(fs::path(POMELIN_CONTENT_DIR) / "anim" / "chara_normal.json"));
    ASSERT_TRUE(figure.data) << figure.error;
    ASSERT_GE(figure.data->parts.size(), 2u);
    const auto& body = figure.data->cellMaps.at(0).cells.at(0);  // the idle cell
    const engine::Vector2 back = figure.data->parts[1].position;
    // A cell 128 units wide, for example, gives 2 canvas pixels per unit.
    const double pixelsPerUnit = 256.0 / body.size.x;  // the pose canvas over the cell
    const Marks idle = ReadMarks(ReadText(kCreatures / "idle.svg"));
    ASSERT_FALSE(idle.holes.empty());

    const auto holes = nlohmann::json::parse(ReadText(fs::path(POMELIN_CONTENT_DIR) / "gamedata" / "HolesData.json"));
    int places = 0;
    for (const auto& layout : holes["layouts"]) {
        for (const auto& place : layout["poses"]) {
            const double x = place[0].get<double>();
            const double y = place[1].get<double>();
            // The place's y moves the flower sideways and both values lower it. With back at (0,
            // 60) and 2 pixels per unit, place (1, 1) gives fx 18 and fy 60 - 10 - 5 - 5 = 40. The
            // figure's origin is the bottom middle of the canvas, so that lands at cx 128 + 36 =
            // 164 and cy 256 - 80 = 176.
            const double fx = back.x + 18.0 * y;
            const double fy = back.y - 10.0 * std::abs(y) - 5.0 * std::abs(x) - 5.0;
            const double cx = 128.0 + fx * pixelsPerUnit;
            const double cy = 256.0 - fy * pixelsPerUnit;
            double nearest = 1e9;
            for (const auto& hole : idle.holes) nearest = std::min(nearest, std::hypot(cx - hole.cx, cy - hole.cy));
            EXPECT_LT(nearest, 14.0) << "layout " << layout["index"] << " place (" << x << ", " << y << ") lands at "
                                     << cx << "," << cy;
            ++places;
        }
    }
    // Keeps a table with no places from passing unchecked.
    EXPECT_GT(places, 0);
}

}  // namespace
}  // namespace LocalApplication
