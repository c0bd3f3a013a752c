#pragma once
// The shop's sell tab: a grid of the flowers held (through the shared flower
// list's order and filters), the keeper as drop target for dragged flowers,
// the sell-all button and the multi-select mode with its price frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "game/menu/shop/ShopScene.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace LocalApplication {

class FlowerList;
class FlowerVariationOds;
class LocalizationText;
class SellContent;
template <typename T, typename TKey>
class HeavyListBuilder;

class ShopScene::SellListActivator : public ShopScene::ListActivator {
public:
    using Flowers = std::vector<const FlowerVariationOds*>;
    using Grid = HeavyListBuilder<SellContent, const FlowerVariationOds*>;

    static constexpr const char* sellAllText = "ロックがかかっていない植物を\nすべて売りますか?";
    static constexpr const char* sellSelectedText = "選択した植物を\nすべて売りますか?";
    static constexpr const char* soldText = "売却しました";

    FlowerList* flowerList = nullptr;
    std::shared_ptr<Grid> lb;
    // The picks of select mode; empty (and selecting false) outside it.
    Flowers selectFlowers;
    bool selecting = false;
    engine::Ref<engine::GameObject> normalMode;
    engine::Ref<engine::GameObject> selectMode;
    engine::Ref<engine::RectTransform> contentsParent;
    engine::Rect staffRect{};
    engine::Ref<engine::Text> priceText;
    engine::Ref<LocalizationText> filterText;
    engine::Ref<LocalizationText> sortText;

    std::string backgroundImageId() const override { return "bg_shop_03"; }
    void Activate() override;
    void Deactivate() override;
    void Create(engine::GameObject* parent) override;

    // Rebinds every cell and enables the sell buttons when anything sells.
    void CheckSellable();
    // Whether any unlocked flower is held.
    static bool IsSellable();
    // Sum of price × count held, in 64 bits.
    static std::int64_t GetPrice(const Flowers& flowers);
    // Every unlocked flower held, in save order, whatever the filters show.
    static Flowers SellableFlowers();
    // Sells the stacks actually held now, skipping locked flowers; returns
    // the silver paid.
    static std::int64_t SellStacks(const Flowers& flowers);

    void ShowSellingDialog(const std::string& text, const Flowers& flowers);
    // Leaves select mode; the given cells (all cells when empty) unpicked.
    void EndSelectMode(const std::vector<SellContent*>& contents = {});
    // The multi-select button.
    void StartSelectMode();
    // The pick step of select mode.
    void Pick(SellContent* content);

protected:
    void RewindList() override;

private:
    engine::Task<void> Sort();
};

}  // namespace LocalApplication
