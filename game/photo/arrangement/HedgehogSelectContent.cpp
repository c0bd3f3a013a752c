#include "game/photo/arrangement/HedgehogSelectContent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/photo/arrangement/ArrangementScene.h"
#include "game/ui/builders/BuilderSprite.h"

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
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::Image* image = icons[i].get();
        if (!image) continue;
        const std::shared_ptr<engine::Sprite> sprite = i < sprites.size() ? sprites[i] : nullptr;
        image->gameObject()->SetActive(sprite != nullptr);
        if (!sprite) continue;
        image->SetSprite(sprite);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform()))
            rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), iconBox));
    }
}

void HedgehogSelectContent::Submit() {
    if (auto* scene = Util::GetMain<ArrangementScene>()) scene->StartArrengement(key);
}

}  // namespace LocalApplication
