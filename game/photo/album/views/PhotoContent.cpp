/*
 * Draws one grid cell for the photo at its index in the current album view and handles its taps.
 * ChangeContent does the binding: it releases the former photo, takes the new one, redraws the
 * parts and restarts the watches. Two flows change the marks later, one for the new mark and one
 * for the best-shot icon. Each has its own cancellation source, which is cancelled on rebinding
 * and on destruction, so that a flow does not go on for a photo the cell has given up. Select
 * passes a tap to the static selectAction shared by the cells, or opens the viewer.
 */
#include "game/photo/album/views/PhotoContent.h"

#include "engine/async/WaitUntil.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/LabelColorList.h"
#include "game/photo/album/PhotoRecord.h"
#include "game/photo/album/rows/AlbumChoices.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumTitlePlate.h"
#include "game/photo/album/views/LabelChoiceWindow.h"
#include "game/photo/album/views/PhotoViewer.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// Whether the rectangle lies at least partly on the main canvas.
bool OnScreen(engine::RectTransform* target) {
    engine::Canvas* canvas = Util::GetMainCanvas(false);
    auto* screen = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    // With no main canvas nothing counts as on screen, so a new photo keeps its flag.
    if (!screen || !target || !target->gameObject()->activeInHierarchy()) return false;
    return UIUtil::GetUIRect(screen).Overlaps(UIUtil::GetUIRect(target));
}

}  // namespace

std::function<void(PhotoContent& cell)> PhotoContent::selectAction;

engine::Color32 PhotoContent::PinColor(int index) {
    // The second step brings negative indices into range, as % keeps the sign: 7 gives 1, and -1
    // gives 5.
    const int at = ((index % 6) + 6) % 6;
    return PinColors[static_cast<std::size_t>(at)];
}

int PhotoContent::AlbumId() {
    const Album* album = Album::CurrentAlbum();
    return album && album->IsCharaAlbum() ? album->AlbumId() : NoAlbumId;
}

bool PhotoContent::Selecting() const {
    // The image's own active flag is the only record of the state, so it holds even while a parent
    // is hidden.
    const engine::Image* mark = selectingImage.get();
    return mark && mark->gameObject()->activeSelf();
}

void PhotoContent::SetSelecting(bool on) { SetShown(selectingImage.get(), on); }

bool PhotoContent::ShowsNew() const {
    const engine::Image* mark = newImage.get();
    return mark && mark->gameObject()->activeSelf();
}

bool PhotoContent::ShowsBestShot() const {
    const engine::Image* mark = bestShotIcon.get();
    return mark && mark->gameObject()->activeSelf();
}

void PhotoContent::InitContent() {
    SetShown(newImage.get(), false);
    SetShown(bestShotIcon.get(), false);
    SetShown(selectingImage.get(), false);
}

void PhotoContent::ChangeContent() {
    // Must come before photoData is replaced: it uses the old photo's shotTime to tell the cache
    // that the picture is no longer displayed here.
    Undisplay();
    const Album* album = Album::CurrentAlbum();
    photoData = album ? album->Item(index()) : nullptr;
    if (photoData) PhotoCache::SetDisplaying(photoData->shotTime, true);
    ShowThumbnail();
    AlbumManager* store = AlbumManager::Instance();
    labelData = photoData && store ? store->GetLabelData(photoData->LabelId) : nullptr;
    CheckLabel();
    CheckBestShot();
    if (engine::Image* image = pin.get()) image->SetColor(pinColor());
    StopNewWatch();
    // A new photo starts without its mark as well; WatchNewAsync shows it once the cell is really
    // on screen.
    SetShown(newImage.get(), false);
    if (photoData && photoData->IsNew) {
        newWatch_.emplace();
        WatchNewAsync(newWatch_->Token()).Forget();
    }
}

void PhotoContent::ShowThumbnail() {
    engine::Image* image = thumbnailImage.get();
    if (!image) return;
    // A picture that is missing or does not decode shows as a grey square.
    std::shared_ptr<engine::Sprite> thumbnail = photoData ? PhotoRecord::Thumbnail(*photoData) : nullptr;
    // The colour is chosen first, because the next line moves the thumbnail away.
    image->SetColor(thumbnail ? engine::Color::white() : engine::Color(LabelColorList::DisableColor));
    image->SetSprite(std::move(thumbnail));
}

void PhotoContent::Undisplay() {
    if (photoData) PhotoCache::SetDisplaying(photoData->shotTime, false);
}

void PhotoContent::CheckLabel() {
    engine::Image* frame = labelFrame.get();
    // A negative id is the no-label entry and hides the frame just as a null label does.
    if (labelData && labelData->LabelId >= 0) {
        SetShown(frame, true);
        if (frame) frame->SetColor(AlbumLabel::Color(*labelData));
        if (LocalizationText* text = labelText.get())
            text->SetText(AlbumSelectContent::ShownName(LabelSelector(labelData)));
    } else {
        SetShown(frame, false);
    }
    SetLabelFrame();
}

void PhotoContent::SetLabelFrame() {
    // Set only while this cell's viewer is open; otherwise there is nothing to update.
    engine::Button* button = detailLabelFrame.get();
    if (!button) return;
    if (!labelData || labelData->LabelId < 0) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    if (engine::Graphic* target = button->targetGraphic()) target->SetColor(AlbumLabel::Color(*labelData));
    const std::shared_ptr<ILocalizable> name = AlbumSelectContent::ShownName(LabelSelector(labelData));
    if (engine::Text* text = detailLabelText.get()) {
        AlbumTitlePlate::SetLabelName(text, name);
    } else {
        // The text is created once and then reused through the Ref. When the Ref is empty, the
        // next call makes another.
        detailLabelText = AlbumTitlePlate::AddLabelName(button->gameObject(), name);
    }
}

// Asks the store anew and replaces any running watch. The watch only takes the icon off, so a
// photo that becomes the best shot later needs another call to show it.
void PhotoContent::CheckBestShot() {
    StopBestShotWatch();
    const int albumId = AlbumId();
    AlbumManager* store = AlbumManager::Instance();
    const bool best = albumId != NoAlbumId && photoData && store && store->IsBestShot(albumId, index());
    SetShown(bestShotIcon.get(), best);
    if (best) {
        bestShotWatch_.emplace();
        WatchBestShotAsync(bestShotWatch_->Token()).Forget();
    }
}

void PhotoContent::Select() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(SoundId::se01_sentaku);
    SetShown(newImage.get(), false);
    // A tap ends the new mark early, without waiting for the cell to leave the screen.
    StopNewWatch();
    if (selectAction) {
        // The action may end the mode and clear itself: run a copy.
        const auto action = selectAction;
        action(*this);
        return;
    }
    PhotoViewer::Open(*this);
}

void PhotoContent::OpenLabelList() { LabelChoiceWindow::Open(*this); }

void PhotoContent::OpenAlbumList(engine::GameObject* detailPanel) { PhotoViewer::OpenAlbumList(*this, detailPanel); }

void PhotoContent::OnDestroy() {
    Undisplay();
    StopNewWatch();
    StopBestShotWatch();
}

void PhotoContent::StopNewWatch() {
    // The flow holds only a token, so it is cancelled before its source is dropped.
    if (newWatch_) newWatch_->Cancel();
    newWatch_.reset();
}

void PhotoContent::StopBestShotWatch() {
    if (bestShotWatch_) bestShotWatch_->Cancel();
    bestShotWatch_.reset();
}

// Runs in three steps: wait until the cell is on screen, show the mark and clear the flag in the
// store, then hide the mark when the cell leaves the screen. A cell that is never seen leaves the
// flag set.
engine::Task<void> PhotoContent::WatchNewAsync(engine::CancellationToken token) {
    const engine::Ref<PhotoContent> self(this);
    auto* rect = static_cast<engine::RectTransform*>(transform());
    // self is tested first, since rect is a plain pointer that is good only while the cell exists.
    auto visible = [self, rect] { return self && OnScreen(rect); };
    co_await engine::WaitUntil(visible, engine::FramePhase::PreLateUpdate, token);
    if (!self || !photoData) co_return;
    SetShown(newImage.get(), true);
    // The store forgets the flag at once: the player has seen the photo.
    if (AlbumManager* store = AlbumManager::Instance()) {
        // The photo is looked up by shotTime in its own album, because the cell's index counts in
        // the open view's list. In a label album, cell 0 may be photo 8 of the album that holds
        // it.
        const int albumId = store->GetCharaAlbumId(*photoData);
        const AlbumManager::PhotoList& photos = store->GetCharaAlbum(albumId);
        for (std::size_t i = 0; i < photos.size(); ++i) {
            if (photos[i]->shotTime == photoData->shotTime) {
                store->DeleteNewPhoto(albumId, static_cast<int>(i), true);
                break;
            }
        }
    }
    co_await engine::WaitWhile(visible, engine::FramePhase::PreLateUpdate, token);
    if (self) SetShown(newImage.get(), false);
}

engine::Task<void> PhotoContent::WatchBestShotAsync(engine::CancellationToken token) {
    const engine::Ref<PhotoContent> self(this);
    // Kept from the start, so opening another album also ends the watch, even if the same index is
    // a best shot there.
    const int albumId = AlbumId();
    auto still = [self, albumId] {
        AlbumManager* store = AlbumManager::Instance();
        return self && AlbumId() == albumId && store && store->IsBestShot(albumId, self->index());
    };
    // Checked each frame instead of being told of a change, so the icon goes whichever code gave
    // the best shot to another photo.
    co_await engine::WaitWhile(still, engine::FramePhase::Update, token);
    if (self) SetShown(bestShotIcon.get(), false);
}

}  // namespace LocalApplication
