#include "game/care/PreviewScene.h"

#include <algorithm>

namespace LocalApplication {

PreviewScene::CharaHashPtr PreviewScene::charaHash() { return nullptr; }
void PreviewScene::SetCharaHash(CharaHashPtr) {}

void PreviewScene::End() {}
void PreviewScene::Back() {}
void PreviewScene::PullAllFlowers() {}
void PreviewScene::EndCore() {}
void PreviewScene::ExitScene(const std::string&) {}
engine::Task<void> PreviewScene::TutorialAsync() { co_return; }
engine::Task<void> PreviewScene::CheckPreviewWindowAsync() { co_return; }

float PreviewScene::ZoomFactor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f) return MinZoom;
    return std::max(MinZoom, screenHeight / screenWidth / TallRatio);
}

void PreviewScene::Start() {}
void PreviewScene::Update() {}
void PreviewScene::OnDestroy() {}
void PreviewScene::CheckBackKey() {}
void PreviewScene::Discard() {}

}  // namespace LocalApplication
