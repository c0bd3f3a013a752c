#pragma once
// The one filter-and-order model of the flowers the player owns. The feed
// window, the care scene's planting list, the shop's sell tab and the item
// scene all open this instance, so an order or filter chosen in one holds in
// all of them until the title's cache reset. Not stored in the save.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/core/Season.h"
#include "game/creatures/flowers/ColorFilterComparer.h"
#include "game/data/master/FlowerColor.h"

namespace engine {
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace LocalApplication {

class FlowerVariationOds;
class ILocalizable;
class LocalizationText;
class ToggleBuilder;

class FlowerList {
public:
    using Flowers = std::vector<const FlowerVariationOds*>;
    using Predicate = std::function<bool(const FlowerVariationOds&)>;
    using ColorSet = std::unordered_set<FlowerColor, ColorFilterComparer, ColorFilterComparer>;

    enum OrderType : int { BookOrder = 0, AcquisitionOrder = 1, RarityOrder = 2, CountOrder = 3 };
    static constexpr int orderCount = 4;
    static const std::vector<std::string>& orderLabels();
    // "<color=...>ON</color>" while filtering, OFF otherwise.
    static const std::string& filterLabels(bool isFiltering);

    static constexpr const char* windowTitle = "表示順変更";
    static constexpr const char* sortTab = "並びかえ";
    static constexpr const char* filterTab = "絞りこみ";
    static constexpr const char* ascendingLabel = "昇順";
    static constexpr const char* descendingLabel = "降順";
    static constexpr const char* clearAllLabel = "絞りこみ全解除";

    static FlowerList& instance();

    // disableZero keeps only the flowers held now.
    static FlowerList& Open(LocalizationText* orderText, LocalizationText* filterText, bool disableZero);
    static FlowerList& Open(LocalizationText* orderText, LocalizationText* filterText, Predicate func);
    // A lambda would also convert to bool: this form takes it as the predicate.
    template <class F>
        requires std::is_invocable_r_v<bool, F, const FlowerVariationOds&>
    static FlowerList& Open(LocalizationText* orderText, LocalizationText* filterText, F func) {
        return Open(orderText, filterText, Predicate(std::move(func)));
    }
    // Back to book order, ascending, no filters; the labels keep their text.
    static void Reset();

    Flowers GetFlowerList() const { return GetSortedFlowerList(); }
    Flowers GetSortedFlowerList() const;
    void ChangeText();
    bool IsFiltering() const { return !seasonFilter.empty() || !holeFilter.empty() || !colorFilter.empty(); }
    // Completes with the new list on confirm; cancelled when the window goes
    // any other way.
    engine::Task<Flowers> OpenSortWindow();

    // The order over a list, with the caller's key as the primary one.
    static Flowers Sort(const Flowers& list, int orderType, bool isDescending);
    static std::string GetToggleSprite(bool isOn) { return isOn ? "sort_icon_on" : "sort_icon_off"; }
    static void SetToggleSprite(bool isOn, engine::Toggle* toggle);
    static ColorSet CopyHashSet(const ColorSet& set) { return set; }
    template <class T>
    static std::unordered_set<T> CopyHashSet(const std::unordered_set<T>& set) {
        return set;
    }

    engine::Ref<LocalizationText> orderText;
    engine::Ref<LocalizationText> filterText;
    std::unordered_set<Season> seasonFilter;
    std::unordered_set<int> holeFilter;
    ColorSet colorFilter;
    int orderType = BookOrder;
    bool isDescending = false;
    Predicate func;
    Flowers flowers;

private:
    FlowerList() = default;
    void OpenCore(LocalizationText* orderLabel, LocalizationText* filterLabel, Predicate predicate);
    void ResetCore();
    static bool KeepsSeason(const std::unordered_set<Season>& filter, Season season);
    static std::shared_ptr<ToggleBuilder> CreateToggleBuilder(float x, float y, std::shared_ptr<ILocalizable> text,
                                                              bool isOn);
    static std::shared_ptr<ToggleBuilder> CreateToggleBuilder(float x, float y, const std::string& text, bool isOn);
    template <class T, class Set>
    static void ShowFilterToggles(const std::vector<T>& values, Set& filter, engine::Transform* parent,
                                  const std::function<engine::Vector2(int)>& position,
                                  const std::function<std::string(const T&)>& image,
                                  std::vector<engine::Toggle*>& toggles);

    std::optional<engine::CompletionSource<Flowers>> pending;
};

}  // namespace LocalApplication
