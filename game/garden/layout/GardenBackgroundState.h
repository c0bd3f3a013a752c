#pragma once
// The garden's background screen: the garden backgrounds on the background
// tab, the fence, edge and space lists of the current background's family
// on the parts tab, and a button to the goods screen. Its tutorial opens
// the first time.
#include <map>
#include <memory>
#include <string>

#include "game/garden/layout/BackgroundState.h"

namespace LocalApplication {

class GardenBackgroundState : public BackgroundState {
public:
    static constexpr const char* kModeButtonSprite = "layout_icon_goods";
    // Set once the background tutorial has been read.
    static constexpr int BackgroundTutorialFlag = 18;

    void Enter() override;
    const std::map<bool, std::string>& tabImages() const override;
    void OpenTab(bool isBackground) override;

    // The garden backgrounds, and the three garden parts lists.
    static const ListPtr& backgroundList();
    static const std::vector<ListPtr>& partsLists();
};

}  // namespace LocalApplication
