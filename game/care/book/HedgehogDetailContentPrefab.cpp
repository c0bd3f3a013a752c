/*
 * Builds the creature card's object tree and wires it to its HedgehogDetailContent component.
 * Create makes the root and the component first, then hangs each piece under the root with the
 * flower card's shared helpers, storing in the component's fields the pieces it fills later.
 * Positions count from the card's centre with y pointing up. Buttons reach the component through
 * Bind, and Register enters Create under kName in the template registry.
 */
#include "game/care/book/HedgehogDetailContentPrefab.h"

#include <functional>
#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/FlowerDetailContentPrefab.h"
#include "game/care/book/HedgehogDetailContent.h"
#include "game/core/ResourceManager.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {
namespace {

using Parts = FlowerDetailContentPrefab;

// The image becomes a button that runs the card's operation.
void Bind(engine::Image* image, engine::Ref<HedgehogDetailContent> card,
          std::function<void(HedgehogDetailContent&)> operation) {
    // The image has to take pointer hits, or the button placed on it could not be clicked.
    image->SetRaycastTarget(true);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // The listener keeps a Ref and looks the card up at each click, so a click that finds no card
    // does nothing.
    button->onClick().Add([card, operation] {
        if (HedgehogDetailContent* target = card.get()) operation(*target);
    });
}

}  // namespace

engine::GameObject* HedgehogDetailContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = Parts::Card(kName, parent, kSize);
    auto* card = root->gameObject()->AddComponent<HedgehogDetailContent>();
    const engine::Ref<HedgehogDetailContent> self(card);

    card->namePlate = Parts::Label("Name", root, {0.0f, 300.0f}, {340.0f, 64.0f}, 36);
    Bind(Parts::Picture("Rename", root, {200.0f, 300.0f}, {48.0f, 48.0f}, "pencil"), self,
         [](HedgehogDetailContent& c) { c.OpenNameChanger(); });
    card->rareText = Parts::Label("Rare", root, {-185.0f, 252.0f}, {110.0f, 36.0f}, 22);
    card->englishNameText = Parts::Label("EnglishName", root, {30.0f, 252.0f}, {300.0f, 36.0f}, 24);

    engine::Image* pictureFrame = Parts::Picture("PictureFrame", root, {0.0f, 125.0f}, {230.0f, 230.0f});
    pictureFrame->SetSprite(ResourceManager::GetSprite(kPictureFrameSprite));
    pictureFrame->SetType(engine::Image::Type::Sliced);
    // The images share one centre and size, so the part icons overlay into a single picture.
    for (int i = 0; i < kIconImageCount; ++i)
        card->iconImages.push_back(Parts::Picture("Icon" + std::to_string(i), root, {0.0f, 125.0f},
                                                  HedgehogDetailContent::charaIconSize));
    // At 210 units inside the 230 frame the photo leaves a rim of 10 on each side. It starts
    // hidden, so the icons are what shows until the card has a photo.
    card->photoImage = Parts::Picture("Photo", root, {0.0f, 125.0f}, {210.0f, 210.0f});
    card->photoImage->gameObject()->SetActive(false);
    Bind(Parts::Picture("Album", root, {185.0f, 50.0f}, {80.0f, 80.0f}, "icon_albam"), self,
         [](HedgehogDetailContent& c) { c.OpenAlbum(); });

    Parts::Heading("せいかく", root, {0.0f, -20.0f}, {300.0f, 34.0f}, 22);
    card->personalitytext = Parts::Label("Personality", root, {0.0f, -62.0f}, {450.0f, 56.0f}, 24);

    Parts::Heading("なでた回数", root, {-100.0f, -118.0f}, {220.0f, 36.0f}, 22);
    card->skinskipCountText = Parts::Label("Strokes", root, {120.0f, -118.0f}, {180.0f, 36.0f}, 28,
                                           engine::TextAnchor::MiddleRight);
    Parts::Heading("来た回数", root, {-100.0f, -158.0f}, {220.0f, 36.0f}, 22);
    card->comeCountText = Parts::Label("Visits", root, {120.0f, -158.0f}, {180.0f, 36.0f}, 28,
                                       engine::TextAnchor::MiddleRight);

    Parts::Heading("よく咲かせた植物", root, {-125.0f, -212.0f}, {230.0f, 34.0f}, 20);
    Parts::Heading("よく遊んだグッズ", root, {125.0f, -212.0f}, {230.0f, 34.0f}, 20);
    for (int rank = 0; rank < HedgehogDetailContent::DisplayRanking; ++rank) {
        // Ranks 0, 1 and 2 give steps of 0, 75 and 150: flowers stand at x -200, -125 and -50,
        // goods at 50, 125 and 200. Each middle icon is thus centred under its heading, and
        // 65-wide icons keep gaps of 10.
        const float step = 75.0f * static_cast<float>(rank);
        engine::Image* flower = Parts::Picture("Flower" + std::to_string(rank), root, {-200.0f + step, -270.0f},
                                               HedgehogDetailContent::rankingIconSize);
        // The rank is captured by value because the loop variable is gone by the time of a click.
        Bind(flower, self, [rank](HedgehogDetailContent& c) { c.OpenRankingFlower(rank); });
        // Hidden until the card has something to show at this rank; the list index equals the
        // rank.
        flower->gameObject()->SetActive(false);
        card->flowerIcons.push_back(flower);
        engine::Image* goods = Parts::Picture("Goods" + std::to_string(rank), root, {50.0f + step, -270.0f},
                                              HedgehogDetailContent::rankingIconSize);
        goods->gameObject()->SetActive(false);
        card->goodsIcons.push_back(goods);
    }
    return root->gameObject();
}

void HedgehogDetailContentPrefab::Register() {
    engine::TemplateRegistry::Register(kName, &HedgehogDetailContentPrefab::Create);
}

}  // namespace LocalApplication
