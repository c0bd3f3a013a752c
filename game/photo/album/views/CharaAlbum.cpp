/*
 * Fills in Album for a creature's or the free album: its photos, title, tutorial and the buying of
 * pages. The photos stay in AlbumManager's store, so opening only sets a flag, and photoList
 * answers null while that flag is down. CreateUI decides whether the purchase button appears,
 * OpenPurchase asks the player, and BuyPage trades gold for capacity; OrganizeList takes the
 * button away once enough slots are free.
 */
#include <memory>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/core/GameConst.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MoneyFrames.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumButton.h"
#include "game/photo/album/views/AlbumDialogs.h"
#include "game/photo/album/views/AlbumTitlePlate.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

namespace {

constexpr const char* kPlusSprite = "album_plus";
constexpr const char* kPurchaseText = "金の花びら{0}枚で\nアルバムのページを1ページ（写真6枚）\n追加しますか?";
constexpr const char* kCapacityText = "{0}枚 →<color=#ff3e3d>{1}枚</color>";
constexpr const char* kNoGoldText = "金の花びらが足りません";
constexpr const char* kBoughtText = "保存できる写真の枚数が増えました！";

void PlaySe(std::string_view id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(id);
}

}  // namespace

CharaAlbum::CharaAlbum(int charaId) : CharaId(charaId) {}

std::shared_ptr<CharaAlbum> CharaAlbum::Make(int charaId) {
    // The constructor is protected, which std::make_shared could not reach.
    std::shared_ptr<CharaAlbum> album(new CharaAlbum(charaId));
    MakeCurrent(album);
    return album;
}

const Album::PhotoList* CharaAlbum::photoList() const {
    if (!opened_) return nullptr;
    AlbumManager* store = AlbumManager::Instance();
    // Asks the store anew at each call and hands out the address of its list, which the caller
    // does not own.
    return store ? &store->GetCharaAlbum(CharaId) : nullptr;
}

// The store's own list: nothing to read, it is live.
void CharaAlbum::GetPhotoList() { opened_ = true; }

void CharaAlbum::DropPhotoList() {
    // The mode ends while photoList can still answer, since opened_ falls only afterwards.
    if (mode_) EndSelectMode();
    opened_ = false;
}

void CharaAlbum::OpenWithoutMode() {
    // Must precede Open, because CreateUI reads the flag while the view is being built.
    createModeButton = false;
    Open();
}

void CharaAlbum::Open() {
    Album::Open();
    SaveDataManager* save = SaveDataManager::Instance();
    // Runs only while the progress flag is unset; the task is not awaited, so Open does not wait
    // for the dialogs.
    if (save && !save->IsProgressFlag(SaveDataManager::ProgressId::CharaAlbumTutorial)) {
        SafeAreaResize* safeArea = Util::GetSafeArea();
        AppUtil::ShowTutorialDialogsAsync(safeArea ? safeArea->transform() : nullptr, TutorialIds::CharaAlbumTutorial(),
                                          SaveDataManager::ProgressId::CharaAlbumTutorial)
            .Forget();
    }
}

void CharaAlbum::Back() {
    if (InMode()) {
        EndSelectMode();
        return;
    }
    Close();
}

void CharaAlbum::CreateAlbumName() { AlbumTitlePlate::CreateChara(root(), CharaId); }

bool CharaAlbum::ShowsPurchase(int albumId, int capacity, int records) {
    // Offered at five free slots or fewer: with a capacity of 12, 7 photos qualify and 6 do not.
    if (capacity - records > 5 || capacity >= GameConst::MaxAlbumCapacity) return false;
    if (albumId == GameConst::FreeAlbumId) return true;
    // A kind without record keeps the default capacity whatever is paid.
    SaveDataManager* save = SaveDataManager::Instance();
    const auto* record = save ? save->Data()->CollectionData.Find(albumId) : nullptr;
    // Find may give no entry or an entry holding null; neither counts as a record.
    return record && *record;
}

bool CharaAlbum::BuyPage(int albumId) {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save) return false;
    // Checked before anything is written: 10 gold leaves 0 and buys, 9 leaves -1 and changes
    // nothing.
    const int left = save->GetGold() - needGold;
    if (left < 0) return false;
    save->SetGold(left, true);
    save->AddAlbumCapacity(albumId, true);
    return true;
}

void CharaAlbum::CreateUI() {
    SaveDataManager* save = SaveDataManager::Instance();
    const PhotoList* photos = photoList();
    const int capacity = save ? save->GetAlbumCapacity(CharaId) : 0;
    if (save && ShowsPurchase(CharaId, capacity, photos ? static_cast<int>(photos->size()) : 0)) {
        // The sprite is the 80 x 80 the button takes.
        addButton_ = ShowAlbumButton(root()->transform(), kPlusSprite, {1.0f, 0.0f}, {1.0f, 0.0f}, {-100.0f, 10.0f},
                                     [this] { OpenPurchase(); });
    }
    if (createModeButton) MakeModeButtons();
}

void CharaAlbum::OrganizeList() {
    Album::OrganizeList();
    SaveDataManager* save = SaveDataManager::Instance();
    const PhotoList* photos = photoList();
    if (!save || !photos) return;
    // The same limit of five as in ShowsPurchase. This step only removes the button; it does not
    // bring it back when slots run low again.
    if (save->GetAlbumCapacity(CharaId) - static_cast<int>(photos->size()) > 5) {
        if (engine::GameObject* plus = addButton_.get()) engine::Object::Destroy(plus);
        addButton_ = nullptr;
    }
}

void CharaAlbum::OpenPurchase() {
    engine::GameObject* view = root();
    SaveDataManager* save = SaveDataManager::Instance();
    if (!view || !save) return;
    const int capacity = save->GetAlbumCapacity(CharaId);

    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetParent(view);
    dialog->SetSize(DialogBuilder::DefaultWindowWidth, 450.0f);
    dialog->SetText(kPurchaseText, true);
    dialog->AddTextArg(std::to_string(needGold), false);
    dialog->SetTextOffset(30.0f, -40.0f, -30.0f, 210.0f);
    // The listener picks its own sound by the outcome, so the button's is silenced.
    dialog->NoSound(DialogBuilder::YES);

    // The button goes until the view opens again, which decides anew.
    const engine::Ref<engine::GameObject> plus = addButton_;
    const int albumId = CharaId;
    // Captures the button's reference and the id, not this, so a tap does not depend on the album
    // object. Gold is checked at the tap, not when the dialog opens.
    dialog->SetButtonListener(DialogBuilder::YES, [plus, albumId] {
        if (!BuyPage(albumId)) {
            PlaySe(SoundId::se03_kettei);
            AlbumDialogs::ShowOk(kNoGoldText);
            return;
        }
        PlaySe(SoundId::se05_buy);
        if (engine::GameObject* button = plus.get()) engine::Object::Destroy(button);
        AlbumDialogs::ShowOk(kBoughtText);
    });

    engine::GameObject* frames = Util::Instantiate(PrefabId::MoneyFrames, view);
    const engine::Ref<engine::GameObject> framesRef(frames);
    // The money frames hang from the view, not the dialog, so they have to be removed when the
    // dialog is destroyed.
    dialog->SetOnDestroy([framesRef] {
        if (engine::GameObject* made = framesRef.get()) engine::Object::Destroy(made);
    });
    engine::GameObject* content = dialog->Show();
    // The capacity line goes under the content's first child; without one the dialog stands
    // without that line.
    if (!content || content->transform()->childCount() == 0) return;

    TextBuilder change(kCapacityText, true);
    change.AddTextArg(MoneyFrames::Format(capacity), false);
    // The preview adds one page to the capacity read when the dialog opened.
    change.AddTextArg(MoneyFrames::Format(capacity + GameConst::AlbumOnePage), false);
    change.SetParent(content->transform()->GetChild(0));
    change.SetAnchor(0.5f, 0.0f);
    change.SetPosition(0.0f, 160.0f);
    change.SetSize(500.0f, 50.0f);
    change.SetFontSize(25);
    change.SetAlignment(engine::TextAnchor::MiddleCenter);
    change.Show();
}

}  // namespace LocalApplication
