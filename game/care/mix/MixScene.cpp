#include "game/care/mix/MixScene.h"

#include "game/care/mix/MixSample.h"

namespace LocalApplication {

const engine::AnimationCurve MixScene::arrowCurve{{0.1f, 0.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.9f, 0.0f}};

bool MixScene::IsChanging() const {
    for (const MixSample* sample : mixSamples)
        if (sample && sample->IsChanging()) return true;
    return false;
}

void MixScene::Select(MixSample* sample) { (void)sample; }
void MixScene::ReGenerate() {}
void MixScene::Back() {}
void MixScene::CancelSelect(bool playSe) { (void)playSe; }
void MixScene::SetIcons(const std::vector<engine::GameObject*>& icons, const MixSample* sample) {
    (void)icons;
    (void)sample;
}
engine::GameObject* MixScene::CreateIcons(const std::vector<const MixPartsOds*>& partsList, engine::Transform* parent,
                                          float x, float y) {
    (void)partsList;
    (void)parent;
    (void)x;
    (void)y;
    return nullptr;
}
void MixScene::ChangeKeep(MixSample* sample, bool on) {
    (void)sample;
    (void)on;
}
void MixScene::Commit(MixSample* sample) { (void)sample; }
void MixScene::Start() {}
void MixScene::Update() {}
void MixScene::OnDestroy() {}
engine::Task<void> MixScene::ShowDialogAsync() { co_return; }
engine::Task<void> MixScene::ReGenerateAsync() { co_return; }
engine::Task<void> MixScene::ChangeTexture(std::shared_ptr<engine::Texture2D> texture) {
    (void)texture;
    co_return;
}
void MixScene::OpenConfirm(MixSample* sample) { (void)sample; }
void MixScene::SetUpCamera() {}
void MixScene::SetUpBackground() {}
void MixScene::SetUpArrows() {}
int MixScene::IndexOf(const MixSample* sample) const {
    for (std::size_t i = 0; i < mixSamples.size(); ++i)
        if (mixSamples[i] == sample) return static_cast<int>(i);
    return -1;
}

}  // namespace LocalApplication
