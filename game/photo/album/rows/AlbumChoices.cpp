/*
 * Turns saved albums and labels into choice objects that rows can show without knowing where the
 * data is kept. Creature and free albums look up their data by id, while a label choice holds the
 * label record itself. The list builders wrap these in new objects, apart from the shared free
 * album, so choices have to be compared through SameChoice and not by pointer. When a manager does
 * not exist, lookups fall back to a default and lists come out shorter.
 */
#include "game/photo/album/rows/AlbumChoices.h"

#include <algorithm>

#include "game/core/GameConst.h"
#include "game/core/Localizable.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/core/ResourceManager.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/AlbumManager.h"

namespace LocalApplication {

namespace {

constexpr const char* kFreeIcon = "icon_free";
constexpr const char* kMixIconAtlas = "MixIcon";

}  // namespace

CharaAlbumSelector::CharaAlbumSelector(int albumId) : albumId_(albumId) {}

std::shared_ptr<ILocalizable> CharaAlbumSelector::LocalizableName() const {
    SaveDataManager* store = SaveDataManager::Instance();
    return store ? store->GetCharaName(albumId_) : Localizable::SetLocalize(std::string_view());
}

int CharaAlbumSelector::albumCapacity() const {
    SaveDataManager* store = SaveDataManager::Instance();
    return store ? store->GetAlbumCapacity(albumId_) : 0;
}

// A flag marks the names as loaded, not a filled vector, so a pattern without usable parts is not
// searched again. The returned reference lives no longer than this selector.
const std::vector<std::string>& CharaAlbumSelector::Icons() const {
    if (iconsLoaded_) return icons_;
    iconsLoaded_ = true;
    if (albumId_ == GameConst::FreeAlbumId) {
        icons_ = {kFreeIcon};
    } else if (albumId_ == HedgehogOds::MixCharaId) {
        // Parts the table lacks have no icon and are left out.
        for (const MixPartsOds* part : MixPartsOds::GetPatterns()) {
            if (part) icons_.push_back(part->Name());
        }
    } else {
        icons_ = {HedgehogOds::IconSpriteName(albumId_)};
    }
    return icons_;
}

// Only the names are kept; sprites are fetched again on each call. A sprite that is not found
// keeps its place as null, so index i here matches Icons()[i].
std::vector<std::shared_ptr<engine::Sprite>> CharaAlbumSelector::IconSprites() const {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const std::string& name : Icons()) {
        sprites.push_back(albumId_ == HedgehogOds::MixCharaId ? ResourceManager::GetSprite(kMixIconAtlas, name)
                                                              : ResourceManager::GetSprite(name));
    }
    return sprites;
}

FreeAlbumSelector::FreeAlbumSelector() : CharaAlbumSelector(GameConst::FreeAlbumId) {}

std::shared_ptr<ILocalizable> FreeAlbumSelector::LocalizableName() const {
    return Localizable::SetLocalize(FreeAlbumName);
}

const std::shared_ptr<FreeAlbumSelector>& FreeAlbumSelector::Selector() {
    static const std::shared_ptr<FreeAlbumSelector> selector = std::make_shared<FreeAlbumSelector>();
    return selector;
}

LabelSelector::LabelSelector(std::shared_ptr<Save::LabelData> label) : label_(std::move(label)) {}

// A selector built without a record reports NoLabel, so callers can read the id without checking
// label() first.
int LabelSelector::AlbumId() const { return label_ ? label_->LabelId : Save::LabelData::NoLabel; }

std::shared_ptr<ILocalizable> LabelSelector::LocalizableName() const {
    return label_ ? AlbumLabel::LocalizableName(*label_) : Localizable::SetLocalize(AlbumLabel::NoneName);
}

// Two nulls are equal, a null and a choice are not. The kind counts as well as the id because the
// numbers can overlap: label 3 and creature 3 are different choices.
bool SameChoice(const IAlbumSelector* a, const IAlbumSelector* b) {
    if (!a || !b) return a == b;
    return a->IsCharaAlbum() == b->IsCharaAlbum() && a->AlbumId() == b->AlbumId();
}

std::vector<AlbumChoice> LabelChoices(bool withNone) {
    std::vector<AlbumChoice> choices;
    if (withNone) choices.push_back(std::make_shared<LabelSelector>(AlbumLabel::CreateNone()));
    if (AlbumManager* store = AlbumManager::Instance()) {
        for (const auto& label : store->GetLabelList()) choices.push_back(std::make_shared<LabelSelector>(label));
    }
    return choices;
}

std::vector<AlbumChoice> CharaChoices(int leaveOut, bool bySortId) {
    std::vector<AlbumChoice> choices;
    if (leaveOut != GameConst::FreeAlbumId) choices.push_back(FreeAlbumSelector::Selector());
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store) return choices;
    // The free album is already in the list here, so it is offered even when there is no save
    // store.
    std::vector<int> ids = store->GetEnableCharaIds();
    if (bySortId) {
        // The comparer needs table rows, so ids are mapped to rows, sorted and mapped back. Kinds
        // that compare equal keep the store's order. If ids 1, 2, 3 sort as 2, 3, 1 and leaveOut
        // is 3, the result is the free album, 2, 1.
        std::vector<const HedgehogOds*> kinds;
        for (int id : ids) {
            if (const HedgehogOds* kind = HedgehogOds::GetData(id)) kinds.push_back(kind);
        }
        std::stable_sort(kinds.begin(), kinds.end(), [](const HedgehogOds* a, const HedgehogOds* b) {
            return HedgehogOds::HedgehogComparer(a, b) < 0;
        });
        ids.clear();
        for (const HedgehogOds* kind : kinds) ids.push_back(kind->Id());
    }
    for (int id : ids) {
        if (id != leaveOut) choices.push_back(std::make_shared<CharaAlbumSelector>(id));
    }
    return choices;
}

}  // namespace LocalApplication
