#pragma once
// What the item detail window tells the scene that opened it: the component
// on the scene's "Main" object (the shop, the item scene) implements this,
// and the detail finds it with Util::GetMain<IItemDetailOwner>(). A scene
// without one is told nothing.
namespace LocalApplication {

class IItemDetailOwner {
public:
    virtual ~IItemDetailOwner() = default;
    // Some of the shown item were sold from the detail's sell window; the
    // save already holds the new count and silver.
    virtual void OnItemDetailSold() = 0;
    // The shown flower was locked or unlocked; the save already holds it.
    virtual void OnItemDetailLockChanged() = 0;
};

}  // namespace LocalApplication
