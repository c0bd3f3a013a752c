#pragma once
// A clean headless world for each test: every object, scene, frame listener
// and waiting flow of an earlier test is gone before it starts and after it
// ends (World::Reset also resets the flow scheduler), and frames step exactly
// 1/30 s, as in a headless run.
#include <gtest/gtest.h>

#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"

namespace testsupport {

// The fixture base. A fixture that sets up more calls HeadlessWorld::SetUp()
// before its own work and HeadlessWorld::TearDown() before undoing it, so
// the objects of the world end (and stores write their files) while what
// they use is still in place.
class HeadlessWorld : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 30.0;

    static void Frames(int count = 1, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(seconds);
    }

protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

// For tests and helpers that cannot derive from HeadlessWorld: the world is
// reset when the guard is made and again when it goes. They step frames with
// HeadlessWorld::Frames.
class HeadlessWorldGuard {
public:
    HeadlessWorldGuard() { engine::World::Reset(); }
    ~HeadlessWorldGuard() { engine::World::Reset(); }
    HeadlessWorldGuard(const HeadlessWorldGuard&) = delete;
    HeadlessWorldGuard& operator=(const HeadlessWorldGuard&) = delete;
};

}  // namespace testsupport
