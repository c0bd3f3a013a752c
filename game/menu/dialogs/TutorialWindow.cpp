/*
 * Builds a modal lesson panel and turns taps on its button into awaitable results. Build makes the
 * panel, window, text, optional picture and button once; ShowRow then edits those same objects,
 * and WaitClickAsync parks a completion source in the shared Clicks record. The button completes
 * that source, while destruction of the panel cancels it, so a waiter ends either way.
 */
#include "game/menu/dialogs/TutorialWindow.h"

#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/ui/Image.h"
#include "game/core/RxUtil.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/core/SoundId.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/WindowBuilder.h"

namespace LocalApplication {
namespace {

engine::RectTransform* AsRect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// The row's help picture from its atlas; null without one.
std::shared_ptr<engine::Sprite> HelpPicture(const TutorialOds& row) {
    const std::optional<SpriteName> name = row.HelpSprite();
    return name ? MasterSprite(*name) : nullptr;
}

}  // namespace

TutorialWindow::TutorialWindow(engine::Transform* parent, const TutorialOds& first, Layout layout)
    : layout_(layout) {
    Build(parent, first);
}

TutorialWindow::~TutorialWindow() = default;

// Offsets count downwards from the window's top, so they are negative. With kSingle and a picture
// 200 high, the result is -(200 + 10) - 40 = -250; without a picture it is just -40.
float TutorialWindow::TextTop(const engine::Sprite* picture) const {
    if (!picture) return kTextTop;
    return -(BuilderSprite::PixelSize(*picture).y + layout_.pictureGap) + kTextTop;
}

void TutorialWindow::Build(engine::Transform* parent, const TutorialOds& first) {
    PanelBuilder pb;
    pb.SetParent(parent);
    engine::GameObject* content = pb.Show();
    // With no panel, panel_ stays empty: isOpen is false and WaitClickAsync throws at once.
    if (!content) return;
    engine::GameObject* root = PanelBuilder::PanelRoot(content);
    // Not a "UiPanel": the back key must not close a lesson.
    root->SetTag(engine::GameObject::kUntagged);
    panel_ = root;
    // The callbacks capture this shared record and not the window object, so they still work on
    // valid memory after the TutorialWindow is gone.
    const std::shared_ptr<Clicks> clicks = clicks_;
    RxUtil::DoOnDestroy(root, [clicks] {
        clicks->closed = true;
        // Moving the source out empties pending before the waiter is told, so a source is
        // completed at most once.
        if (auto pending = std::move(clicks->pending)) pending->TrySetCanceled();
    });

    const std::shared_ptr<engine::Sprite> picture = HelpPicture(first);
    WindowBuilder wb;
    wb.SetParent(content);
    wb.SetText(first.Text());
    wb.SetTextOffset(kTextSide, TextTop(picture.get()), -kTextSide, kTextBottom);
    wb.SetSize(first.WindowSize());
    window_ = AsRect(wb.Show());
    if (!window_) return;
    text_ = AsRect(wb.tb->go.get());
    if (picture) CreatePicture(picture);

    ButtonBuilder check;
    check.SetImage(kButtonSprite);
    check.SetSizeBySprite();
    check.SetAnchor(0.5f, 0.0f);
    check.SetPivot(0.5f, 0.0f);
    check.SetPosition(0.0f, layout_.buttonY);
    check.SetSound(std::string(SoundId::se01_sentaku));
    check.SetParent(window_.get());
    check.SetAction([clicks] {
        // A tap with nobody waiting finds pending null and is dropped. The slot is emptied before
        // the result is set, so a waiter that resumes at once and waits again does not get its new
        // source wiped.
        if (auto pending = std::move(clicks->pending)) pending->TrySetResult();
    });
    check.Show();
}

void TutorialWindow::CreatePicture(std::shared_ptr<engine::Sprite> picture) {
    ImageBuilder ib(std::move(picture), false);
    ib.SetSizeBySprite();
    ib.SetOrigin(engine::TextAnchor::UpperCenter);
    ib.SetPosition(0.0f, kPictureY);
    ib.NonRaycastTarget(true);
    ib.SetParent(window_.get());
    picture_ = ib.Show();
}

// Works in place so that the button and its click handler survive from row to row.
void TutorialWindow::ShowRow(const TutorialOds& row) {
    if (!window_) return;
    window_->SetSizeDelta(row.WindowSize());
    const std::shared_ptr<engine::Sprite> picture = HelpPicture(row);
    if (picture) {
        // An existing picture object is reused, even one hidden by an earlier row without a
        // picture; its size must be set again because sprites differ.
        if (auto* image = picture_ ? picture_->GetComponent<engine::Image>() : nullptr) {
            image->SetSprite(picture);
            image->SetNativeSize();
            picture_->SetActive(true);
        } else {
            CreatePicture(picture);
        }
    } else if (picture_) {
        picture_->SetActive(false);
    }
    if (!text_) return;
    // The top edge follows the new picture's height, or returns to kTextTop without one. The right
    // inset is set again because the offset is written as a pair.
    text_->SetOffsetMax({-kTextSide, TextTop(picture.get())});
    if (auto* text = text_->GetComponent<LocalizationText>()) text->SetText(TextBuilder::MakeText(row.Text()));
}

// Supports one wait at a time, since a new call overwrites pending. The local pointer keeps the
// source alive during the await, after the button or the watch has moved it out of the record.
engine::Task<void> TutorialWindow::WaitClickAsync() {
    const std::shared_ptr<Clicks> clicks = clicks_;
    if (clicks->closed || !panel_) throw engine::OperationCanceledException();
    auto pending = std::make_shared<engine::CompletionSource<>>();
    clicks->pending = pending;
    co_await *pending;
}

void TutorialWindow::Close() {
    if (panel_) engine::Object::Destroy(panel_.get());
}

}  // namespace LocalApplication
