// Photo mode's save into an album: making room in a full album by deleting
// a photo in its pages, then the done window with the favourite toggle and
// the share buttons.
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RxUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/PhotoRecord.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/photo/mode/PhotoModeParts.h"
#include "game/share/ShareHelper.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UiColors.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

bool IsFreeAlbum(int albumId) { return albumId == IPhotoTarget::FreeAlbumId; }

// The share runs on after the window closes, so it keeps the record itself.
engine::Task<void> ShareAsync(std::shared_ptr<Save::PhotoData> photo) {
    // The record is a by-value parameter, so it lives in the coroutine's frame and the reference
    // passed here stays valid across the wait.
    auto share = PhotoRecord::ShareAsync(*photo, ShareType::Chooser);
    co_await share;
}

// A null dialog counts as already closed, so a window that could not be shown does not hold up the
// flow that waits for it.
engine::Task<void> WaitForDialog(engine::GameObject* dialog) {
    if (!dialog) co_return;
    auto gone = engine::WaitUntilDestroy(dialog);
    co_await gone;
}

// The newest object tagged "UiPanel", being destroyed or not.
engine::GameObject* LastPanel() {
    // The order of the search result is taken as the order of creation, and null means that no
    // panel is left.
    const std::vector<engine::GameObject*> panels = engine::GameObject::FindGameObjectsWithTag(PanelBuilder::kPanelTag);
    return panels.empty() ? nullptr : panels.back();
}

// Under the safe area after the album view, so it stands over the view.
engine::Transform* OverAlbumView() {
    SafeAreaResize* safeArea = Util::GetSafeArea();
    return safeArea ? safeArea->transform() : nullptr;
}

// Asks whether to delete the photo at index of the album, showing it.
void AskDelete(int albumId, int index, const std::shared_ptr<Save::PhotoData>& photo) {
    // The album id and index are fixed at the tap, and the photo goes only on YES. Without a
    // record the question still appears, just without its picture.
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetParent(OverAlbumView());
    dialog->SetSize(450.0f, 600.0f);
    // The 340 leaves room for the picture above the text: a frame of 310 units centred 185 below
    // the top edge reaches 185 + 155 = 340.
    dialog->SetTextOffset(30.0f, -340.0f, -30.0f, 160.0f);
    dialog->SetText(PhotoMode::kDeletePhotoText, true);
    dialog->SetButtonListener(DialogBuilder::YES,
                              [albumId, index] { AlbumManager::Instance()->RemovePhoto(albumId, index, true); });
    engine::GameObject* content = dialog->Show();
    if (!content || content->transform()->childCount() == 0 || !photo) return;
    PhotoModeParts::ShowFramedPicture(PhotoRecord::Texture(*photo), content->transform()->GetChild(0));
}

}  // namespace

// Owns the texture from here until the album takes it. While photo mode lives, each way out clears
// isShoting_, since the callers leave it set when they start this flow. A new early return must do
// the same, and must release the texture if the album has not taken it yet.
engine::Task<void> PhotoMode::SaveAlbumAsync(engine::Ref<PhotoMode> self, int albumId,
                                             std::shared_ptr<engine::Texture2D> texture) {
    // A full album first goes through MakeRoomAsync. False from there covers a dropped shot, an
    // album that is still full and a photo mode that has closed.
    if (!AlbumManager::Instance()->CanAddAlbum(albumId, 1)) {
        auto room = MakeRoomAsync(self, albumId, texture);
        const bool hasRoom = co_await room;
        if (!hasRoom || !self) {
            if (self) self->isShoting_ = false;
            PhotoModeParts::Release(texture);
            co_return;
        }
    }
    // Covers an album that had room from the start: that path skips the check above, and the
    // handle may be empty already.
    if (!self) {
        PhotoModeParts::Release(texture);
        co_return;
    }
    std::shared_ptr<Save::PhotoData> photo = AlbumManager::Instance()->AddPhoto(albumId, texture, true);
    if (!photo) {
        PhotoModeParts::Release(texture);
        self->isShoting_ = false;
        co_return;
    }
    // The photo cache owns the picture now.
    texture.reset();

    // Shared between the toggle in the window, which writes it, and this flow, which reads it
    // after the window has closed.
    auto favourite = std::make_shared<bool>(false);
    engine::GameObject* dialog = OpenSavedDialog(albumId, photo, favourite);
    auto closed = WaitForDialog(dialog);
    co_await closed;
    if (!self) co_return;
    // Applied once, from the final state of the toggle, so ticking and unticking it again changes
    // nothing in the album.
    if (*favourite) AlbumManager::Instance()->ChangeBestShot(albumId, *photo, true);
    self->states_->Change(self->charSelectState_);
    self->isShoting_ = false;
}

// Tells the player that the album is full, opens it over a fresh panel with taps turned into
// delete questions, and waits until a photo has gone or the player leaves. True means that there
// is room for one photo, the shot was not dropped and photo mode is still alive.
engine::Task<bool> PhotoMode::MakeRoomAsync(engine::Ref<PhotoMode> self, int albumId,
                                            std::shared_ptr<engine::Texture2D> texture) {
    auto full = std::make_shared<DialogBuilder>(DialogType::Ok);
    full->SetText(kAlbumFullText, true);
    auto shown = WaitForDialog(full->Show());
    co_await shown;
    auto frame = engine::NextFrame();
    co_await frame;
    // Photo mode may have closed while the notice was up. Nothing shared has been changed yet, so
    // returning here needs no clean-up.
    if (!self) co_return false;

    // Leaving by the panel's back button throws the shot away, after the
    // warning.
    auto dropped = std::make_shared<bool>(false);
    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) co_return false;
    // Held weakly, so the wait below notices when something else destroys the panel.
    const engine::Ref<engine::GameObject> panelRoot = PanelBuilder::PanelRoot(content);

    std::shared_ptr<CharaAlbum> album = CharaAlbum::Make(albumId);
    // selectAction is static and shared with other users of the album cells, so the old one is
    // kept and put back after the wait. A return added between here and that restore would leave
    // the delete question on later album views.
    auto previous = PhotoContent::selectAction;
    // The static action must not keep the album alive, so it locks a weak pointer on each tap and
    // ignores taps once the album is gone.
    std::weak_ptr<CharaAlbum> weakAlbum = album;
    PhotoContent::selectAction = [albumId, weakAlbum](PhotoContent& cell) {
        auto open = weakAlbum.lock();
        if (!open) return;
        AskDelete(albumId, cell.index(), open->Item(cell.index()));
    };
    if (album) album->OpenWithoutMode();

    // The panel's back button stands over the album view and goes with the
    // panel.
    engine::GameObject* bar = UIUtil::CreateEmpty("PhotoModeReplaceBack", OverAlbumView());
    // Stretched over its whole parent, so the back button's lower-left anchor falls on the corner
    // of the safe area.
    if (auto* rt = bar ? dynamic_cast<engine::RectTransform*>(bar->transform()) : nullptr) {
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
    }
    const engine::Ref<engine::GameObject> backBar = bar;
    RxUtil::DoOnDestroy(
        panelRoot.get(),
        [backBar] {
            if (backBar) engine::Object::Destroy(backBar.get());
        },
        false);
    // Refusing the warning needs no handler: the album stays open and the player can go on
    // choosing a photo to delete.
    PhotoModeParts::ShowBackButton(bar, [self, dropped] {
        if (!self) return;
        self->CheckGaidanceWindow(
            [self, dropped] {
                // The shot goes when the flow below ends, which this close
                // brings about.
                *dropped = true;
                if (Album* open = Album::CurrentAlbum()) open->Close();
                if (self) self->isShoting_ = false;
            },
            nullptr);
    });

    // Polled until one condition ends the wait. Deleting a single photo from a full album makes
    // CanAddAlbum true, so the flow goes on without another tap. With no album the wait ends at
    // once and the check for room below returns false. The null tests stand before IsClosed, which
    // needs an album.
    auto done = [self, panelRoot, album, albumId] {
        return !self || !panelRoot || !album || album->IsClosed() || AlbumManager::Instance()->CanAddAlbum(albumId, 1);
    };
    auto wait = engine::WaitUntil(done);
    co_await wait;

    // The wait may have ended for different reasons, so both the album and the panel are closed
    // only if they are still there. Destroying the panel also takes the back bar along, through
    // its destroy handler.
    if (album && !album->IsClosed()) album->Close();
    if (panelRoot) engine::Object::Destroy(panelRoot.get());
    PhotoContent::selectAction = previous;

    // A dropped shot is refused even if the album has room by now.
    if (!self || *dropped || !AlbumManager::Instance()->CanAddAlbum(albumId, 1)) co_return false;
    // The delete question may still be closing: go on once it has.
    if (engine::GameObject* last = LastPanel()) {
        auto gone = WaitForDialog(last);
        co_await gone;
    }
    // Photo mode may have closed during the last wait, so the handle is tested once more.
    co_return static_cast<bool>(self);
}

// Builds the done window and returns its content for the caller to wait on, or null if it could
// not be shown. The favourite choice leaves through the shared flag, not through the return value.
engine::GameObject* PhotoMode::OpenSavedDialog(int albumId, const std::shared_ptr<Save::PhotoData>& photo,
                                               std::shared_ptr<bool> favourite) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetSize(600.0f, 560.0f);
    dialog->SetTextOffset(30.0f, -40.0f, -30.0f, 340.0f);
    if (IsFreeAlbum(albumId)) {
        dialog->SetText(kSavedFreeText, true);
    } else {
        dialog->SetText(kSavedCharaText, true);
        dialog->AddTextArg(SaveDataManager::Instance()->GetCharaName(albumId));
    }
    engine::GameObject* content = dialog->Show();
    if (!content || content->transform()->childCount() == 0) return content;
    engine::Transform* window = content->transform()->GetChild(0);

    // The free album gets no favourite toggle, so its flag stays false and SaveAlbumAsync never
    // marks a best shot there.
    if (!IsFreeAlbum(albumId)) {
        ToggleBuilder toggle;
        toggle.SetImage(kFavoriteOffSprite);
        toggle.SetSizeBySprite();
        toggle.SetPosition(-170.0f, 50.0f);
        auto on = std::make_shared<ImageBuilder>(kFavoriteOnSprite, false);
        on->SetSizeByParent();
        // The picture covers the toggle, so it must let touches through to it.
        on->NonRaycastTarget(true);
        toggle.SetTarget(on);
        toggle.SetAction([favourite](bool isOn) { *favourite = isOn; });
        // The label's whole area toggles too: a clear touch area under it,
        // a child of the toggle, so its clicks reach the toggle.
        auto area = std::make_shared<ImageBuilder>();
        area->SetColor(engine::Color::clear());
        area->SetSize(355.0f, 50.0f);
        area->SetAnchor(1.0f, 0.5f);
        area->SetPivot(0.0f, 0.5f);
        toggle.AddChild(area);
        auto label = std::make_shared<TextBuilder>(kFavoriteText, true);
        label->SetSize(350.0f, 50.0f);
        label->SetAnchor(1.0f, 0.5f);
        label->SetPivot(0.0f, 0.5f);
        // The label starts 5 units right of the toggle and is 350 wide, so it ends at 355, the
        // right edge of the touch area.
        label->SetPosition(5.0f, 0.0f);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
        label->SetWordWrap(engine::HorizontalWrapMode::Wrap);
        label->SetColor(UiColors::textColor);
        label->ResizeForBestFit();
        toggle.AddChild(label);
        toggle.SetName("FavoriteToggle");
        toggle.SetParent(window);
        toggle.Show(false);
    }

    // Each entry is a sprite and its height above the window's bottom edge; both buttons get the
    // same action.
    const std::pair<const char*, float> shareButtons[] = {{kShareSaveSprite, 200.0f}, {kShareSprite, 150.0f}};
    for (const auto& [sprite, y] : shareButtons) {
        ButtonBuilder share;
        share.SetImage(sprite);
        share.SetSizeBySprite();
        share.SetAnchor(0.5f, 0.0f);
        share.SetPosition(0.0f, y);
        share.SetName(sprite);
        // The button holds the record by shared pointer, and the share is started detached, so
        // closing the window does not stop it.
        share.SetAction([photo] {
            if (photo) ShareAsync(photo).Forget();
        });
        share.SetParent(window);
        share.Show();
    }
    return content;
}

}  // namespace LocalApplication
