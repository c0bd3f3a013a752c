#pragma once
// A clean headless world with the scenes "Garden", "Shop", "Room",
// "Loading" and "Title" registered (each an empty scene), counting switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication::scenetest {

class SceneWorld : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        for (const char* name : {"Garden", "Shop", "Room", "Loading", "Title"}) engine::SceneManager::Register(name, {});
        engine::SceneManager::sceneLoaded().Add([this](const engine::Scene& s) { switches.push_back(s.name); });
    }
    // Starts in a scene, with no switch counted.
    void StartIn(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(1);
        switches.clear();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }

    std::vector<std::string> switches;
};

}  // namespace LocalApplication::scenetest
