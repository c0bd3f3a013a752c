/*
 * Plays the visible result of a care record on one flower. Care finds the record's concrete type
 * and either starts an animation or refreshes the flower's data and sprite. CutTween and Care
 * share basePos, the resting place to restore after a lift. SetSprite also undoes what a cut's
 * fade left behind, so a flower can come back after being cut.
 */
#include "game/care/PreviewFlower.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/care/AllCutCare.h"
#include "game/care/AmpouleCare.h"
#include "game/care/CutCare.h"
#include "game/care/PlantCare.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/MasterSprite.h"

namespace LocalApplication {
namespace {

std::shared_ptr<engine::Sprite> BloomSprite(const FlowerVariationOds* variation, int length) {
    if (!variation) return nullptr;
    const std::optional<SpriteName> name = variation->GetFlowerSprite(length);
    return name ? MasterSprite(*name) : nullptr;
}

// The stem length at which a new planting is drawn: the longest its kind allows, or Short when the
// kind is unknown.
int KindLength(const FlowerVariationOds* variation) {
    const FlowerKindOds* kind = variation ? variation->Kind() : nullptr;
    return kind ? static_cast<int>(kind->MaxStemLength()) : static_cast<int>(StemLength::Short);
}

}  // namespace

void PreviewFlower::Care(const ICareMenu* record) {
    // Done before the record is looked at, because CutTween takes the current position as the
    // resting place. A flower resting at y 10 and caught at 25 would otherwise store 25 and rise
    // to 55.
    if (basePos != engine::Vector3::zero()) {
        transform()->SetLocalPosition(basePos);
        basePos = engine::Vector3::zero();
    }
    if (!record) return;

    if (const auto* cut = dynamic_cast<const CutCare*>(record)) {
        if (cut->IsCutting()) {
            CutTween();
            return;
        }
        // Data is handed over again only when the cut is back at its starting length; a partial
        // cut changes just the sprite.
        if (cut->IsReset() && cut->saveData) SetData(holeId, cut->saveData);
        SetSprite(BloomSprite(variationData, static_cast<int>(cut->currentLength)));
        return;
    }
    if (const auto* plant = dynamic_cast<const PlantCare*>(record)) {
        if (plant->IsPlanted) {
            SetSprite(BloomSprite(plant->flower, KindLength(plant->flower)));
            // The flower takes the planted record by key: the save's own
            // record is never held here.
            if (SaveDataManager* store = SaveDataManager::Instance()) {
                std::shared_ptr<IFlowerData> planted;
                // With no entry for this hole, planted stays null and the flower keeps its data,
                // showing the new sprite alone.
                if (const auto* found = store->GetCharaFlowers(charaHash()).Find(holeId)) planted = *found;
                if (planted) SetData(planted);
            }
            return;
        }
        // The callback holds a Ref and tests it, since the object may be gone before the shrinking
        // ends.
        const engine::Ref<engine::GameObject> self(gameObject());
        StartScaleTween(engine::Vector3::zero(), ShrinkTime)->SetEase(engine::Ease::InBack)->OnComplete([self] {
            // Once inactive, the flower takes the reappearing branch of SetSprite the next time it
            // is shown.
            if (engine::GameObject* go = self.get()) go->SetActive(false);
        });
        return;
    }
    if (const auto* ampoule = dynamic_cast<const AmpouleCare*>(record)) {
        SetTime(ampoule->finishTime, ampoule->growthTime);
        return;
    }
    if (const auto* all = dynamic_cast<const AllCutCare*>(record)) {
        if (all->isCutting) {
            CutTween();
            return;
        }
        // One record covers several holes, so the flower asks for its own by holeId. The sprite is
        // chosen afterwards so that it reflects whatever SetData changed.
        SetData(holeId, all->GetData(holeId));
        SetSprite(BloomSprite(variationData, static_cast<int>(stemLength)));
    }
}

void PreviewFlower::CutTween() {
    basePos = transform()->localPosition();
    if (engine::SpriteRenderer* r = spriteRenderer()) engine::Tweens::Fade(r, 0.0f, CutTime);
    const engine::Ref<PreviewFlower> self(this);
    // The lift and the fade last equally long; from y 10 the flower reaches 40 as it turns
    // invisible.
    engine::Tweens::LocalMoveY(transform(), basePos.y + CutRise, CutTime)->OnComplete([self] {
        PreviewFlower* flower = self.get();
        if (!flower) return;
        flower->gameObject()->SetActive(false);
        flower->transform()->SetLocalPosition(flower->basePos);
        // Zero again means no cut is pending, so the next Care call leaves the position alone.
        flower->basePos = engine::Vector3::zero();
    });
}

void PreviewFlower::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::SpriteRenderer* r = spriteRenderer();
    // A fade still running would go on lowering the opacity that the white colour below restores.
    if (r) engine::Tweens::Kill(r);
    if (gameObject()->activeSelf()) {
        StartScaleTween(scale, PopTime)->SetEase(engine::Ease::OutBack);
    } else {
        // Showing it runs the flower's own appearance, with its sound.
        gameObject()->SetActive(true);
    }
    if (!r) return;
    r->SetColor(engine::Color::white());
    r->SetSprite(sprite);
}

}  // namespace LocalApplication
