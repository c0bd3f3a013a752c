#pragma once
// A bundle folder of the ten bundles for one test, made of tiny assets, and
// a clean engine with no bundle loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetDelivery.h"
#include "engine/core/PendingWork.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceFile.h"
#include "engine/assets/BundleFiles.h"
#include "game/core/AssetBundleList.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace LocalApplication::testing_support {

inline const std::vector<std::string> kBundleNames = {"charatexture", "gamedata", "goodstexture", "material",
                                                      "navmesh",      "prefab",   "sound",        "spriteatlas",
                                                      "titleseason",  "wrappingtexture"};

class BundleFolderTest : public ::testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        folder_ = tempFolder_.Path();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>(folder_ / "prefs.json"));
        Settings::Unload();
        AssetBundleList::Unload();
        ResourceManager::Unload();
        engine::AssetDelivery::SetFolder(folder_);
        // Every bundle holds one text asset named after it unless a test
        // gives it other contents.
        for (const auto& name : kBundleNames) contents_[name] = {{"marker", "text", {'o', 'k'}}};
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        AssetBundleList::Unload();
        ResourceManager::Unload();
        Settings::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::AssetDelivery::SetFolder({});
    }

    void WriteBundles() {
        for (const auto& [name, entries] : contents_) WriteFile(name, engine::testing::BundleBytes(entries));
    }
    void WriteFile(const std::string& bundle, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(folder_ / (bundle + engine::AssetDelivery::kExtension), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path BundleFile(const std::string& bundle) const {
        return folder_ / (bundle + engine::AssetDelivery::kExtension);
    }

    static void Frame() { engine::PlayerLoop::RunFrame(1.0 / 30.0); }
    // Steps frames until every load has ended, waiting before each frame for
    // the loading workers as a headless run does, so a slow machine needs no
    // more frames than a fast one. False if the loads never end.
    static bool FramesUntilLoaded() {
        for (int i = 0; i < kFramesToTakeOverLoads && AssetBundleList::IsLoading(); ++i) {
            if (!engine::PendingWork::WaitIdle(kWorkerSeconds)) return false;
            Frame();
        }
        return !AssetBundleList::IsLoading();
    }
    // Once the workers are done, the waiting flows take their bundles over
    // within a frame or two.
    static constexpr int kFramesToTakeOverLoads = 10;
    // Generous: a loaded machine under the sanitizers reads the built bundles
    // in seconds.
    static constexpr double kWorkerSeconds = 300.0;

    ::testsupport::TempFolder tempFolder_;
    std::filesystem::path folder_;
    std::map<std::string, std::vector<engine::BundleEntry>> contents_;
};

}  // namespace LocalApplication::testing_support
