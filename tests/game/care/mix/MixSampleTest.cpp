// A sample's pattern draw: never the saved look or a sibling's, and a bounded
// number of tries when the table leaves no other choice.
#include <gtest/gtest.h>

#include "MixSceneWorld.h"
#include "engine/device/Log.h"
#include "game/data/master/MasterTablesFixture.h"

namespace LocalApplication::mixtest {
namespace {

using nlohmann::json;

// A minimal table row. The group is the same for all rows, so the tests vary only the id and the
// weight.
json Row(int id, int weight) { return {{"id", id}, {"group", -1}, {"weight", weight}}; }

class MixSampleTest : public MixSceneWorld {
protected:
    // The served tables, the environment hooks and the log switch are global, so they are put back
    // here before the base class cleans up.
    void TearDown() override {
        MasterAssetSource::ResetAssetSource();
        MasterEnvironment::Reset();
        engine::Log::SetEnabled(false);
        MixSceneWorld::TearDown();
    }

    // Samples added under the same parent are each other's siblings. A null parent gives a sample
    // with none.
    static MixSample* AddSample(engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Sample", parent);
        return go->AddComponent<MixSample>();
    }
};

TEST_F(MixSampleTest, ADrawAvoidsTheSavedLookEverySiblingAndItsOwnLastLook) {
    // Four looks in all: the saved one, a sibling's, and two the sample
    // takes in turns.
    Testing::ServeTables({{"mixParts", json::array({Row(0, 1), Row(1, 1), Row(2, 1), Row(3, 1), Row(100, 1),
                                                    Row(200, 1), Row(300, 1), Row(400, 1)})}});
    const int saved = MixPartsOds::PatternId({0, 0, 0, 0, 0});
    Save().ChangeMixPattern(saved, false);
    engine::GameObject* holder = engine::GameObject::Create("Samples");
    MixSample* a = AddSample(holder->transform());
    MixSample* b = AddSample(holder->transform());
    // Set by hand and never drawn. With 0 saved and 1 taken here, only first parts 2 and 3 are
    // left for the other sample, so its draws have to alternate between them.
    b->MixId = MixPartsOds::PatternId({1, 0, 0, 0, 0});
    // No look has this id, so the first round passes the check against the last look.
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        a->GenerateId();
        EXPECT_NE(a->MixId, saved);
        EXPECT_NE(a->MixId, b->MixId);
        EXPECT_NE(a->MixId, last);
        ASSERT_EQ(a->partsList.size(), 5u);
        // The other four types have a single part, number 0, so the first part alone must give
        // back the whole id. This ties the parts list to MixId.
        EXPECT_EQ(MixPartsOds::PatternId({a->Item(0)->PartsId(), 0, 0, 0, 0}), a->MixId);
        last = a->MixId;
    }
}

TEST_F(MixSampleTest, ADrawWithNothingNewLeftStopsAfterAThousandTriesAndKeepsTheLast) {
    Testing::ServeTables(
        {{"mixParts", json::array({Row(0, 1), Row(100, 1), Row(200, 1), Row(300, 1), Row(400, 1)})}});
    // One row per type allows exactly one look, and saving it rules that look out as well.
    const int only = MixPartsOds::PatternId({0, 0, 0, 0, 0});
    Save().ChangeMixPattern(only, false);
    MixSample* sample = AddSample(nullptr);
    engine::Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    // Without a limit on the tries this call would never return.
    sample->GenerateId();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sample->MixId, only);
    // Part number 0 of type 4 is row 400: the served ids run as type times 100 plus part number.
    EXPECT_EQ(sample->Item(4), MixPartsOds::GetData(400));
    EXPECT_NE(log.find("1000"), std::string::npos) << log;
}

}  // namespace
}  // namespace LocalApplication::mixtest
