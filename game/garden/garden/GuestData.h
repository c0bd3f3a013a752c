#pragma once
// One visit slot of a collaboration guest: which of the current garden
// layout's spots it sits at, or absent (-1). The loading scene rolls it on
// every pass; the garden places the guest from it at start-up. Nothing of
// it is saved.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture2D.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/data/layouts/GuestPosition.h"

namespace LocalApplication {

class GuestData {
public:
    GuestData() { Remove(); }
    virtual ~GuestData() = default;
    GuestData(const GuestData&) = delete;
    GuestData& operator=(const GuestData&) = delete;

    // The garden layout the spots come from; null while none is loaded.
    static std::function<const BackgroundItem*()> currentLayout;

    // The cry played on a tap.
    virtual std::string soundId() const = 0;
    // The name of the guest's object template.
    virtual std::string prefabId() const = 0;
    // The template, fetched by prefabId on first use and kept.
    virtual engine::Object::Template guestPrefab();
    // A coat to put on the animation; null for none.
    virtual std::shared_ptr<engine::Texture2D> texture() = 0;
    // The guest's spots in the current layout; null when no layout is loaded.
    virtual const std::vector<GuestPosition>* positionList() const = 0;
    // Draws a spot; false (and absent) when the layout offers none.
    virtual bool Generate();

    // The spot index is valid for the current list.
    bool enabled() const;
    // Of the chosen spot; zero, -1 and 0 while the index is not valid.
    engine::Vector3 Position() const;
    int AnimeId() const;
    int SortingOrder() const;
    void Remove() { positionId = -1; }

    engine::Object::Template prefab;
    int positionId = -1;

private:
    const GuestPosition* Spot() const;
};

}  // namespace LocalApplication
