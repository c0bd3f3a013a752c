#include "game/care/book/IllustrationScene.h"

#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"

namespace LocalApplication {

int IllustrationScene::tab_ = IllustrationScene::TabHedgehog;
bool IllustrationScene::isSingle_ = false;
const IIllustrationOds* IllustrationScene::detailData_ = nullptr;

int IllustrationScene::Tab() { return tab_; }

void IllustrationScene::Tab(int value) {
    tab_ = value;
    DetailData(nullptr);
}

bool IllustrationScene::isSingle() { return isSingle_; }

const IIllustrationOds* IllustrationScene::DetailData() { return detailData_; }

void IllustrationScene::DetailData(const IIllustrationOds* value) {
    if (dynamic_cast<const HedgehogOds*>(value)) {
        tab_ = TabHedgehog;
    } else if (dynamic_cast<const FlowerKindOds*>(value) || dynamic_cast<const FlowerVariationOds*>(value)) {
        tab_ = TabFlower;
    }
    isSingle_ = value != nullptr;
    detailData_ = value;
}

void IllustrationScene::OpenAlbum(const IIllustrationOds* entry) { detailData_ = entry; }

void IllustrationScene::Back() {}

std::vector<const HedgehogOds*> IllustrationScene::HedgehogEntries() { return {}; }

std::vector<const FlowerKindOds*> IllustrationScene::FlowerEntries(int) { return {}; }

std::string IllustrationScene::TabSprite(int) { return {}; }

float IllustrationScene::ListWidth() { return 560.0f; }

float IllustrationScene::CanvasWidth() { return 750.0f; }

std::string IllustrationScene::PageLabel(int, int) { return {}; }

void IllustrationScene::ChangeTab(int, bool, bool) {}

void IllustrationScene::Start() {}

void IllustrationScene::Update() {}

void IllustrationScene::OnDestroy() {}

void IllustrationScene::ShowSingle() {}

void IllustrationScene::BuildTabs() {}

engine::Task<void> IllustrationScene::MarkInitialized() { co_return; }

}  // namespace LocalApplication
