// The "XmlAnime" template from the built bundles: it plays the sample asset
// with its texture and a touch box.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/anim/XmlAnime.h"
#include "game/creatures/anim/XmlAnimePrefab.h"
#include "game/prefabs/BuiltBundlesFixture.h"

namespace LocalApplication {
namespace {

class XmlAnimeTemplateTest : public testing_support::BuiltBundlesTest {
protected:
    // Base set-up runs first and the prefab is registered on top of it, so the registration is in
    // place before the test asks for the template by id.
    void SetUp() override {
        BuiltBundlesTest::SetUp();
        XmlAnimePrefab::Register();
    }
};

TEST_F(XmlAnimeTemplateTest, TheTemplatePlaysTheSampleAsset) {
    const auto prefab = ResourceManager::GetPrefab(PrefabId::XmlAnime);
    ASSERT_TRUE(prefab);
    engine::GameObject* object = engine::Object::Instantiate(prefab);
    ASSERT_NE(object, nullptr);
    auto* anime = object->GetComponent<XmlAnime>();
    ASSERT_NE(anime, nullptr);
    // ASSERT stops the test at a null here, because the lines below go on to index the textures
    // and read the mesh.
    ASSERT_NE(anime->AnimeData(), nullptr) << "the sample asset is in the bundle and reads";
    ASSERT_FALSE(anime->textures.empty());
    EXPECT_NE(anime->textures[0], nullptr) << "its texture is in the bundle";
    // Helper, mesh and collider are read only after a few frames, which give the component time to
    // build them.
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_NE(anime->helper(), nullptr);
    EXPECT_FALSE(anime->mesh()->vertices().empty());
    // Compares pointers: texture slot 0 of the renderer must hold the very object listed in
    // textures[0].
    EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->GetTexture(0), anime->textures[0]);
    ASSERT_NE(anime->collider, nullptr);
    EXPECT_TRUE(anime->collider->enabled());
    EXPECT_GT(anime->collider->size().x, 0.0f);
}

}  // namespace
}  // namespace LocalApplication
