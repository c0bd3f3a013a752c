/*
 * Creates the garden's object tree, connects it to a GardenBackground and triggers the first
 * layout. The order follows from how that class reads the tree: the parallax object must be the
 * first child, because the layers are hung under child 0, and the parts, fields and both parent
 * references must be in place before Prepare, which collects the parts and lays everything out at
 * once.
 */
#include "game/garden/scenery/GardenBackgroundBuilder.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/garden/scenery/SceneryScale.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/StageSceneParts.h"

namespace LocalApplication {
namespace {

// Stage pictures face the camera and take the stage's scale.
void FaceCamera(engine::GameObject* go) {
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    go->transform()->SetLocalScale(engine::Vector3::one() * kScenerySpriteScale);
}

GardenParts* BuildPart(const char* name, int partsType, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    FaceCamera(go);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* part = go->AddComponent<GardenParts>();
    // The type decides where LayOutParts puts the part; no position is set here.
    part->partsType = partsType;
    part->sprite = renderer;
    return part;
}

}  // namespace

GardenBackgroundObjects GardenBackgroundBuilder::Build() {
    GardenBackgroundObjects built;
    engine::GameObject* root = engine::GameObject::Create("BackGround");
    root->SetTag(GardenBackground::kTag);

    engine::GameObject* layers = engine::GameObject::Create("Parallax", root);
    // The parent gets the tilt but not the scale. Each layer sets kScenerySpriteScale on itself,
    // and scaling here as well would apply it twice.
    layers->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));

    built.parts[0] = BuildPart("Fence", GardenPartsOds::PartsGardenFence, root->transform());
    built.parts[1] = BuildPart("Edge", GardenPartsOds::PartsGardenEdge, root->transform());
    built.parts[2] = BuildPart("Space", GardenPartsOds::PartsGardenSpace, root->transform());
    // Done before Prepare, since the layout searches the parts for a favourite space to position.
    CreatureServices::setUpFavoriteSpace(built.parts[2]->gameObject());

    engine::GameObject* fields = engine::GameObject::Create("Fields", root);
    for (std::size_t i = 0; i < built.fields.size(); ++i) {
        // Names count from 1 while the array and setUpField count from 0, so "Field1" is plot 0.
        engine::GameObject* field = engine::GameObject::Create("Field" + std::to_string(i + 1), fields);
        field->SetTag(kFieldTag);
        FaceCamera(field);
        field->AddComponent<engine::SpriteRenderer>()->SetSprite(ResourceManager::GetSprite(kFieldSprite));
        built.fields[i] = field;
        CreatureServices::setUpField(field, static_cast<int>(i));
    }
    engine::GameObject* places = engine::GameObject::Create("Places", root);

    built.background = root->AddComponent<GardenBackground>();
    built.background->fieldsParent = fields->transform();
    built.background->placeParent = places->transform();
    // Must stay last. It also marks the background as prepared, so Start does not repeat the
    // layout.
    built.background->Prepare();
    return built;
}

}  // namespace LocalApplication
