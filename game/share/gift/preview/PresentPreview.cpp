#include "game/share/gift/preview/PresentPreview.h"

namespace LocalApplication {

namespace {
PresentPreview* liveInstance = nullptr;
}  // namespace

PresentPreview* PresentPreview::instance() { return liveInstance; }

void PresentPreview::Awake() {
    if (liveInstance == nullptr) liveInstance = this;
}

void PresentPreview::OnDestroy() {
    if (liveInstance == this) liveInstance = nullptr;
}

bool PresentPreview::IsWrapping(const Save::ShareData& data) { return !data.Wrapping.empty() && data.Wrapping[0] >= 0; }

void PresentPreview::Show(ShareDataPtr) {}
void PresentPreview::Show(ShareDataPtr, const std::string&, ShareAction) {}
void PresentPreview::ShowChara(ShareDataPtr, const std::string&, ShareAction) {}
void PresentPreview::ShowChara(std::shared_ptr<Save::PresentData>) {}
engine::Task<void> PresentPreview::OpenWrappingAsync(ShareDataPtr) { co_return; }
void PresentPreview::Close() {}
engine::RectTransform* PresentPreview::PreviewPanel() { return nullptr; }

}  // namespace LocalApplication
