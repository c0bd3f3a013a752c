#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"

namespace coretest {

constexpr double kFrame = 1.0 / 30.0;

// Writes "label.Hook" for each hook the engine calls.
class Probe : public engine::Behaviour {
public:
    static inline std::vector<std::string> log;
    explicit Probe(std::string l = "p") : label(std::move(l)) {}
    std::string label;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnTransformParentChanged() override { Note("ParentChanged"); }
    void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }
    void Note(const char* hook) { log.push_back(label + "." + hook); }
};

inline std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    out.swap(Probe::log);
    return out;
}

// Every test starts and ends with a clean world.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        Probe::log.clear();
    }
    void TearDown() override { engine::World::Reset(); }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::RunFrame(kFrame);
    }
};

}  // namespace coretest
