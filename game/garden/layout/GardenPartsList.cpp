/*
 * Works out which garden parts of one type can be shown for the current background, and which
 * icons stand for that list. The stored background decides the parts family, and both the rows and
 * the fallback icon are chosen by that family. Rows are gathered by group first, because whether a
 * set is shown depends on the other members of its group.
 */
#include "game/garden/layout/GardenPartsList.h"

#include <algorithm>
#include <map>

#include "game/core/UtilNumber.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/layout/BackgroundList.h"
#include "game/garden/scenery/SceneryChoices.h"

namespace LocalApplication {

int GardenPartsList::PartsKind() {
    const BackgroundOds* row = SceneryChoices::GardenRow(SceneryChoices::StoredBackgroundId());
    // The scenery lays out background 0 for an id it does not know.
    if (!row) row = SceneryChoices::GardenRow(0);
    return row ? row->PartsKind() : 0;
}

std::optional<SpriteName> GardenPartsList::icon() const {
    const int kind = PartsKind();
    const GardenPartsOds* row = nullptr;
    // A stored id of 0 or less means no part is chosen; that case and an id without a row both
    // fall through to the family's default.
    if (const int inUse = SaveDataManager::Instance()->GetParts(partsType); inUse > 0) {
        row = GardenPartsOds::GetData(inUse);
    }
    if (!row) row = SceneryChoices::DefaultGardenPart(kind, partsType);
    return row ? row->ItemIcon() : std::nullopt;
}

std::optional<SpriteName> GardenPartsList::subIcon() const {
    // The type counts from 0 and the sprite names from 1, so type 0 gives "garden_partslist_01".
    return SpriteName{"", "garden_partslist_" + Util::ZeroPadded(partsType + 1, 2)};
}

std::vector<const IBackgroundOds*> GardenPartsList::list() const {
    const int kind = PartsKind();
    SaveDataManager& save = *SaveDataManager::Instance();
    // Groups in order of first appearance, rows in table order.
    std::vector<int> order;
    std::map<int, std::vector<const GardenPartsOds*>> groups;
    for (const GardenPartsOds& row : GardenPartsOds::Table()) {
        if (row.PartsKind() != kind || row.PartsType() != partsType || !BackgroundList::IsOffered(row)) continue;
        auto [found, added] = groups.try_emplace(row.Group());
        if (added) order.push_back(row.Group());
        found->second.push_back(&row);
    }
    std::vector<const IBackgroundOds*> rows;
    for (const int group : order) {
        const auto& members = groups[group];
        // A set is offered only while none of its single parts is owned.
        const bool whole = std::all_of(members.begin(), members.end(), [&save](const GardenPartsOds* row) {
            // Sets and default rows never block a set. In a group of set S, default D and singles
            // A and B, owning A leaves D, A and B; owning just D keeps all four.
            return row->IsSet() || row->IsDefault() || !save.IsHaveItem(row->ItemId(), 1);
        });
        for (const GardenPartsOds* row : members) {
            if (whole || !row->IsSet()) rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace LocalApplication
