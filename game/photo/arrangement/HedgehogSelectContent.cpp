#include "game/photo/arrangement/HedgehogSelectContent.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/care/book/FittedIcons.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/photo/arrangement/ArrangementScene.h"

namespace LocalApplication {

void HedgehogSelectContent::ChangeContent() {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (key == HedgehogOds::MixCharaId) {
        // Parts the table lacks leave their layer out rather than draw a blank.
        for (const MixPartsOds* part : MixPartsOds::GetPatterns())
            if (part) sprites.push_back(part->Icon());
    }
    // Without a pattern yet (or for any other kind) the kind's own icon.
    if (sprites.empty()) sprites.push_back(ResourceManager::GetSprite(HedgehogOds::IconSpriteName(key)));
    FittedIcons::Fill(icons, sprites, iconBox);
}

void HedgehogSelectContent::Submit() {
    if (auto* scene = Util::GetMain<ArrangementScene>()) scene->StartArrengement(key);
}

}  // namespace LocalApplication
