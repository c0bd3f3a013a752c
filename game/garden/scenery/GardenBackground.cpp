/*
 * Arranges the whole garden from one layout asset. Prepare, ChangeStyle() and ExpandGarden all end
 * in ChangeStyle(bool), which fetches the layout through backgroundItem and passes it to the
 * LayOut methods in turn. Their order matters: LayOutGround sets the bounds and returns the width
 * that LayOutParts works from, and visitors are reseated last, once the places have moved. The
 * layout and its id are static and so shared by every instance; a caller that wants a different
 * layout has to drop them first, or the cached one is laid out again.
 */
#include "game/garden/scenery/GardenBackground.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AssetBundleList.h"
#include "game/core/CameraUtil.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilLog.h"
#include "game/core/UtilScene.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/scenery/IGuestSeat.h"
#include "game/garden/scenery/Parallax.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/garden/scenery/SceneryScale.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/StageSorting.h"

namespace LocalApplication {
namespace {

constexpr const char* kCharacterTag = "Character";

// Null covers two failures: an asset that is not there, which is silent here, and one that cannot
// be parsed, which is logged with the reader's error. The caller decides on a fallback.
std::shared_ptr<const BackgroundItem> LoadLayout(const std::string& name) {
    auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::NavMesh, name);
    if (!asset) return nullptr;
    std::string error;
    auto item = BackgroundItem::Read(asset->bytes(), error);
    if (!item) {
        Util::p(LogType::Error, "garden layout " + name + ": " + error);
        return nullptr;
    }
    return std::make_shared<const BackgroundItem>(std::move(*item));
}

bool IsExpanded() {
    SaveDataManager* save = SaveDataManager::Instance();
    // Without a save manager the garden counts as not expanded.
    return save && save->IsProgressFlag(GardenBackground::ExpandedFlag);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// A layout is cached only when it loads, so after a failure each call tries again. The id is
// checked for a row first and for an asset second. In an expanded garden, id 7 with a row but no
// asset tries 7, then 0, and records 0. Before the expansion there is no second attempt.
std::shared_ptr<const BackgroundItem> GardenBackground::backgroundItem() {
    if (item_) return item_;
    const bool expanded = IsExpanded();
    int id = backgroundId();
    if (!SceneryChoices::GardenRow(id)) {
        Util::p(LogType::Error, "garden background " + std::to_string(id) + " has no row: background 0 is laid out");
        id = 0;
    }
    auto item = LoadLayout(BackgroundItem::AssetName(expanded, id));
    if (!item && expanded && id != 0) {
        Util::p(LogType::Error, "garden background " + std::to_string(id) + " has no layout: background 0 is laid out");
        id = 0;
        item = LoadLayout(BackgroundItem::AssetName(expanded, id));
    }
    if (!item) return nullptr;
    item_ = std::move(item);
    // Set together with item_, so the recorded id always belongs to the cached layout.
    itemBackgroundId_ = id;
    return item_;
}

int GardenBackground::backgroundId() { return SceneryChoices::StoredBackgroundId(); }

// The call to backgroundItem comes first because it may load the layout and set the id; the field
// read on its own could still hold 0 from before the load.
int GardenBackground::layoutBackgroundId() { return backgroundItem() ? itemBackgroundId_ : 0; }

void GardenBackground::RemoveBackgroundItem() {
    item_.reset();
    itemBackgroundId_ = 0;
}

LocalApplication::Season GardenBackground::Season() const {
    return season_ == LocalApplication::Season::AllYear ? LocalApplication::Season::GetRealSeason() : season_;
}

void GardenBackground::Start() {
    // The scene builder calls Prepare itself, and the flag keeps Start from laying the garden out
    // a second time.
    if (!prepared_) Prepare();
}

void GardenBackground::Prepare() {
    prepared_ = true;
    // Clearing first lets Prepare run again without listing a part twice.
    partsList_.clear();
    for (GardenParts* part : gameObject()->GetComponentsInChildren<GardenParts>()) partsList_.emplace_back(part);
    ChangeStyle(false);
}

void GardenBackground::ChangeStyle() {
    // Without this, backgroundItem would return the cached layout and the old background would be
    // laid out again.
    RemoveBackgroundItem();
    ChangeStyle(false);
}

void GardenBackground::ExpandGarden() {
    RemoveBackgroundItem();
    ChangeStyle(true);
}

void GardenBackground::ChangeStyle(bool isExpanding) {
    // The local shared pointer keeps the layout alive to the end of this method, even if a step
    // drops the cached one.
    const auto item = backgroundItem();
    // Uses the id that was really laid out, not the saved one, so a garden that fell back to
    // background 0 also takes that row's season. The season is set before the parts restyle
    // themselves further down.
    const BackgroundOds* row = SceneryChoices::GardenRow(layoutBackgroundId());
    season_ = row ? row->Season() : LocalApplication::Season::AllYear;
    if (!item) {
        Util::p(LogType::Error, "the garden has no layout to show");
        return;
    }
    ChangeNavMesh(&item->NavMesh());
    LayOutFields(*item);
    LayOutLayers(*item);
    const float width = LayOutGround(*item);
    LayOutParts(*item, width);
    LayOutPlaces(*item, isExpanding);
    ReseatVisitors(isExpanding);
}

void GardenBackground::LayOutFields(const BackgroundItem& item) {
    engine::Transform* fields = fieldsParent.get();
    if (!fields) return;
    // The parent moves first: the offsets are local to it, and each field's sorting order is taken
    // from the world z that results.
    fields->SetPosition(item.FieldsPos());
    const auto& offsets = item.FieldOffsets();
    // Stops at the shorter of the two lists. With four plots and two offsets, the first two move
    // and the others stay where they were.
    for (int i = 0; i < fields->childCount() && i < static_cast<int>(offsets.size()); ++i) {
        engine::Transform* field = fields->GetChild(i);
        field->SetLocalPosition(offsets[static_cast<std::size_t>(i)]);
        if (auto* renderer = field->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSortingOrder(StageSorting::OrderAt(field->position().z));
        }
    }
}

void GardenBackground::LayOutLayers(const BackgroundItem& item) {
    // Relies on the layers' parent being the first child of this object.
    engine::Transform* parent = transform()->GetChild(0);
    if (!parent) return;
    // The layers hang from the fence line, so the ground's picture starts
    // where the garden ends, whichever layout is shown.
    parent->SetPosition({0.0f, 0.0f, item.FencePos().z});
    // The layers show the calendar's season, whatever the background's is.
    const std::string season = Lower(LocalApplication::Season::GetRealSeason().ToEnglish());
    const auto& layers = item.ParallaxList();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Layer objects are reused between layouts. Going from three layers to five reuses three
        // and makes two; going back to three hides the last two in the loop at the end. An entry
        // whose object was destroyed reads as null and is refilled in its own slot, so index and
        // layer stay matched.
        engine::GameObject* go = i < backgroundObjects_.size() ? backgroundObjects_[i].get() : nullptr;
        if (go) {
            go->SetActive(true);
        } else {
            go = engine::GameObject::Create("Layer" + std::to_string(i), parent);
            go->transform()->SetLocalScale(engine::Vector3::one() * kScenerySpriteScale);
            go->AddComponent<engine::SpriteRenderer>();
            go->AddComponent<Parallax>();
            if (i < backgroundObjects_.size()) {
                backgroundObjects_[i] = go;
            } else {
                backgroundObjects_.emplace_back(go);
            }
        }
        const ParallaxData& data = layers[i];
        auto* renderer = go->GetComponent<engine::SpriteRenderer>();
        renderer->SetSprite(ResourceManager::GetSprite(item.BackAtlas(), season + data.SpriteId()));
        renderer->SetSortingOrder(data.Order());
        auto* parallax = go->GetComponent<Parallax>();
        parallax->speed = data.Speed();
        parallax->SetPosition(data.DefaultPosition());
    }
    for (std::size_t i = layers.size(); i < backgroundObjects_.size(); ++i) {
        if (engine::GameObject* extra = backgroundObjects_[i].get()) extra->SetActive(false);
    }
}

float GardenBackground::LayOutGround(const BackgroundItem& item) {
    groundBounds = item.CameraBounds();
    const float width = groundBounds.size().x;
    auto* controller = CameraUtil::GetCameraComponent<CameraController>();
    if (!controller) return width;
    controller->SetGroundWidth(width);
    // Returns the width the controller reports after being set, which may differ from the one
    // requested, so that the parts line up with what the camera uses. Without a controller the
    // layout's own width is used.
    return controller->groundWidth();
}

void GardenBackground::LayOutParts(const BackgroundItem& item, float groundWidth) {
    const float zmin = groundBounds.min().z;
    for (const auto& ref : partsList_) {
        GardenParts* part = ref.get();
        if (!part) continue;
        switch (part->PartsType()) {
            // The space is centred on the ground's width at its lowest z: a width of 20 puts it at
            // x = 10.
            case GardenPartsOds::PartsGardenSpace: part->SetPosition({groundWidth / 2.0f, 0.0f, zmin}); break;
            case GardenPartsOds::PartsGardenEdge: part->SetPosition(item.EdgePos()); break;
            case GardenPartsOds::PartsGardenFence: part->SetPosition(item.FencePos()); break;
            // Here continue moves on to the next part, so a part of another type is neither sorted
            // nor restyled.
            default: continue;
        }
        // Has to follow the positioning above, because the order is computed from the part's new
        // z.
        if (part->sprite) part->sprite->SetSortingOrder(StageSorting::OrderAt(part->transform()->position().z));
        part->ChangeStyle();
    }
    for (const auto& ref : partsList_) {
        if (!ref) continue;
        if (auto* space = ref->gameObject()->GetComponent<IFavoriteSpace>()) {
            space->SetSpacePosition(item.FavoriteSpacePosition(groundWidth));
            // Only the first part found to carry a favourite space is positioned.
            break;
        }
    }
}

void GardenBackground::LayOutPlaces(const BackgroundItem& item, bool isExpanding) {
    engine::Transform* parent = placeParent.get();
    if (!parent) return;
    // The argument asks for inactive places as well; those hidden by an earlier, smaller layout
    // must be found here to be used again.
    std::vector<GoodsPlace*> places = parent->gameObject()->GetComponentsInChildren<GoodsPlace>(true);
    const auto& rows = item.PlaceDataList();
    std::size_t laidOut = 0;
    for (; laidOut < rows.size(); ++laidOut) {
        // Places are matched to rows by index. With six places and eight rows, two more are made;
        // with four rows, the fifth and sixth are emptied and hidden below.
        GoodsPlace* place = laidOut < places.size() ? places[laidOut] : nullptr;
        if (place) {
            if (!place->isActiveAndEnabled()) {
                place->gameObject()->SetActive(true);
                place->SetEnabled(true);
            }
        } else {
            engine::GameObject* made = Util::Instantiate(PrefabId::GoodsPlace, parent);
            place = made ? made->GetComponent<GoodsPlace>() : nullptr;
            // Without the template no more places can be made.
            if (!place) break;
            places.push_back(place);
        }
        place->ChangePlaceData(rows[laidOut]);
    }
    // Goods are set in a second pass, so every place in use already has its new data when the
    // first goods are placed.
    for (std::size_t i = 0; i < laidOut; ++i) places[i]->SetGoods(isExpanding);
    // Starts at the number of rows, not at laidOut. If making a place failed, there are fewer
    // places than rows and this loop does nothing.
    for (std::size_t i = rows.size(); i < places.size(); ++i) {
        places[i]->DestroyGoods(false);
        places[i]->gameObject()->SetActive(false);
    }
}

void GardenBackground::ReseatVisitors(bool isExpanding) {
    // The hook is optional and is tested before the call.
    if (MenuServices::organizeAdTicketPosition) MenuServices::organizeAdTicketPosition();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(IGuestSeat::kTag)) {
        // Objects are found by tag alone, so one without the expected component is skipped. Guests
        // are reseated the same way in both cases, while characters are also told whether this is
        // the expansion.
        if (auto* guest = go->GetComponent<IGuestSeat>()) guest->OrganizePosition();
    }
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kCharacterTag)) {
        if (auto* chara = go->GetComponent<INormalChara>()) chara->OrganizePosition(isExpanding);
    }
}

}  // namespace LocalApplication
