/*
 * Loads a house advert's picture and shows it on a black panel with a close button. Load starts
 * the detached LoadAsync, which stores the picture in state_ and then reports. Show reads that
 * state once while building, so a picture that arrives later does not appear on a panel already
 * up. The button handlers hold copies and engine references instead of the LocalAd, so they do not
 * depend on its lifetime.
 */
#include "game/menu/adverts/LocalAd.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/core/UtilScene.h"
#include "game/menu/adverts/AdAddressCodes.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

constexpr const char* kCloseLabel = "×";
constexpr const char* kCloseFont = "Arial.ttf";

std::atomic<std::uint64_t> nextId{1};

// The flow owns what it uses: the advert may be replaced while it waits.
engine::Task<void> LoadAsync(std::weak_ptr<std::shared_ptr<engine::Texture2D>> slot, std::shared_ptr<IAdData> data,
                             engine::TimeSpan timeout, std::function<void()> onLoaded,
                             engine::CancellationToken lifetime) {
    std::shared_ptr<engine::Texture2D> texture;
    try {
        // A picture at hand still arrives after the caller has returned.
        if (data->isLoaded()) {
            auto late = engine::Yield(engine::FramePhase::PostLateUpdate, lifetime);
            co_await late;
        }
        // A zero or negative timeout means no time limit; only the advert's own lifetime can then
        // cancel the fetch.
        if (timeout <= engine::TimeSpan::Zero()) {
            auto fetch = data->GetTextureAsync(lifetime);
            texture = co_await fetch;
        } else {
            // Linked to lifetime, so the fetch is given up at the time limit or when the advert
            // goes, whichever is first. The source stays in this coroutine's frame until the fetch
            // is over.
            auto limit = engine::CancellationTokenSource::CreateLinkedTokenSource({lifetime});
            limit.CancelAfter(timeout.TotalSeconds());
            auto fetch = data->GetTextureAsync(limit.Token());
            texture = co_await fetch;
        }
    } catch (...) {
        // Failed, timed out or given up: the advert stays unloaded.
        co_return;
    }
    // The slot shares ownership with the advert's state_, so the lock fails once that state is
    // freed. The lifetime is asked as well, because a fetch may complete although it was
    // cancelled.
    auto stored = slot.lock();
    if (!texture || !stored || lifetime.IsCancellationRequested()) co_return;
    *stored = std::move(texture);
    // Called only after the picture is stored, so the listener can show it at once. A failed load
    // is not reported, and callers need a time limit of their own.
    if (onLoaded) onLoaded();
}

}  // namespace

// Ids count up from 1, and the atomic counter gives no two adverts the same one, even if they are
// made on different threads.
LocalAd::LocalAd(std::shared_ptr<IAdData> adData) : adData_(std::move(adData)), id_(nextId++) {}

// Stops a load still under way; a panel on screen is not removed here.
LocalAd::~LocalAd() { lifetime_.Cancel(); }

void LocalAd::Load(engine::TimeSpan timeout, std::function<void()> onLoaded) {
    if (!adData_) return;
    // The flow holds the picture's slot weakly, so it needs nothing of this
    // object once it is gone.
    std::shared_ptr<std::shared_ptr<engine::Texture2D>> slot(state_, &state_->texture);
    LoadAsync(slot, adData_, timeout, std::move(onLoaded), lifetime_.Token()).Forget();
}

// Scales by the tighter side and keeps the proportions, enlarging small pictures too. If the box
// were 600 by 400, a 1200 by 400 picture would give factors 2 and 1, take 2 and become 600 by 200.
// A size without area gets the whole box, which also avoids dividing by zero.
engine::Vector2 LocalAd::FitPicture(engine::Vector2 picture) {
    if (picture.x <= 0.0f || picture.y <= 0.0f) return kPictureBox;
    const float factor = std::max(picture.x / kPictureBox.x, picture.y / kPictureBox.y);
    return {picture.x / factor, picture.y / factor};
}

void LocalAd::Show(std::function<void()> onPanelGone) {
    DestroyPanel();
    auto panelBuilder = std::make_shared<PanelBuilder>();
    panelBuilder->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    panelBuilder->SetParent(Util::GetMainCanvasObject(true));
    panelBuilder->SetName(kPanelName);
    engine::GameObject* content = panelBuilder->Show();
    if (!content) return;
    engine::GameObject* root = PanelBuilder::PanelRoot(content);
    panel_ = root;
    // Tied to the panel's root, so the report comes whichever way the panel goes: the close
    // button, DestroyPanel or the scene's end.
    RxUtil::DoOnDestroy(root, [onPanelGone = std::move(onPanelGone)] {
        if (onPanelGone) onPanelGone();
    });

    const engine::Ref<engine::GameObject> panelRef = root;
    auto close = std::make_shared<ButtonBuilder>();
    close->SetParent(content);
    close->SetName(kCloseName);
    close->SetSize(kCloseSize);
    close->SetOrigin(engine::TextAnchor::UpperRight);
    close->SetPosition(0.0f, 0.0f);
    close->SetAction([panelRef] {
        if (panelRef) engine::Object::Destroy(panelRef.get());
    });
    if (engine::GameObject* button = close->Show()) {
        // The button's own image goes so that only the glyph is seen; the selectable is then
        // pointed at the label, as its old target is being destroyed.
        if (auto* image = button->GetComponent<engine::Image>()) engine::Object::Destroy(image);
        auto label = std::make_shared<TextBuilder>(kCloseLabel, false);
        label->SetParent(button);
        label->SetColor(engine::Color::white());
        label->SetFontSize(kCloseFontSize);
        label->SetFont(ResourceManager::GetBuiltinFont(kCloseFont));
        label->ResizeForPreffedSize();
        label->SetAnchor(0.5f, 0.5f);
        label->SetPosition(0.0f, 0.0f);
        if (auto* text = label->Show<engine::Text>()) {
            if (auto* selectable = button->GetComponent<engine::Selectable>()) selectable->SetTargetGraphic(text);
        }
        // Once the template's image is really gone, the whole square takes
        // the tap again, not just the glyph.
        const engine::Ref<engine::GameObject> buttonRef = button;
        RxUtil::DoNextFrame(2, [buttonRef] {
            if (buttonRef && !buttonRef->IsBeingDestroyed()) buttonRef->AddComponent<engine::NonDrawingGraphic>();
        });
    }

    auto picture = std::make_shared<ButtonBuilder>();
    picture->SetParent(content);
    picture->SetName(kPictureName);
    picture->SetSize(kPictureBox);
    picture->SetAnchor(0.5f, 0.5f);
    picture->SetPosition(0.0f, 0.0f);
    // Copied now, so the tap needs neither this object nor its data. Without data the link is
    // empty.
    const std::string link = adData_ ? adData_->linkUrl() : std::string();
    picture->SetAction([link] {
        // Only addresses the game may open leave the app; the advert stays.
        if (IsAllowedAdAddress(link)) engine::UrlOpener::Open(link);
    });
    if (engine::GameObject* button = picture->Show()) {
        if (auto* image = button->GetComponent<engine::Image>()) engine::Object::Destroy(image);
        const auto& texture = state_->texture;
        auto raw = std::make_shared<RawImageBuilder>();
        raw->SetTexture(texture);
        raw->SetParent(button);
        raw->SetAnchor(0.5f, 0.5f);
        raw->SetPosition(0.0f, 0.0f);
        // Without a loaded picture the frame takes the full box size, and the panel still opens
        // and can be closed.
        raw->SetSize(texture ? FitPicture(engine::Vector2(static_cast<float>(texture->width()),
                                                          static_cast<float>(texture->height())))
                             : kPictureBox);
        if (auto* graphic = raw->Show<engine::Graphic>()) {
            if (auto* selectable = button->GetComponent<engine::Selectable>()) selectable->SetTargetGraphic(graphic);
        }
    }
}

// Show calls this first, so one advert never holds two panels. The checks cover a panel that its
// close button has already removed.
void LocalAd::DestroyPanel() {
    if (panel_ && !panel_->IsBeingDestroyed()) engine::Object::Destroy(panel_.get());
    panel_ = nullptr;
}

}  // namespace LocalApplication
