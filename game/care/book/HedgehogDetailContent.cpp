/*
 * Fills the hedgehog card from the bound kind and the save data, and handles the actions started
 * from it. ChangeContent shows either the album's favourite photo or the kind's icons, then the
 * counts and the two rankings, and keeps flowerRanking so that a tapped rank can be turned back
 * into a flower. The photo is marked as in use while the card shows it, so each rebinding and the
 * destruction must release it. Clearing the new mark follows the flower card's scheme and borrows
 * its on-screen tests.
 */
#include "game/care/book/HedgehogDetailContent.h"

#include <string>
#include <utility>

#include "engine/device/CultureInfo.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/FittedIcons.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/Localizable.h"
#include "game/core/NonLocalizable.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilText.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CareServices.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilEntry.h"

namespace LocalApplication {
namespace {

SaveDataManager* Store() { return SaveDataManager::Instance(); }

void PlaySe(const char* name) {
    // Without a sound manager the call is silently dropped.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

std::shared_ptr<ILocalizable> Fixed(std::string text) { return std::make_shared<NonLocalizable>(std::move(text)); }

std::string Grouped(int value) { return engine::CultureInfo::CurrentCulture().FormatNumber(value, 0); }

}  // namespace

void HedgehogDetailContent::ChangeContent() {
    // Comes before the early return, so the old photo's mark is released even when there is
    // nothing new to show.
    ReleasePhoto();
    const HedgehogOds* kind = key;
    SaveDataManager* store = Store();
    if (!kind || !store) return;

    if (LocalizationText* name = namePlate.get()) name->SetText(store->GetCharaName(kind->Id()));
    if (LocalizationText* english = englishNameText.get())
        english->SetText(Localizable::SetLocalize(kind->EnglishName()));
    if (LocalizationText* rare = rareText.get())
        rare->SetText(Localizable::SetLocalize(rareStrings(kind->IsSpecialHedgehog())));

    // An empty hook is treated like a kind without a favourite.
    bestShot = BookPhotoHooks::getBestShotData ? BookPhotoHooks::getBestShotData(kind->Id()) : nullptr;
    if (bestShot) {
        bestShot->IsDisplaying(true);
        if (engine::Image* photo = photoImage.get()) {
            // The icons are hidden only when the photo image was off. If it is already on, they
            // are taken to be hidden from the earlier switch.
            if (!photo->gameObject()->activeSelf()) {
                photo->gameObject()->SetActive(true);
                ShowIcons({});
            }
            photo->SetSprite(bestShot->Thumbnail());
        }
    } else {
        if (engine::Image* photo = photoImage.get()) photo->gameObject()->SetActive(false);
        if (kind->IsMixCharaOds()) {
            // A pattern may lack parts (a new game's, a forged gift's): show
            // the parts it has, in part order.
            std::vector<std::shared_ptr<engine::Sprite>> parts;
            // Missing parts are dropped here, so the later ones move up: {a, null, c} fills images
            // 0 and 1. The rankings below keep a gap instead.
            if (CareServices::mixPatternIcons)
                for (auto& part : CareServices::mixPatternIcons())
                    if (part) parts.push_back(std::move(part));
            ShowIcons(parts);
        } else {
            // A list of one fills the first image and hides the others.
            ShowIcons({ResourceManager::GetSprite(HedgehogOds::IconSpriteName(kind->Id()))});
        }
    }

    if (LocalizationText* personality = personalitytext.get())
        personality->SetText(Localizable::SetLocalize(kind->Personality()));
    if (LocalizationText* strokes = skinskipCountText.get())
        strokes->SetText(Fixed(Grouped(store->GetSkinshipCount(kind->Id()))));
    if (LocalizationText* visits = comeCountText.get())
        visits->SetText(Fixed(Grouped(store->GetCharaComeCount(kind->Id()))));

    // Flowers and sprites grow together, so an icon's index is also its index in flowerRanking. An
    // id without master data takes no place: with ids 5, 9, 7 and 9 unknown, rank 0 is 5 and rank
    // 1 is 7. A known flower without an icon keeps its place through a null sprite.
    flowerRanking.clear();
    std::vector<std::shared_ptr<engine::Sprite>> flowerSprites;
    for (int flowerId : store->GetFlowerRanking(kind->Id())) {
        if (static_cast<int>(flowerRanking.size()) >= DisplayRanking) break;
        const FlowerKindOds* flower = FlowerKindOds::GetData(flowerId);
        if (!flower) continue;
        flowerRanking.push_back(flower);
        const auto icon = flower->GetIcon();
        flowerSprites.push_back(icon ? MasterSprite(*icon) : nullptr);
    }
    FittedIcons::Fill(flowerIcons, flowerSprites, rankingIconSize);

    std::vector<std::shared_ptr<engine::Sprite>> goodsSprites;
    for (int goodsId : store->GetGoodsRanking(kind->Id())) {
        // The sprite list doubles as the counter, null entries included; unknown goods don't use
        // up a place.
        if (static_cast<int>(goodsSprites.size()) >= DisplayRanking) break;
        const IGoodsOds* goods = GoodsLists::GetGoodsData(goodsId);
        if (!goods) continue;
        const auto icon = goods->SmallIcon();
        goodsSprites.push_back(icon ? MasterSprite(*icon) : nullptr);
    }
    FittedIcons::Fill(goodsIcons, goodsSprites, rankingIconSize);

    // A wait left over from the previous kind must end before a new one takes over cancelSource.
    CancelTask();
    if (store->IsNewCollection(kind)) CheckNewAsync().Forget();
}

void HedgehogDetailContent::ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    FittedIcons::Fill(iconImages, sprites, charaIconSize);
}

void HedgehogDetailContent::ReleasePhoto() {
    // Clearing the pointer afterwards makes a second call do nothing, so ChangeContent and
    // OnDestroy can both call this freely.
    if (bestShot) bestShot->IsDisplaying(false);
    bestShot = nullptr;
}

void HedgehogDetailContent::OpenNameChanger() {
    const HedgehogOds* kind = key;
    SaveDataManager* store = Store();
    if (!kind || !store) return;
    PlaySe("se03_kettei");
    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) return;
    const std::shared_ptr<ILocalizable> current = store->GetCharaName(kind->Id());
    // The name window calls back later, so the card is reached through a reference that is tested
    // first.
    const engine::Ref<HedgehogDetailContent> self(this);
    UIUtil::CreateStrWindow(current ? current->text() : std::string(), NameLimit,
                            [self](const std::string& entered) {
                                if (HedgehogDetailContent* card = self.get()) card->ApplyName(entered);
                            },
                            content->transform());
}

void HedgehogDetailContent::ApplyName(const std::string& entered) {
    const HedgehogOds* kind = key;
    SaveDataManager* store = Store();
    if (!kind || !store) return;
    // The window already keeps to the limit; a pasted or forged entry is
    // cut the same way, never inside a character.
    const std::string name = Util::TruncateLongString(entered, NameLimit);
    const std::shared_ptr<ILocalizable> defaultName = Localizable::SetLocalize(kind->Name());
    // An empty entry or the default name is stored as no name at all, so the kind counts as not
    // renamed. The test uses the shortened text, the same text that would be stored.
    if (name.empty() || name == defaultName->text()) {
        store->ChangeCharaName(kind->Id(), std::nullopt, true);
        if (LocalizationText* plate = namePlate.get()) plate->SetText(defaultName);
    } else {
        store->ChangeCharaName(kind->Id(), name, true);
        // The plate is written directly because a rename doesn't run ChangeContent again.
        if (LocalizationText* plate = namePlate.get()) plate->SetText(Fixed(name));
    }
}

void HedgehogDetailContent::OpenRankingFlower(int rank) {
    // Ranks count from 0. A place beyond the flowers found is ignored before any sound or panel.
    if (rank < 0 || rank >= static_cast<int>(flowerRanking.size())) return;
    const FlowerKindOds* flower = flowerRanking[static_cast<std::size_t>(rank)];
    if (!flower) return;
    PlaySe("se03_kettei");
    PanelBuilder panel;
    panel.WillDestroyOnClick(true);
    engine::GameObject* content = panel.Show();
    if (!content) return;
    // The back button must remove the whole panel, not just its content. A click may already have
    // closed it, hence the tested reference.
    const engine::Ref<engine::GameObject> panelRoot(PanelBuilder::PanelRoot(content));

    ButtonBuilder back;
    back.SetParent(content);
    back.SetImage("back_button");
    back.SetSizeBySprite();
    back.SetOrigin(engine::TextAnchor::LowerLeft);
    back.SetPosition(10.0f, 10.0f);
    back.SetAction([panelRoot] {
        if (engine::GameObject* root = panelRoot.get()) engine::Object::Destroy(root);
    });
    back.Show();

    // The card gets the kind itself, not a variation, so it opens on the player's stored colour.
    if (engine::GameObject* card = Util::Instantiate(PrefabId::FlowerDetailContent, content->transform()))
        if (auto* detail = card->GetComponent<FlowerDetailContent>()) detail->Init(flower);
}

void HedgehogDetailContent::OpenAlbum() {
    // Ignored while a scene is loading, so a second tap can't start another change.
    if (SceneLoader::isLoading() || !key) return;
    PlaySe("se03_kettei");
    IllustrationScene::OpenAlbum(key);
}

engine::Task<void> HedgehogDetailContent::CheckNewAsync() {
    // Kept from before the wait, so a rebinding can't redirect which entry is cleared.
    const HedgehogOds* kind = key;
    const engine::Ref<engine::RectTransform> card(dynamic_cast<engine::RectTransform*>(transform()));
    if (!FlowerDetailContent::IsOnScreen(card.get())) {
        cancelSource.emplace();
        engine::Task<bool> wait = FlowerDetailContent::WaitOnScreen(card, cancelSource->Token());
        // After a cancel, cancelSource may already belong to the next kind's wait, so it is not
        // reset on this path.
        if (!co_await wait) co_return;
        cancelSource.reset();
    }
    if (SaveDataManager* store = Store()) store->DeleteNewCollection(kind, true);
}

void HedgehogDetailContent::CancelTask() {
    if (cancelSource) cancelSource->Cancel();
    cancelSource.reset();
}

void HedgehogDetailContent::OnDestroy() {
    CancelTask();
    // Without this the photo's picture would stay marked as in use after the card is gone.
    ReleasePhoto();
}

}  // namespace LocalApplication
