// Photo mode's creature shot: the capture cut to the frame, the question
// whether to keep it, the warning before it is thrown away, and the choice
// of another album.
#include <exception>

#include "engine/render/RenderDevice.h"
#include "game/core/CameraUtil.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundManager.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/ScreenShot.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/album/rows/AlbumChoices.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/photo/mode/PhotoFrameGeometry.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/photo/mode/PhotoModeParts.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UiColors.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// The save question's texture and whether its save has begun, shared by
// the question's buttons and the warning it opens.
struct PendingShot {
    // Moved out when a save or the album choice takes over, so it is empty from then on.
    std::shared_ptr<engine::Texture2D> texture;
    // Set before the window is destroyed, so a second tap or a late cancel finds the shot already
    // taken and does nothing.
    bool saving = false;
    // Filled in only after the window is shown; the button actions read it through the shared
    // struct when tapped.
    engine::Ref<engine::GameObject> dialog;
};

}  // namespace

// The sound starts before the capture is awaited. An exception from the capture passes through to
// the caller, which must catch it or pass it on.
engine::Task<std::shared_ptr<engine::Texture2D>> PhotoMode::ShotScreen(int width, int height) {
    SoundManager::Instance()->PlaySe(SoundId::se15_shutter);
    auto capture =
        ScreenShot::TakeScreenShotAsync(width, height, CameraUtil::GetMainCamera(), engine::TextureFormat::RGB24);
    co_return co_await capture;
}

// Needs a live photo mode on entry; after the capture the handle is tested again. If a picture
// results, isShoting_ stays true on return and the check window's handlers clear it later. The
// failing paths clear it here.
engine::Task<void> PhotoMode::ShotCharaAsync(engine::Ref<PhotoMode> self, float canvasScale) {
    self->isShoting_ = true;
    // Read once, so the capture and the crop work with the same size even if the screen changes
    // during the wait.
    const int width = engine::RenderDevice::screenWidth();
    const int height = engine::RenderDevice::screenHeight();
    std::shared_ptr<engine::Texture2D> capture;
    try {
        auto shot = ShotScreen(width, height);
        capture = co_await shot;
    } catch (const std::exception&) {
        // No picture to be had (the camera went): nothing to keep.
        capture = nullptr;
    }
    if (!self) {
        PhotoModeParts::Release(capture);
        co_return;
    }
    // Done before the result is looked at, so the camera can be moved again after a failed capture
    // too.
    self->SetCameraControl(true);
    if (!capture) {
        self->isShoting_ = false;
        co_return;
    }
    const CropBlock block = PhotoFrameGeometry::Crop(self->photoRect_, canvasScale, width, height);
    std::shared_ptr<engine::Texture2D> cropped =
        TextureUtil::Crop(capture.get(), block.x, block.y, block.width, block.height);
    // The crop has its own pixels, so the full-screen picture can go before the resize.
    PhotoModeParts::Release(capture);
    if (!cropped) {
        self->isShoting_ = false;
        co_return;
    }
    const engine::Vector2 saved = PhotoFrameGeometry::SavedSize(self->portrait_);
    // The stored size depends on the orientation alone, so shots of one orientation get equal
    // dimensions however large the frame was.
    cropped->Resize(static_cast<int>(saved.x), static_cast<int>(saved.y));
    self->CreateCheckWindow(std::move(cropped));
}

// Takes over the texture and asks whether to keep it. YES saves into the creature's own album, the
// button below the window leads to the album list, and NO, cancel and the back action share one
// cancel that goes through the discard warning. Each of these leads to the end of the shot or back
// to this question.
void PhotoMode::CreateCheckWindow(std::shared_ptr<engine::Texture2D> texture) {
    if (!target_) {
        PhotoModeParts::Release(texture);
        isShoting_ = false;
        return;
    }
    // Read now and captured by value, so the save does not depend on the target still being there
    // when YES is tapped.
    const int albumId = target_->AlbumId();
    auto shot = std::make_shared<PendingShot>();
    shot->texture = std::move(texture);
    const engine::Ref<PhotoMode> self = this;

    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo, false, false);
    dialog->SetSize(450.0f, 600.0f);
    dialog->SetTextOffset(30.0f, -340.0f, -30.0f, 160.0f);
    if (albumId == IPhotoTarget::FreeAlbumId) {
        dialog->SetText(kSaveFreeText, true);
    } else {
        dialog->SetText(kSaveCharaText, true);
        // The name is put into rich text, so it is escaped first and markup characters in it show
        // as plain characters.
        dialog->AddTextArg(RichTextEscape::Escape(target_->CharaName()), false);
    }
    // The back key's rule of closing the newest panel must not reach it:
    // its cancel is photo mode's back action.
    dialog->SetTag("Untagged");

    auto cancel = std::make_shared<std::function<void()>>();
    // The cancel re-arms itself through a weak link, so it owns no cycle.
    *cancel = [self, shot, weak = std::weak_ptr<std::function<void()>>(cancel)] {
        if (!self || shot->saving) return;
        // Cleared while the warning is up, so the back key cannot start a second cancel underneath
        // it.
        self->backAction_ = nullptr;
        // The first function runs on YES, the second when the warning is gone. YES clears
        // isShoting_, which tells the second that the question has ended. After NO it is still
        // set, so the back action is armed again. With the warning switched off only the first one
        // runs.
        self->CheckGaidanceWindow(
            [self, shot] {
                PhotoModeParts::Release(shot->texture);
                if (shot->dialog) engine::Object::Destroy(shot->dialog.get());
                if (self) self->isShoting_ = false;
            },
            [self, weak] {
                // Back at the question.
                if (!self || !self->isShoting_) return;
                // The lock fails once the question's handlers are gone, and then there is nothing
                // left to arm.
                if (auto again = weak.lock()) self->backAction_ = *again;
            });
    };
    dialog->SetButtonListener(DialogBuilder::YES, [self, shot, albumId] {
        if (!self || shot->saving) return;
        shot->saving = true;
        if (shot->dialog) engine::Object::Destroy(shot->dialog.get());
        self->backAction_ = nullptr;
        SaveAlbumAsync(self, albumId, std::move(shot->texture)).Forget();
    });
    dialog->SetButtonListener(DialogBuilder::NO, [cancel] { (*cancel)(); });
    dialog->SetOnCancel([cancel] { (*cancel)(); });
    engine::GameObject* content = dialog->Show();
    // Without a window no button could ever end the shot, so it is ended here.
    if (!content) {
        PhotoModeParts::Release(shot->texture);
        isShoting_ = false;
        return;
    }
    shot->dialog = PanelBuilder::PanelRoot(content);
    engine::Transform* window = content->transform()->childCount() > 0 ? content->transform()->GetChild(0) : nullptr;
    if (window) {
        // The picture in the window holds its own reference, so the pixels can stay until the
        // window is destroyed.
        PhotoModeParts::ShowFramedPicture(shot->texture, window);

        ButtonBuilder choose;
        choose.SetImage(kAlbumChoiceSprite);
        choose.SetSize(320.0f, 70.0f);
        choose.SetLabel(kAlbumChoiceText, engine::HorizontalWrapMode::Wrap);
        choose.LabelResizeForBestFit();
        choose.SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
        choose.SetLabelColor(UiColors::textColor);
        choose.SetAnchor(0.5f, 0.0f);
        choose.SetPivot(0.5f, 1.0f);
        // Anchored to the window's bottom edge with its pivot at the top, so the button hangs
        // outside: from 30 to 30 + 70 = 100 units below the edge.
        choose.SetPosition(0.0f, -30.0f);
        choose.SetAction([self, shot] {
            if (!self || shot->saving) return;
            shot->saving = true;
            if (shot->dialog) engine::Object::Destroy(shot->dialog.get());
            self->backAction_ = nullptr;
            self->OpenAlbumChoice(std::move(shot->texture));
        });
        choose.SetParent(window);
        choose.Show();
    }
    // Armed last, once there is a window to cancel.
    backAction_ = [cancel] { (*cancel)(); };
}

// Runs yes after the discard warning, or at once if the player has switched the warning off. In
// that case onClose is not called, so a caller must not rely on it for clean-up that is always
// needed.
void PhotoMode::CheckGaidanceWindow(std::function<void()> yes, std::function<void()> onClose) {
    SaveDataManager* save = SaveDataManager::Instance();
    if (save->IsProgressFlag(DiscardWarningFlag)) {
        if (yes) yes();
        return;
    }
    auto ticked = std::make_shared<bool>(false);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kDiscardText, true);
    dialog->SetButtonListener(DialogBuilder::YES, std::move(yes));
    // However it closes, the box counts.
    dialog->SetOnDestroy([ticked, onClose = std::move(onClose)] {
        // Written for NO as well as YES; an unticked box leaves the flag alone and the warning
        // comes again next time.
        if (*ticked) SaveDataManager::Instance()->SetProgressFlag(DiscardWarningFlag, true, true);
        if (onClose) onClose();
    });
    engine::GameObject* content = dialog->Show();
    if (!content || content->transform()->childCount() == 0) return;
    PhotoModeParts::ShowNeverAgainBox(content->transform()->GetChild(0), ticked);
}

// Lists the albums in a panel and hands the shot to SaveAlbumAsync for the row tapped. The panel's
// destroy handler is the one place that ends the choice, so the back button needs only to destroy
// the panel.
void PhotoMode::OpenAlbumChoice(std::shared_ptr<engine::Texture2D> texture) {
    const engine::Ref<PhotoMode> self = this;
    auto shot = std::make_shared<PendingShot>();
    shot->texture = std::move(texture);

    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) {
        PhotoModeParts::Release(shot->texture);
        isShoting_ = false;
        return;
    }
    const engine::Ref<engine::GameObject> panelRoot = PanelBuilder::PanelRoot(content);
    PhotoModeParts::ShowBackButton(content, [panelRoot] {
        if (panelRoot) engine::Object::Destroy(panelRoot.get());
    });

    std::vector<AlbumChoice> items;
    // The free album stands first, then one entry for each enabled creature kind.
    items.push_back(FreeAlbumSelector::Selector());
    for (int kind : SaveDataManager::Instance()->GetEnableCharaIds()) {
        items.push_back(std::make_shared<CharaAlbumSelector>(kind));
    }
    float safeHeight = 1334.0f;
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) safeHeight = safeArea->scaledSafeArea().height;
    auto list = std::make_shared<HeavyListBuilder<AlbumSelectContent, AlbumChoice>>(
        ResourceManager::GetPrefab(PrefabId::AlbumSelectContent), std::move(items));
    list->SetUiSize(543.0f, 165.0f);
    list->SetUiSpacing(0.0f, 5.0f);
    list->DisableBg(true);
    // With the fallback height the list is 1334 - 280 = 1054 units high. Rows step by 165 + 5 =
    // 170, so about six are visible at once.
    list->SetSize(550.0f, safeHeight - 280.0f);
    list->SetPosition(0.0f, 20.0f);
    list->SetParent(content);
    list->Show();

    auto hint = std::make_shared<DialogBuilder>(DialogType::Ok);
    hint->SetText(kChooseAlbumText, true);
    // Not waited for: the rows and their tap action are set up while the hint is still on screen.
    hint->Show();

    // The rows' tap picks the album while the list is up; the old tap comes
    // back with the list's end, and without a pick the shot is dropped.
    auto chosen = std::make_shared<bool>(false);
    auto previous = AlbumSelectContent::clickAction;
    AlbumSelectContent::clickAction = [self, shot, chosen, panelRoot](AlbumSelectContent& row) {
        if (*chosen || !row.choice()) return;
        *chosen = true;
        // Read before the panel goes, since the row belongs to it.
        const int albumId = row.choice()->AlbumId();
        if (panelRoot) engine::Object::Destroy(panelRoot.get());
        if (!self) {
            PhotoModeParts::Release(shot->texture);
            return;
        }
        SaveAlbumAsync(self, albumId, std::move(shot->texture)).Forget();
    };
    RxUtil::DoOnDestroy(
        panelRoot.get(),
        [self, shot, chosen, previous] {
            // Put back after a pick and after leaving without one, as both destroy the panel.
            AlbumSelectContent::clickAction = previous;
            if (*chosen) return;
            PhotoModeParts::Release(shot->texture);
            if (self) self->isShoting_ = false;
        },
        false);
}

}  // namespace LocalApplication
