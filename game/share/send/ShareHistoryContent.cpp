/*
 * Fills a share-history cell from its gift and answers its two taps. ChangeContent writes the
 * texts, the icons and the resend button's state from key; Preview and Resend read the same key
 * when tapped. Both ways to resend end in ShareScene::ResendAsync, directly from the cell or
 * through the preview's action button.
 */
#include "game/share/send/ShareHistoryContent.h"

#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/care/book/FittedIcons.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/scenes/SharePicture.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/preview/PresentPreview.h"
#include "game/share/send/ShareScene.h"
#include "game/ui/RichTextEscape.h"

namespace LocalApplication {
namespace {

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

// A null key blanks the cell: both texts become empty, the resend button goes dead and Fill gets
// an empty list.
void ShareHistoryContent::ChangeContent() {
    const std::shared_ptr<Save::ShareData>& gift = key;
    // Names show as they were typed, never as markup.
    if (engine::Text* name = nameText.get()) name->SetText(gift ? RichTextEscape::Escape(GiftFactory::CharaName(*gift)) : "");
    if (engine::Text* date = dateText.get()) date->SetText(gift ? GiftFactory::DateString(*gift) : "");
    if (engine::Button* resend = resendButton.get()) resend->SetInteractable(gift && SharePicture::CanReshare(*gift));

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (gift && gift->Chara) {
        if (gift->Chara->IsMix()) {
            // Null parts are skipped, so the sprites after a gap move up one place in the list.
            for (const MixPartsOds* part : MixPartsOds::GetPatterns(gift->Chara->CharaId))
                if (part) sprites.push_back(part->Icon());
        } else {
            sprites.push_back(ResourceManager::GetSprite(HedgehogOds::IconSpriteName(gift->Chara->CharaId)));
        }
    }
    FittedIcons::Fill(iconImages, sprites, iconSize);
}

void ShareHistoryContent::Preview() {
    std::shared_ptr<Save::ShareData> gift = key;
    if (!gift) return;
    PlaySe(SoundId::se01_sentaku);
    // Asked again at the tap: a gift whose time ran out since the cell was filled gets a preview
    // without the resend button.
    if (!SharePicture::CanReshare(*gift)) {
        PresentPreview::Show(std::move(gift));
        return;
    }
    // The action captures nothing from the cell and gets the gift as its argument, so it still
    // works once the cell shows another gift.
    PresentPreview::Show(std::move(gift), ShareScene::ResendSprite, [](std::shared_ptr<Save::ShareData> data) {
        // The preview goes first: the naming window takes the screen.
        PresentPreview::Close();
        ShareScene::ResendAsync(std::move(data)).Forget();
    });
}

void ShareHistoryContent::Resend() {
    std::shared_ptr<Save::ShareData> gift = key;
    engine::Button* resend = resendButton.get();
    if (!gift || !resend || !resend->interactable()) return;
    PlaySe(SoundId::se01_sentaku);
    ShareScene::ResendAsync(std::move(gift)).Forget();
}

}  // namespace LocalApplication
