/*
 * Turns the save's record of a place into a goods object, and a placement into a record. The
 * CanLocation overloads only ask, the AdaptGoods overloads check for room and shift the touch box,
 * and the Location overloads write the save and then move or create the goods. All of them rest on
 * placingGoods, which also finds a neighbour's larger goods reaching over this place.
 * ChangePlaceData has to come first, since the partner indices, the kind and the planter rule are
 * read from the row it stores.
 */
#include "game/garden/goods/GoodsPlace.h"

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "game/core/UtilScene.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/IPlanter.h"

namespace LocalApplication {
namespace {

// Any type other than Default counts as a planter; a null row does not.
bool IsPlanter(const IGoodsOds* row) { return row && row->Type() != GoodsType::Default; }

}  // namespace

void GoodsPlace::Awake() {
    if (!collider) collider = GetComponent<engine::BoxCollider>();
    TakeTemplateCenter();
}

void GoodsPlace::Start() { TakeTemplateCenter(); }

void GoodsPlace::TakeTemplateCenter() {
    // Read once, before any shift: MoveCollider adds its offset to this centre, so reading it
    // again later would pile the offsets up.
    if (centerTaken_ || !collider) return;
    center_ = collider->center();
    centerTaken_ = true;
}

void GoodsPlace::ChangePlaceData(const GoodsPlaceData& data) {
    transform()->SetPosition(data.position);
    placeData_ = data;
}

void GoodsPlace::SetGoods(bool isExpandGarden) {
    DestroyGoods(isExpandGarden);
    SaveDataManager* save = SaveDataManager::Instance();
    // Without a save the id is -1, and the place stays empty.
    const int goodsId = save ? save->GetPlaceGoods(placeId()) : -1;
    if (goodsId >= 0) Instantiate(GoodsLists::GetGoodsData(goodsId));
}

void GoodsPlace::DestroyGoods(bool isExpandGarden) {
    IGoods* made = goods();
    engine::GameObject* object = made ? made->gameObject() : nullptr;
    if (object && !object->IsBeingDestroyed()) {
        // During the expansion planters keep their plots and creatures.
        if (!isExpandGarden) {
            if (auto* planter = made->GetComponent<IPlanter>()) planter->RemovePlanter();
        }
        engine::Object::Destroy(object);
    }
    child_ = nullptr;
}

engine::Vector3 GoodsPlace::position() const { return transform()->position(); }

// The save's records are keyed by this index, so reordering the children would hand a place
// another one's goods.
int GoodsPlace::placeId() const { return transform()->GetSiblingIndex(); }

IGoods* GoodsPlace::goods() const {
    IGoods* g = child_.get();
    // The cached goods counts only while it reports this place as its own. After a move the ids
    // differ, and the old place forgets it here, which is why child_ is mutable in a const method.
    if (g && g->placeId() == placeId()) return g;
    child_ = nullptr;
    return nullptr;
}

GoodsPlace* GoodsPlace::PlaceAt(int id) const {
    engine::Transform* parent = transform()->parent();
    if (!parent || id < 0 || id >= parent->childCount()) return nullptr;
    return parent->GetChild(id)->gameObject()->GetComponent<GoodsPlace>();
}

IGoods* GoodsPlace::placingGoods() const {
    if (IGoods* own = goods()) return own;
    engine::Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    const int id = placeId();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* other = parent->GetChild(i)->gameObject()->GetComponent<GoodsPlace>();
        if (!other || other == this || !other->isActiveAndEnabled()) continue;
        // IsOccupationPlace looks only at the other place's own goods, not at what covers it, so
        // the search cannot run in circles.
        if (other->IsOccupationPlace(id)) return other->goods();
    }
    return nullptr;
}

bool GoodsPlace::IsOccupationPlace(int id) const {
    IGoods* g = goods();
    if (!g || !g->goodsData()) return false;
    const GoodsSize size = g->goodsData()->Size();
    // A wide goods on place 3 whose rightIndex is 4 makes this true for 4, and a tall one does so
    // for underIndex.
    return (size.IsWide() && id == placeData_.rightIndex) || (size.IsTall() && id == placeData_.underIndex);
}

engine::Vector3 GoodsPlace::PartnerOffset(GoodsSize size) const {
    // A goods both wide and tall takes the place under it.
    int partner = -1;
    if (size.IsTall() && placeData_.underIndex >= 0) {
        partner = placeData_.underIndex;
    } else if (size.IsWide() && placeData_.rightIndex >= 0) {
        partner = placeData_.rightIndex;
    }
    // A small goods, or one without a partner, leaves -1 here; PlaceAt then returns null and the
    // offset is zero.
    const GoodsPlace* other = PlaceAt(partner);
    if (!other) return {};
    // Half way to the partner: with places at x = 0 and x = 2 the goods stands at x = 1, centred
    // over both.
    return (other->position() - position()) * 0.5f;
}

engine::Vector3 GoodsPlace::GetPosition(GoodsSize size) const { return position() + PartnerOffset(size); }

bool GoodsPlace::PartnerFits(int index, const IGoods* goods) const {
    const GoodsPlace* partner = PlaceAt(index);
    if (!partner) return false;
    const IGoods* covering = partner->placingGoods();
    // A partner covered by the same goods counts as free, so a wide goods on places 3 and 4 can
    // shift to 2 and 3.
    return covering == nullptr || (goods != nullptr && covering == goods);
}

bool GoodsPlace::SizeFits(GoodsSize size, const IGoods* goods) const {
    if (size.IsWide() && !PartnerFits(placeData_.rightIndex, goods)) return false;
    if (size.IsTall() && !PartnerFits(placeData_.underIndex, goods)) return false;
    return true;
}

void GoodsPlace::MoveCollider(GoodsSize size) {
    if (collider) collider->SetCenter(center_ + PartnerOffset(size));
}

// Checks room only, not the kind of place or the planter rule, and leaves the touch box where it
// was when the answer is no.
bool GoodsPlace::AdaptGoods(IGoods* goods) {
    if (!goods || !goods->goodsData()) return false;
    const IGoods* covering = placingGoods();
    if (covering && covering != goods) return false;
    const GoodsSize size = goods->goodsData()->Size();
    if (!SizeFits(size, goods)) return false;
    MoveCollider(size);
    return true;
}

bool GoodsPlace::AdaptGoods(const IGoodsOds* row) {
    if (!row || placingGoods()) return false;
    if (!SizeFits(row->Size(), nullptr)) return false;
    MoveCollider(row->Size());
    return true;
}

bool GoodsPlace::CanLocation(const IGoodsOds* row, const IGoods* goods) const {
    if (!row) return false;
    // Asked before the shortcut below, so it also holds for a planter already covering this place.
    if (IsPlanter(row) && !placeData_.canPlacePlanter) return false;
    const IGoods* covering = placingGoods();
    if (goods && covering == goods) return true;
    if (covering) return false;
    return placeData_.placeType.CanLocation(row->Location()) && SizeFits(row->Size(), goods);
}

bool GoodsPlace::CanLocation(IGoods* goods) const {
    return goods && CanLocation(goods->goodsData(), goods);
}

bool GoodsPlace::CanLocation(const IGoodsOds* row) const { return CanLocation(row, nullptr); }

bool GoodsPlace::Location(IGoods* goods) {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save || !CanLocation(goods)) return false;
    // The old record goes first, while the goods still reports its old place id; after ChangePlace
    // that id could no longer be used to find it.
    save->RemovePlaceGoods(goods->placeId(), true);
    save->SetPlaceGoods(placeId(), goods->goodsData(), true);
    child_ = goods;
    goods->ChangePlace(this, placeData_.placeType);
    return true;
}

bool GoodsPlace::Location(const IGoodsOds* row) {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save || !CanLocation(row)) return false;
    save->SetPlaceGoods(placeId(), row, true);
    Instantiate(row);
    return true;
}

std::string GoodsPlace::TemplateName(const IGoodsOds* row) {
    // Told by the row's class before its type is looked at, so an event row gets "EventGoods"
    // whatever Type() says.
    if (dynamic_cast<const EventGoodsOds*>(row)) return "EventGoods";
    if (IsPlanter(row)) return "Planter";
    return "Goods";
}

void GoodsPlace::Instantiate(const IGoodsOds* row) {
    if (!row) return;
    engine::GameObject* go = Util::Instantiate(TemplateName(row), GetPosition(row->Size()),
                                               engine::Quaternion::identity(), nullptr);
    if (!go) return;
    IGoods* made = go->GetComponent<IGoods>();
    if (!made) return;
    // Cached before SetPlace, but goods() returns it only once its place id matches this place.
    child_ = made;
    made->SetPlace(this, row, placeData_.placeType);
}

}  // namespace LocalApplication
