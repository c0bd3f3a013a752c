#include "game/core/scenes/TitleScene.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/LocalizableString.h"
#include "game/core/NonLocalizable.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/scenes/TermsDialog.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/Support.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilLanguage.h"

namespace LocalApplication {
namespace {

engine::Vector2 SpriteSize(const engine::Sprite& sprite) { return {sprite.rect().width, sprite.rect().height}; }

// The picture at that size; an image without a picture is switched off
// rather than drawn as a blank rectangle.
void ShowPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 size) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
    if (sprite) static_cast<engine::RectTransform*>(image->transform())->SetSizeDelta(size);
}

std::string SupportId() { return Support::GetSupportId(SaveDataManager::Instance()->GetSupportNumber()); }

}  // namespace

std::shared_ptr<TitleSeason> TitleScene::SeasonArt(Season season) {
    auto art = TitleSeason::GetTitle(season);
    if (season == Season::Spring) return art;
    auto spring = TitleSeason::GetTitle(Season::Spring);
    if (!art) return spring;
    if (spring) art->FillMissingFrom(*spring);
    return art;
}

void TitleScene::Start() {
    // The title is never reloaded from the background.
    if (PauseLoader* loader = PauseLoader::Existing()) engine::Object::Destroy(loader->gameObject());
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    if (versionText) versionText->SetText("Ver." + engine::AppInfo::Version());
    if (supportIdText) {
        supportIdText->SetText(std::make_shared<LocalizableString>("サポートID:{0}"),
                               {std::make_shared<NonLocalizable>(SupportId())});
    }

    const std::shared_ptr<TitleSeason> art = SeasonArt(Season::GetRealSeason());
    // The canvas takes the screen's size once its scaler has run.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 canvasSize;
    if (background) {
        if (auto* root = dynamic_cast<engine::RectTransform*>(background->transform()->root()))
            canvasSize = {root->rect().width, root->rect().height};
    }
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    if (art) {
        ShowArt(*art, canvasSize);
        fallFlowers = art->Flowers();
    } else {
        engine::Log::Warning("TitleScene: no title art for the season, nor for spring");
        ShowArt(TitleSeason(), canvasSize);
        fallFlowers.clear();
    }
    UpdateLogo(art ? art : std::make_shared<TitleSeason>(), canvasSize, token).Forget();
    fallers.clear();
    FallFlowers(token).Forget();
    for (const auto& restart : characters) RestartCharacter(restart, token).Forget();
}

engine::Task<void> TitleScene::RestartCharacter(std::function<void()> restart, engine::CancellationToken token) {
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    if (restart) restart();
}

void TitleScene::ShowArt(const TitleSeason& art, engine::Vector2 canvasSize) {
    if (const auto& back = art.BackSprite()) {
        const engine::Vector2 size = SpriteSize(*back);
        const float scale = std::max(canvasSize.x / size.x, canvasSize.y / size.y);
        ShowPicture(background.get(), back, size * scale);
    } else {
        ShowPicture(background.get(), nullptr, {});
    }
    const auto& top = art.TopFrame();
    ShowPicture(topFrame.get(), top,
                top ? Util::CalcInscribedSize(SpriteSize(*top), {canvasSize.x, canvasSize.y * 1.5f}) : engine::Vector2{});
    const auto& bottom = art.BottomFrame();
    ShowPicture(bottomFrame.get(), bottom,
                bottom ? Util::CalcInscribedSize(SpriteSize(*bottom), canvasSize) : engine::Vector2{});
}

engine::Task<void> TitleScene::UpdateLogo(std::shared_ptr<TitleSeason> art, engine::Vector2 canvasSize,
                                          engine::CancellationToken token) {
    while (true) {
        const auto sprite = art->GetLogoSprite();
        ShowPicture(logo.get(), sprite, sprite ? Util::CalcInscribedSize(SpriteSize(*sprite), canvasSize) : canvasSize);
        co_await engine::WaitUntilValueChanged([] { return Settings::Language(); }, engine::FramePhase::Update, token);
    }
}

engine::Task<void> TitleScene::FallFlowers(engine::CancellationToken token) {
    Util::Shuffle(offsets_);
    const float y = 0.6f * Util::GetMainCanvasSize().y;
    FlowerFaller::SetEndLine(-y);
    offsetIndex_ = 0;
    side_ = -1.0f;
    for (float a = 0.0f; y - a > FlowerFaller::endLine(); a += 50.0f) CreateFlower(y - a);
    while (true) {
        co_await engine::Delay(1.0, engine::DelayType::Scaled, engine::FramePhase::Update, token);
        CreateFlower(y);
    }
}

void TitleScene::CreateFlower(float height) {
    if (fallFlowers.empty()) return;
    std::shared_ptr<engine::Sprite> sprite = Util::RandomChoice(fallFlowers);
    const float x = Util::RandomFloat(-12.0f, 12.0f) + offsets_[offsetIndex_] * side_;
    const float y = height + Util::RandomFloat(10.0f, 30.0f) + sprite->rect().height / 2.0f;
    const auto finished = std::find_if(fallers.begin(), fallers.end(), [](const FlowerFaller& f) { return f.IsFinished() && f.target; });
    if (finished != fallers.end()) {
        finished->Restart(std::move(sprite), x, y);
    } else {
        auto builder = std::make_shared<ImageBuilder>(sprite, false);
        builder->SetParent(flowersParent.get());
        builder->SetPosition(x, y);
        builder->SetSizeBySprite();
        builder->NonRaycastTarget(true);
        builder->SetRotation(Util::RandomFloat(-45.0f, 45.0f));
        if (auto* image = builder->Show<engine::Image>()) fallers.emplace_back(image);
    }
    ++offsetIndex_;
    side_ = -side_;
    if (offsetIndex_ == offsets_.size()) {
        Util::Shuffle(offsets_);
        offsetIndex_ = 0;
    }
}

void TitleScene::Update() {
    if (raycaster && raycaster->enabled() && GameInput::IsDown("Cancel", false)) PanelBuilder::CloseNewestPanel();
    for (std::size_t i = fallers.size(); i-- > 0;) fallers[i].Fall();
}

void TitleScene::Click() {
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (SaveDataManager::Instance()->IsProgressFlag(SaveDataManager::ProgressId::TermsAgree)) {
        OpenNextScene();
        return;
    }
    engine::Ref<TitleScene> self(this);
    TermsDialog::Show([self] {
        SaveDataManager::Instance()->SetProgressFlag(SaveDataManager::ProgressId::TermsAgree, true, true);
        if (self) self->OpenNextScene();
    });
}

void TitleScene::OpenNextScene() { SceneLoader::LoadScene(StagioScene::Loading, SceneLoader::defaultTransitionTime); }

void TitleScene::OpenLanguageWindow() {
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    UIUtil::OpenLanguageWindow();
}

void TitleScene::CopySupportId() { engine::Clipboard::SetText(SupportId()); }

void TitleScene::ResetCaches() {
    // A copy: a reset may add another.
    const auto resets = cacheResets_;
    for (const auto& reset : resets) {
        if (reset) reset();
    }
}

void TitleScene::AddCacheReset(std::function<void()> reset) { cacheResets_.push_back(std::move(reset)); }

}  // namespace LocalApplication
