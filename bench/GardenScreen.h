#pragma once
// The expanded garden open on the software screen, as the garden benchmarks
// time it: headless at 450 x 800, a data folder and preferences of the run's
// own, on the day the end-to-end runs play. The save is an expanded garden
// past every lesson, the day's dialogs done, so the garden opens straight
// into its everyday state; the services are the app's own (GameServices).
// A benchmark may add to the save before the garden opens.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "SoftwareScreen.h"
#include "app/GameServices.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/core/PendingWork.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceFile.h"
#include "game/core/AssetBundleList.h"
#include "game/core/TimeUtil.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/master/CompensatingOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/prefabs/AssetBundleSetup.h"

namespace bench {

class GardenScreen {
public:
    static constexpr double kFrame = 1.0 / 30.0;
    // Start-up's dialogs, fades and first layout have settled by then.
    static constexpr int kSettleFrames = 90;
    // The ticket that marks the opening lesson as done.
    static constexpr int kTutorialItem = 30;

    using Furnish = std::function<void(LocalApplication::SaveDataManager&)>;

    explicit GardenScreen(const Furnish& furnish = {}) {
        using namespace LocalApplication;
        folder_ = std::filesystem::temp_directory_path() / ("pomelin-bench-garden-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Paths::SetPersistentDataPath(folder_);
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>(folder_ / "prefs.json"));
        engine::DeviceClock::SetSource(std::make_shared<engine::ManualClock>(
            engine::DateTime(2023, 12, 21, 3, 0, 0, engine::DateTimeKind::Utc)));
        GameServices::Install();
        engine::AssetDelivery::SetFolder({});
        AssetBundleSetup::RegisterTemplates();
        LoadBundles();
        TimeUtil::SetStartTime(engine::DeviceClock::UtcNow());
        PrepareExpandedGarden(furnish);
        engine::SceneManager::LoadScene(StagioScene::Garden);
        RunFrames(kSettleFrames);
    }
    ~GardenScreen() {
        engine::World::Reset();
        LocalApplication::AssetBundleList::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GardenScreen(const GardenScreen&) = delete;
    GardenScreen& operator=(const GardenScreen&) = delete;

    // Frames with every pending background job done after each, as the
    // settling needs.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::PlayerLoop::RunFrame(kFrame);
            engine::PendingWork::WaitIdle(30.0);
        }
    }

    static std::size_t PlaceCount() {
        return engine::Object::FindObjectsOfType<LocalApplication::GoodsPlace>().size();
    }

private:
    // Expanded, every lesson seen, the day's checks and gifts done.
    static void PrepareExpandedGarden(const Furnish& furnish) {
        using namespace LocalApplication;
        SaveDataManager& save = *SaveDataManager::Instance();
        for (int flag : {SaveDataManager::ProgressId::ExpandGarden, SaveDataManager::ProgressId::RoomTutorial,
                         SaveDataManager::ProgressId::TermsAgree})
            save.SetProgressFlag(flag, true, false);
        save.AddItem(kTutorialItem, 1, false);
        for (const CompensatingOds* row : CompensatingOds::GetEnableCompensating())
            save.SetRecievedCompensation(row->Id(), false);
        save.SetCheckedWither(false);
        if (furnish) furnish(save);
        save.Save();
    }

    SoftwareScreen screen_;  // first made, last gone
    std::filesystem::path folder_;
};

}  // namespace bench
