#pragma once
// The garden's scenery, on the object tagged "BackGround": the seasonal
// parallax layers (under the object's first child), the three garden part
// slots among its children, the fields parent and the goods places' parent.
// Everything that differs between garden backgrounds comes from the layout
// asset of the current background ("Garden_Init" until the garden is
// expanded), which is loaded once and shared by the whole run until a
// background change, the expansion or the title screen drops it.
//
// A background id without its row, or without its layout asset once the
// garden is expanded, lays out background 0 (and says so in the log); the
// save keeps what it holds.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/garden/scenery/Background.h"
#include "game/garden/scenery/GardenParts.h"

namespace LocalApplication {

class GardenBackground : public Background {
public:
    static constexpr const char* kTag = "BackGround";
    static constexpr const char* initGardenName = BackgroundItem::initGardenName;
    // The save's progress flag of the expansion.
    static constexpr int ExpandedFlag = 0;

    // Set by the scene; the fields parent may be absent.
    engine::Ref<engine::Transform> fieldsParent;
    engine::Ref<engine::Transform> placeParent;

    // The layout asset of the current state; null (and not kept) while it
    // cannot be read.
    static std::shared_ptr<const BackgroundItem> backgroundItem();
    // The save's garden background id.
    static int backgroundId();
    // The background the layout asset was chosen for: backgroundId, or 0
    // when that one has no row or no asset.
    static int layoutBackgroundId();
    // Drops the cached asset; the next read loads it again.
    static void RemoveBackgroundItem();

    // Lays the garden out; isExpanding only for the expansion, which keeps
    // planters on their plots and creatures on their planter fields.
    void ChangeStyle(bool isExpanding);
    // After another background was chosen: a fresh asset, then a layout.
    void ChangeStyle() override;
    // After the expansion was bought.
    void ExpandGarden();

    // The background row's season, else the calendar's.
    LocalApplication::Season Season() const override;

    // Collects the part slots and lays the garden out; the scene builder
    // calls it once the children are in place (else it runs at Start).
    void Prepare();

    const std::vector<engine::Ref<GardenParts>>& partsList() const { return partsList_; }
    const std::vector<engine::Ref<engine::GameObject>>& backgroundObjects() const { return backgroundObjects_; }

protected:
    void Start() override;

private:
    void LayOutLayers(const BackgroundItem& item);
    // Returns the width the camera took.
    float LayOutGround(const BackgroundItem& item);
    void LayOutParts(const BackgroundItem& item, float groundWidth);
    void LayOutPlaces(const BackgroundItem& item, bool isExpanding);
    void LayOutFields(const BackgroundItem& item);
    static void ReseatVisitors(bool isExpanding);

    static inline std::shared_ptr<const BackgroundItem> item_;
    static inline int itemBackgroundId_ = 0;

    LocalApplication::Season season_;
    bool prepared_ = false;
    std::vector<engine::Ref<GardenParts>> partsList_;
    std::vector<engine::Ref<engine::GameObject>> backgroundObjects_;
};

}  // namespace LocalApplication
