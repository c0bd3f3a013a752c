#pragma once
// The one sort-and-filter setting of goods lists. The garden's goods layout,
// the inventory and the shop all open this instance, so an order chosen in
// one holds in the others until the title's cache reset. Not stored in the
// save.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/core/Season.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace LocalApplication {

class IGoodsOds;
class ILocalizable;
class LocalizationText;
class ToggleBuilder;

class GoodsSorter {
public:
    using Rows = std::vector<const IGoodsOds*>;

    enum OrderType : int { NumberOrder = 0, SizeOrder = 1, AcquisitionOrder = 2, CountOrder = 3 };
    static constexpr int orderCount = 4;
    static const std::vector<std::string>& orderLabels();
    // "<color=...>ON</color>" while a season is chosen, OFF otherwise.
    static const std::string& filterLabels(bool isFiltering);

    static constexpr const char* windowTitle = "表示順変更";
    static constexpr const char* ascendingLabel = "昇順";
    static constexpr const char* descendingLabel = "降順";

    static GoodsSorter& instance();

    // Binds the shared sorter to a sort button's two labels (either may be
    // null) and writes them.
    static GoodsSorter& Open(LocalizationText* orderText, LocalizationText* filterText);
    // Order 0, ascending, no season; the labels keep their text.
    static void Reset();

    void SetText(LocalizationText* orderLabel, LocalizationText* filterLabel);
    void ChangeText();
    bool IsFiltering() const { return !seasonFilter.empty(); }
    // The rows of the chosen seasons in the chosen order; ties always in
    // table order ascending. An unknown order keeps the given order.
    Rows Sort(const Rows& rows) const;
    // Completes when the player confirms the window; cancelled when it goes
    // any other way.
    engine::Task<void> OpenSortWindow();

    static std::string GetToggleSprite(bool isOn) { return isOn ? "sort_icon_on" : "sort_icon_off"; }
    static void SetToggleSprite(bool isOn, engine::Toggle* toggle);

    std::unordered_set<Season> seasonFilter;
    int orderType = NumberOrder;
    bool isDescending = false;
    engine::Ref<LocalizationText> orderText;
    engine::Ref<LocalizationText> filterText;

private:
    GoodsSorter() = default;
    static std::shared_ptr<ToggleBuilder> CreateToggleBuilder(float x, float y, std::shared_ptr<ILocalizable> text,
                                                              bool isOn);
    static std::shared_ptr<ToggleBuilder> CreateToggleBuilder(float x, float y, const std::string& text, bool isOn);
};

}  // namespace LocalApplication
