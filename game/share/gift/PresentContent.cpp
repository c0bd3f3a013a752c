/*
 * Shows one gift in a present box cell and answers its three buttons. Receiving passes the box
 * window along as the panel to destroy once the creature is placed. Previewing closes the box at
 * once, and the preview's panel takes over that part. Deleting asks first, then refreshes both the
 * box and the garden's present button.
 */
#include "game/share/gift/PresentContent.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/care/book/FittedIcons.h"
#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentBox.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/preview/PresentPreview.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

constexpr const char* kDeleteQuestion = "本当にさくじょしますか?";
constexpr const char* kReceiveButton = "icon_uketoru";

void PlaySelect() { SoundManager::Instance()->PlaySe(SoundId::se01_sentaku); }

// The nearest ancestor tagged as a modal panel: the box window's.
engine::GameObject* PanelAbove(engine::Transform* from) {
    // Starts at the given transform itself and gives null when nothing is tagged, which both
    // callers allow for.
    for (engine::Transform* t = from; t; t = t->parent())
        if (t->gameObject()->CompareTag(PanelBuilder::kPanelTag)) return t->gameObject();
    return nullptr;
}

}  // namespace

// A pattern gives one sprite for each part found, an ordinary kind a single one.
std::vector<std::shared_ptr<engine::Sprite>> PresentContent::IconSprites(int charaId) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (charaId >= GameConst::MixCharaNumber) {
        for (const MixPartsOds* part : MixPartsOds::GetPatterns(charaId))
            if (part) sprites.push_back(part->Icon());
    } else {
        sprites.push_back(ResourceManager::GetSprite(HedgehogOds::IconSpriteName(charaId)));
    }
    return sprites;
}

void PresentContent::ChangeContent() {
    // Without a gift both texts are emptied and no sprites are passed on, so the cell keeps no
    // earlier name or date.
    const auto& gift = key;
    if (nameText) nameText->SetText(gift ? GiftFactory::FixedName(*gift) : std::string());
    if (dateText) dateText->SetText(gift ? GiftFactory::DateString(*gift) : std::string());
    const auto sprites = gift && gift->Chara ? IconSprites(gift->Chara->CharaId)
                                             : std::vector<std::shared_ptr<engine::Sprite>>{};
    FittedIcons::Fill(iconImages, sprites, iconSize);
}

void PresentContent::ReceivePresent() {
    PlaySelect();
    PresentChecker::RecievePresent(key, PanelAbove(transform()));
}

void PresentContent::PreviewPresent() {
    PlaySelect();
    if (engine::GameObject* box = PanelAbove(transform())) engine::Object::Destroy(box);
    PresentPreview::ShowChara(key, kReceiveButton, [](std::shared_ptr<Save::ShareData> gift) {
        engine::RectTransform* panel = PresentPreview::PreviewPanel();
        // Comes before Close, while the preview panel still exists to be handed over.
        PresentChecker::RecievePresent(std::move(gift), panel ? panel->gameObject() : nullptr);
        PresentPreview::Close();
    });
}

void PresentContent::DeletePresent() {
    PlaySelect();
    // A copy is captured because the answer comes later, when this cell may be gone or bound to
    // another gift.
    const auto gift = key;
    PresentChecker::ShowDialog(kDeleteQuestion, [gift] {
        SaveDataManager::Instance()->RemoveInBoxPresent(gift, true);
        PresentBox::OrganizeBox();
        if (auto* garden = Util::GetMain<GardenScene>()) garden->CheckPresentButton();
    });
}

}  // namespace LocalApplication
