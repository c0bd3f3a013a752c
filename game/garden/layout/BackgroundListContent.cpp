#include "game/garden/layout/BackgroundListContent.h"

#include "engine/ui/Image.h"

#include "game/garden/scenery/BackgroundContentHelper.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/MasterSprite.h"

namespace LocalApplication {
namespace {

std::shared_ptr<engine::Sprite> SpriteOf(const std::optional<SpriteName>& name) {
    return name ? MasterSprite(*name) : nullptr;
}

}  // namespace

void BackgroundListContent::InitContent() {
    helper = gameObject()->GetComponent<BackgroundContentHelper>();
    BackgroundContentHelper* cell = helper.get();
    if (!cell) return;
    engine::Ref<BackgroundListContent> self(this);
    cell->SetButtonAction([self] {
        if (self && self->key) HedgehogScene::SetBackgroundList(*self->key);
    });
    cell->SetIsLock(false);
    cell->SetIsSelecting(false);
    cell->SetButtonEnabled(true);
    cell->DisableSeasonIcon();
    cell->SetEnableNewIcon(false);
    // A list is never bought: its cell shows no price.
    cell->SetBuyIconEnabled(false);
}

void BackgroundListContent::ChangeContent() {
    BackgroundContentHelper* cell = helper.get();
    if (!cell || !key) return;
    cell->SetSubIconSprite(SpriteOf(key->subIcon()));
    auto icon = SpriteOf(key->icon());
    // A list with neither a part in use nor a default one shows an empty
    // cell, not a blank square.
    if (engine::Image* image = cell->itemIcon.get()) image->SetEnabled(icon != nullptr);
    cell->SetItemSprite(std::move(icon));
}

}  // namespace LocalApplication
