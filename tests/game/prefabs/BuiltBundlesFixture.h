#pragma once
// The bundles the build made, loaded as the game loads them, with the
// template factories registered and a fresh preference file.
#include <gtest/gtest.h>

#include "engine/assets/AssetDelivery.h"
#include "game/core/AssetBundleTestFiles.h"
#include "game/prefabs/AssetBundleSetup.h"

namespace LocalApplication::testing_support {

class BuiltBundlesTest : public BundleFolderTest {
protected:
    void SetUp() override {
        BundleFolderTest::SetUp();
        engine::AssetDelivery::SetFolder({});
        AssetBundleSetup::RegisterTemplates();
        AssetBundleList::Init();
        ASSERT_TRUE(FramesUntilLoaded());
    }
};

}  // namespace LocalApplication::testing_support
