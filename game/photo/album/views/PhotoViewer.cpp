/*
 * Shows one album photo enlarged in a popup and wires up the buttons that act on it. Open builds
 * the window from top to bottom and picks the buttons by whether PhotoContent has a current album
 * id: creature albums get delete, move, label list and favourite, the other case gets the jump to
 * the creature album. The handlers outlive the building code, so they hold Refs, shared pointers
 * or plain ids and test them again when they run. Changes go through AlbumManager, and after a
 * removal or a move the panel is closed and the current album reorganised. OpenAlbumList opens the
 * second window, in which the target of a move is chosen.
 */
#include "game/photo/album/views/PhotoViewer.h"

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/UtilSize.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/LabelColorList.h"
#include "game/photo/album/PhotoRecord.h"
#include "game/photo/album/rows/AlbumChoiceWindow.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumButton.h"
#include "game/photo/album/views/AlbumDialogs.h"
#include "game/photo/album/views/AlbumTitlePlate.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

constexpr const char* kBackSprite = "photo_back";
constexpr const char* kPinSprite = "frame_pin";
constexpr const char* kLabelSprite = "album_list_2";
constexpr const char* kToCharaSprite = "icon_albamheidou";
constexpr const char* kDeleteSprite = "photo_delete";
constexpr const char* kMoveSprite = "photo_move";
constexpr const char* kLabelListSprite = "album_regist";
constexpr const char* kHelpSprite = "icon_help";
constexpr const char* kFavouriteSprite = "favorite_icon";
constexpr const char* kFavouriteOffSprite = "favorite_icon_off";
constexpr const char* kShareSprite = "snsicon_tate";
constexpr float kIconBox = 45.0f;

using Panel = engine::Ref<engine::GameObject>;

// Destroys the panel only if the Ref still finds it, so callers may close one that is already
// gone.
void Close(const Panel& panel) {
    if (engine::GameObject* root = panel.get()) engine::Object::Destroy(root);
}

void Reorganise() {
    if (Album* album = Album::CurrentAlbum()) album->OrganizeList();
}

// Buttons along an edge stand on it by their own edge (pivot = anchor), so
// the bottom row clears the close button whatever the art's size.
template <typename F>
engine::GameObject* WindowButton(engine::RectTransform* window, const char* sprite, engine::Vector2 anchor,
                                 engine::Vector2 position, F action) {
    // The anchor goes in twice, as anchor and as pivot: with {0.5, 0} and y 110 the button's lower
    // edge stands 110 above the window's.
    return ShowAlbumButton(window, sprite, anchor, anchor, position, std::move(action));
}

// Adds the backing, the picture and the pin in that order, so that each later one lies over the
// earlier. The picture's size decides the backing's size and the pin's height, so it is worked out
// first.
void ShowPhoto(engine::RectTransform* window, const PhotoContent& cell) {
    // A picture that is missing or does not decode shows as a grey square.
    const std::shared_ptr<engine::Texture2D> texture = cell.photoData ? PhotoRecord::Texture(*cell.photoData) : nullptr;
    const engine::Vector2 size = PhotoViewer::DisplaySize(texture.get());

    ImageBuilder back(kBackSprite, false);
    back.SetParent(window);
    back.SetSlicedType();
    back.SetAnchor(0.5f, 1.0f);
    // The backing is larger than the picture and its centre 15 lower, which leaves a wider strip
    // below. For a 300 x 300 picture it is 330 x 355: 15 at each side, 12.5 above and 42.5 below.
    back.SetSize(size.x + 30.0f, size.y + 55.0f);
    back.SetPosition(0.0f, -215.0f);
    back.NonRaycastTarget(true);
    back.Show();

    if (texture) {
        RawImageBuilder photo(texture, {});
        photo.SetParent(window);
        photo.SetAnchor(0.5f, 1.0f);
        photo.SetSize(size);
        photo.SetPosition(0.0f, -200.0f);
        photo.Show();
    } else {
        ImageBuilder grey(std::shared_ptr<engine::Sprite>(), false);
        grey.SetParent(window);
        grey.SetAnchor(0.5f, 1.0f);
        grey.SetSize(size);
        grey.SetPosition(0.0f, -200.0f);
        grey.SetColor(LabelColorList::DisableColor);
        grey.NonRaycastTarget(true);
        // A plain square: no sprite of the template's either.
        if (engine::GameObject* made = grey.Show()) {
            if (auto* image = made->GetComponent<engine::Image>()) image->SetSprite(nullptr);
        }
    }

    ImageBuilder pin(kPinSprite, false);
    pin.SetParent(window);
    pin.SetSizeBySprite();
    pin.SetAnchor(0.5f, 1.0f);
    // The picture's centre is at y -200, so this keeps the pin's centre 10 above its top edge at
    // any height: for 300 the edge is at -50 and the pin at -40.
    pin.SetPosition(0.0f, size.y * 0.5f - 190.0f);
    pin.SetColor(cell.pinColor());
    pin.NonRaycastTarget(true);
    pin.Show();
}

// Shows the label plate under the window's top. In a creature album it is a button that jumps to
// the label's album; otherwise it has no action and makes no sound. The made button is stored in
// the cell before SetLabelFrame is called on it.
void ShowLabelButton(engine::RectTransform* window, PhotoContent& cell, const Panel& panel, bool charaAlbum) {
    const engine::Ref<PhotoContent> target(&cell);
    ButtonBuilder label;
    label.SetParent(window);
    label.SetImage(kLabelSprite);
    label.SetSizeBySprite();
    label.SetPosition(0.0f, -75.0f);
    if (charaAlbum) {
        label.SetAction([target, panel] {
            PhotoContent* c = target.get();
            AlbumManager* store = AlbumManager::Instance();
            // Checked at the click and not at building, since the label may have changed or been
            // removed while the viewer was open. The checks come before Close, so a jump that
            // cannot happen leaves the viewer standing.
            if (!c || !c->labelData || !store || !store->ContainsLabel(c->labelData->LabelId) || !Album::changeAlbum) return;
            const int labelId = c->labelData->LabelId;
            Close(panel);
            Album::changeAlbum(LabelAlbum::Make(labelId));
        });
    } else {
        label.NoSound();
    }
    engine::GameObject* made = label.Show();
    if (!made) return;
    AlbumTitlePlate::AddLabelDecorations(made, true, 15.0f, {});
    cell.detailLabelFrame = made->GetComponent<engine::Button>();
    cell.SetLabelFrame();
}

// The delete and favourite handlers name the photo by the album id and index read here, not by
// asking the cell again, so they do not depend on the cell still existing.
void ShowCharaButtons(engine::RectTransform* window, PhotoContent& cell, const Panel& panel) {
    const engine::Ref<PhotoContent> target(&cell);
    const int albumId = PhotoContent::AlbumId();
    const int index = cell.index();

    WindowButton(window, kDeleteSprite, {0.5f, 0.0f}, {-150.0f, 110.0f}, [panel, albumId, index] {
        // Nothing is removed until the dialog calls back. The photo leaves the store before the
        // album is reorganised, so the list is built without it.
        AlbumDialogs::ConfirmDelete([panel, albumId, index] {
            Close(panel);
            if (AlbumManager* store = AlbumManager::Instance()) store->RemovePhoto(albumId, index, true);
            Reorganise();
        });
    });
    WindowButton(window, kMoveSprite, {0.5f, 0.0f}, {0.0f, 110.0f}, [target, panel] {
        if (PhotoContent* c = target.get()) c->OpenAlbumList(panel.get());
    });
    engine::GameObject* regist = WindowButton(window, kLabelListSprite, {0.5f, 0.0f}, {150.0f, 110.0f}, [target] {
        if (PhotoContent* c = target.get()) c->OpenLabelList();
    });
    SaveDataManager* save = SaveDataManager::Instance();
    // The help mark hangs on the label list button while the tutorial's flag is unset. The flag is
    // read once, as the viewer is built.
    if (regist && save && !save->IsProgressFlag(SaveDataManager::ProgressId::BestShotTutorial)) {
        ImageBuilder help(kHelpSprite, false);
        help.SetParent(regist);
        help.SetSizeBySprite();
        help.SetAnchor(1.0f, 1.0f);
        help.SetPivot(0.8f, 0.8f);
        help.NonRaycastTarget(true);
        help.Show();
    }

    // The free album has no favourite.
    if (albumId == GameConst::FreeAlbumId) return;
    AlbumManager* store = AlbumManager::Instance();
    const bool best = store && store->IsBestShot(albumId, index);
    ButtonBuilder favourite;
    favourite.SetParent(window);
    favourite.SetImage(best ? kFavouriteSprite : kFavouriteOffSprite);
    favourite.SetSizeBySprite();
    favourite.SetAnchor(0.0f, 1.0f);
    favourite.SetPivot(0.0f, 1.0f);
    favourite.SetPosition(40.0f, -50.0f);
    // The action needs the button's object, which exists only after Show. It therefore captures
    // this empty holder, which is filled below once the object is made.
    auto button = std::make_shared<engine::Ref<engine::GameObject>>();
    favourite.SetAction([target, button, albumId, index] {
        AlbumManager* albums = AlbumManager::Instance();
        if (!albums) return;
        // The state is read again at each click, so the button toggles. On photo 4, the first
        // click passes 4 and shows the lit icon; the next finds it to be the best shot, passes -1
        // to clear it and shows the unlit one.
        const bool wasBest = albums->IsBestShot(albumId, index);
        albums->ChangeBestShot(albumId, wasBest ? -1 : index, true);
        if (engine::GameObject* made = button->get()) {
            if (auto* image = made->GetComponent<engine::Image>())
                image->SetSprite(ResourceManager::GetSprite(wasBest ? kFavouriteOffSprite : kFavouriteSprite));
        }
        if (PhotoContent* c = target.get()) c->CheckBestShot();
    });
    *button = favourite.Show();
    // Reached only when there is a favourite button, as the free album has already returned. The
    // dialogs run on by themselves and the viewer does not wait for them.
    if (save && !save->IsProgressFlag(SaveDataManager::ProgressId::MedalIconTutorial)) {
        AppUtil::ShowTutorialDialogsAsync(window->parent(), TutorialIds::MedalIconTutorial(),
                                          SaveDataManager::ProgressId::MedalIconTutorial)
            .Forget();
    }
}

// Offers the way from a label album to the creature album the photo belongs to. The target album
// is looked up once here; without a store or photo data there is neither button nor icons.
void ShowToCharaButton(engine::RectTransform* window, const PhotoContent& cell, const Panel& panel) {
    AlbumManager* store = AlbumManager::Instance();
    if (!store || !cell.photoData) return;
    const int albumId = store->GetCharaAlbumId(*cell.photoData);
    engine::GameObject* button = WindowButton(window, kToCharaSprite, {0.5f, 0.0f}, {0.0f, 110.0f}, [panel, albumId] {
        // Tested before closing, so that the viewer does not vanish when there is nothing to
        // switch albums.
        if (!Album::changeAlbum) return;
        Close(panel);
        Album::changeAlbum(CharaAlbum::Make(albumId));
    });
    // Beside the button's middle, which stands on y 110.
    const float middle = 110.0f + 0.5f * (button ? static_cast<engine::RectTransform*>(button->transform())->sizeDelta().y : 0.0f);
    AlbumTitlePlate::AddAlbumIcons(window->gameObject(), albumId, {0.5f, 0.0f}, {-85.0f, middle + 13.0f}, kIconBox);
}

}  // namespace

// Without a texture, or with one that has no area, the full 300 x 300 box is returned, so callers
// get a usable size to lay out with. Otherwise the picture is fitted inside the box: 400 x 300
// becomes 300 x 225.
engine::Vector2 PhotoViewer::DisplaySize(const engine::Texture2D* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {PhotoBox, PhotoBox};
    return Util::CalcInscribedSize(
        {static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {PhotoBox, PhotoBox});
}

engine::RectTransform* PhotoViewer::Open(PhotoContent& cell) {
    engine::RectTransform* window = UIUtil::CreatePopupWindow(UIUtil::kPopupWindowSprite, WindowSize, true);
    if (!window || !window->parent()) return nullptr;
    // The panel's root is kept, not the window, so that closing takes the whole popup away.
    const Panel panel(PanelBuilder::PanelRoot(window->parent()->gameObject()));
    const bool charaAlbum = PhotoContent::AlbumId() != PhotoContent::NoAlbumId;
    ShowPhoto(window, cell);
    ShowLabelButton(window, cell, panel, charaAlbum);
    if (charaAlbum) {
        ShowCharaButtons(window, cell, panel);
    } else {
        ShowToCharaButton(window, cell, panel);
    }
    // The share handler owns a reference to the photo data, so sharing works even if the cell has
    // since been given another photo or is gone.
    const std::shared_ptr<Save::PhotoData> photo = cell.photoData;
    WindowButton(window, kShareSprite, {1.0f, 1.0f}, {-30.0f, -120.0f}, [photo] {
        if (photo) PhotoRecord::ShareAsync(*photo, ShareType::Chooser).Forget();
    });
    return window;
}

engine::GameObject* PhotoViewer::OpenAlbumList(PhotoContent& cell, engine::GameObject* detailPanel) {
    const int albumId = PhotoContent::AlbumId();
    const int index = cell.index();
    const Panel viewer(detailPanel);
    // The row callback has to close a window that Open has not returned yet, so both share this
    // holder, filled after the call.
    auto window = std::make_shared<Panel>();
    engine::GameObject* panel = AlbumChoiceWindow::Open(albumId, [albumId, index, viewer, window](AlbumSelectContent& row) {
        // The choice is copied out of the row, because closing the window may destroy the row
        // while ShowMoved still needs the choice.
        const AlbumChoice choice = row.choice();
        AlbumManager* store = AlbumManager::Instance();
        // MovePhoto stands last in the condition, so it is tried only for a creature album with a
        // store present, and the windows close only if it succeeds.
        if (choice && choice->IsCharaAlbum() && store && store->MovePhoto(albumId, index, choice->AlbumId(), true)) {
            Close(viewer);
            Close(*window);
            Reorganise();
            AlbumDialogs::ShowMoved(*choice);
            return;
        }
        // The window stays for another choice.
        AlbumDialogs::ShowFull();
    });
    *window = panel;
    return panel;
}

}  // namespace LocalApplication
