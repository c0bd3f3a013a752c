/*
 * Checks the reader that turns JSON text into animation data, from both sides. The shared figure
 * is read once and its names, defaults and frame ranges are compared with the parsed structures.
 * Faulty texts must then give no data and an error that says what is wrong and, for many of them,
 * where. A result thus carries either data with an empty error or an error without data.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimFixture.h"
#include "engine/anim/AnimDataReader.h"

using namespace engine;

namespace {

TEST(AnimDataReaderTest, ReadsMapsPartsAndAnimations) {
    const AnimReadResult r = AnimDataReader::Read(animtest::kFigure);
    ASSERT_TRUE(r.data) << r.error;
    EXPECT_TRUE(r.error.empty());
    const AnimData& d = *r.data;
    ASSERT_EQ(d.cellMaps.size(), 2u);
    EXPECT_EQ(d.cellMaps[1].texture, "extra");
    const AnimCell& blink = d.cellMaps[0].cells[1];
    // The cell's uv is [0.5, 0, 1, 1], given as the minimum corner followed by the maximum.
    EXPECT_FLOAT_EQ(blink.uvMin.x, 0.5f);
    EXPECT_FLOAT_EQ(blink.uvMax.y, 1.0f);
    EXPECT_FLOAT_EQ(blink.pivot.x, 0.0f);
    EXPECT_FLOAT_EQ(d.cellMaps[0].cells[0].pivot.x, 0.5f);  // default pivot: centre

    ASSERT_EQ(d.parts.size(), 4u);
    EXPECT_EQ(d.parts[animtest::kBack].cell, -1);  // a locator
    EXPECT_EQ(d.parts[animtest::kTag].cellMap, 1);
    EXPECT_FLOAT_EQ(d.parts[animtest::kTag].alpha, 0.5f);

    // Names resolve to positions in the list, and an unknown name gives -1 rather than an error.
    EXPECT_EQ(d.FindAnimation("dive"), animtest::kDive);
    EXPECT_EQ(d.FindAnimation("swim"), -1);
    const AnimClip& dive = d.animations[animtest::kDive];
    EXPECT_EQ(dive.firstFrame, 10);
    // Both ends of a frame range count: 10 to 13 is four frames.
    EXPECT_EQ(dive.frameCount(), 4);
    ASSERT_EQ(dive.tracks.size(), 3u);
    // Tracks keep the order of the file, not that of the parts: the body is part 0 but has the
    // last track here. A track must therefore be matched to its part through the part index.
    EXPECT_EQ(dive.tracks[2].part, animtest::kBody);
    ASSERT_EQ(dive.tracks[2].cell.size(), 2u);
    // The key names the cell "blink"; the reader stores its index in the cell map, which is 1.
    EXPECT_EQ(dive.tracks[2].cell[1].value, 1);
    EXPECT_TRUE(dive.tracks[2].cell[0].step);  // cells never blend
    EXPECT_TRUE(dive.tracks[0].position[0].step);
}

TEST(AnimDataReaderTest, BadInputNamesItsFault) {
    const std::string parts = R"("parts": [{"name": "a"}])";
    // Each text is paired with a fragment of the error it must cause. Fragments such as
    // "animations[0].frames" also pin the path to the faulty value, so rewording an error or
    // changing the path format can break a row.
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {"", "not JSON"},
        {R"({"parts": [)", "not JSON"},
        {"[]", "figure: not an object"},
        {"{}", "missing \"parts\""},
        {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "named twice"},
        {R"({"parts": [{"name": ""}]})", "parts[0].name: not a name"},
        {R"({"parts": [{"name": "a", "cellMap": "skin"}]})", "no cell map \"skin\""},
        {R"({"parts": [{"name": "a", "cell": "x"}]})", "no cell maps"},
        {R"({"cellMaps": [{"name": "m", "texture": "t", "cells": []}], "parts": [{"name": "a", "cell": "x"}]})",
         "no cell \"x\""},
        {R"({"cellMaps": [{"name": "m", "texture": "t", "cells": [{"name": "c", "uv": [0, 0, 2, 1], "size": [1, 1]}]}],)" +
             parts + "}",
         "outside 0..1"},
        {R"({"fps": 0, )" + parts + "}", "fps: out of range"},
        {R"({"parts": [{"name": "a", "position": [1]}]})", "not a pair of numbers"},
        {"{" + parts + R"(, "animations": [{"name": "x", "frames": [5, 2]}]})", "animations[0].frames: out of range"},
        {"{" + parts + R"(, "animations": [{"name": "x", "frames": [0, 3], "tracks": [{"part": "b"}]}]})",
         "no part \"b\""},
        {"{" + parts +
             R"(, "animations": [{"name": "x", "frames": [0, 3], "tracks": [{"part": "a", "alpha": [{"f": 4, "v": 1}]}]}]})",
         "alpha[0].f: out of range"},
        {"{" + parts +
             R"(, "animations": [{"name": "x", "frames": [0, 3], "tracks": [{"part": "a", "alpha": [{"f": 2, "v": 1}, {"f": 2, "v": 0}]}]}]})",
         "frames must rise"},
        {"{" + parts +
             R"(, "animations": [{"name": "x", "frames": [0, 3], "tracks": [{"part": "a", "rotation": [{"f": 1, "v": "up"}]}]}]})",
         "rotation[0].v: not a number"},
        {"{" + parts + R"(, "animations": [{"name": "x", "frames": [0, 1e12]}]})", "not a whole number"},
        {std::string(20, '[') + std::string(20, ']'), "nested too deeply"},
        {std::string(AnimDataReader::kMaxBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        // Cuts the text shown on failure, since the last row is one byte longer than the reader
        // accepts.
        SCOPED_TRACE(c.text.substr(0, 120));
        const AnimReadResult r = AnimDataReader::Read(c.text);
        EXPECT_FALSE(r.data);
        EXPECT_NE(r.error.find(c.fault), std::string::npos) << r.error;
    }
}

TEST(AnimDataReaderTest, ListsBeyondTheirLimitsAreRefused) {
    std::string maps;
    // The <= builds one map more than allowed: with a limit of 16, i runs from 0 to 16 and gives
    // 17. The number in each name keeps them distinct, so that the duplicate name check cannot be
    // what refuses the list.
    for (std::size_t i = 0; i <= AnimDataReader::kMaxCellMaps; ++i) {
        maps += std::string(i ? "," : "") + R"({"name": "m)" + std::to_string(i) + R"(", "texture": "t", "cells": []})";
    }
    const AnimReadResult r = AnimDataReader::Read(R"({"cellMaps": [)" + maps + R"(], "parts": []})");
    EXPECT_FALSE(r.data);
    EXPECT_NE(r.error.find("more than 16"), std::string::npos) << r.error;
}

}  // namespace
