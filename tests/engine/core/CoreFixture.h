/*
 * Gives the core tests a fresh world and a component that records its hooks as text. Probes write
 * to one shared log, so a test sees the order of calls across objects, and TakeLog hands over what
 * has gathered since the last call.
 */
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "support/HeadlessWorld.h"

namespace coretest {

// Writes "label.Hook" for each hook the engine calls.
class Probe : public engine::Behaviour {
public:
    // Static, so entries outlive the probe that wrote them and OnDestroy can still be checked
    // after it is gone.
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

// The swap leaves the log empty, so the next check sees only later hooks.
inline std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    out.swap(Probe::log);
    return out;
}

// A clean world and an empty hook log per test.
class CoreTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // Cleared after the base set-up, so nothing logged before this point reaches the test.
        Probe::log.clear();
    }
};

}  // namespace coretest
