#pragma once
// A clean headless world per test, stepped at exactly 1/30 s a frame.
#include <gtest/gtest.h>

#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"

namespace LocalApplication::testing_support {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
};

}  // namespace LocalApplication::testing_support
