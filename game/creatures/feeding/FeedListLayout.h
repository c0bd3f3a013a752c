#pragma once
// The flower list's header (filter label, sort button) and the paged list of
// cells, laid out alike by the feed window and the care screen's planting
// window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/lists/CollectionBuilder.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class FeedContent;
class IFeedOds;
class LocalizationText;

namespace FeedListLayout {

using List = CollectionBuilder<FeedContent, const IFeedOds*>;

struct Header {
    engine::GameObject* group = nullptr;        // what the labels were built under
    LocalizationText* orderText = nullptr;      // the sort button's label: the current order
    LocalizationText* filterText = nullptr;     // the filter label
};

// The filter label above the list and the sort button at the window's upper
// right (its top sortTop above the window's centre) under parent.
Header BuildHeader(engine::Transform* parent, float sortTop, std::function<void()> onSort);

// The paged list (3 x 3 a page, sideways, endless) of cells made from the
// template cellPrefab, listHeight high, under window; the caller shows it.
std::shared_ptr<List> BuildList(engine::Transform* window, const std::string& cellPrefab,
                                std::vector<const IFeedOds*> rows, float listHeight);

}  // namespace FeedListLayout
}  // namespace LocalApplication
