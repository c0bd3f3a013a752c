#pragma once
// A clean headless world with the scenes "Garden", "Shop", "Room",
// "Loading" and "Title" registered (each an empty scene), counting switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace LocalApplication::scenetest {

class SceneWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        for (const char* name : {"Garden", "Shop", "Room", "Loading", "Title"}) engine::SceneManager::Register(name, {});
        engine::SceneManager::sceneLoaded().Add([this](const engine::Scene& s) { switches.push_back(s.name); });
    }
    void TearDown() override { engine::World::Reset(); }

    // Starts in a scene, with no switch counted.
    void StartIn(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(1);
        switches.clear();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }

    std::vector<std::string> switches;
};

}  // namespace LocalApplication::scenetest
