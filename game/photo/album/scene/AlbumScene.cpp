/*
 * Switches one scrolling list between creature albums and label albums, and opens a single album
 * view in the list's place. Start and the tab handlers feed SetListData, which builds the row list
 * once and afterwards swaps its data and the shared tap action. Album views ask for a switch
 * through the static Album::changeAlbum, which Start sets and OnDestroy clears. Back undoes one
 * layer at a time: panel, album view, then the scene.
 */
#include "game/photo/album/scene/AlbumScene.h"

#include <climits>
#include <utility>

#include "engine/ui/Graphic.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/photo/album/AlbumManager.h"
#include "game/menu/MenuEnvironment.h"
#include "game/photo/album/scene/LabelSettingList.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {

namespace {

using Progress = SaveDataManager::ProgressId;

// No kind has this id, so the creature tab leaves nothing out.
constexpr int kNoAlbum = INT_MIN;

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

// Without a save store this reads false, so callers treat the tutorial as not yet seen.
bool Flag(int flag) {
    SaveDataManager* store = SaveDataManager::Instance();
    return store && store->IsProgressFlag(flag);
}

}  // namespace

void AlbumScene::Start() {
    const engine::Ref<AlbumScene> self(this);
    Album::changeAlbum = [self](std::shared_ptr<Album> album) {
        if (AlbumScene* scene = self.get()) scene->ChangeAlbum(std::move(album));
    };
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(SoundId::bgm_main, true);

    // The picture book made the album view before loading the scene: open
    // just that view.
    Album* current = Album::CurrentAlbum();
    const bool chara = !current || current->IsCharaAlbum();
    // Setting the toggle silently keeps its handler from playing the switch sound and loading a
    // list that a waiting album view would cover. The tints are set by hand below for the same
    // reason.
    if (engine::Toggle* toggle = chara ? charaToggle.get() : labelToggle.get()) toggle->SetIsOnWithoutNotify(true);
    TintTab(charaToggle.get(), chara);
    TintTab(labelToggle.get(), !chara);
    if (current) {
        ShowList(false);
        current->Open();
        return;
    }
    SetCharaList();
    if (!Flag(Progress::AlbumSceneTutorial))
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::AlbumSceneTutorial(), Progress::AlbumSceneTutorial).Forget();
    // Until the flag is set the icon stays, and SetLabelList hides it on the first visit to the
    // label tab.
    if (Flag(Progress::BestAlbumTutorial) && helpIcon) helpIcon->SetActive(false);
}

void AlbumScene::Update() {
    if (!GameInput::IsDown("Cancel", false) || MenuEnvironment::IsWebShowing()) return;
    Back();
}

void AlbumScene::OnDestroy() {
    // The callback is static and would otherwise stay set after the scene has gone.
    Album::changeAlbum = nullptr;
    if (Album* current = Album::CurrentAlbum()) current->Close();
}

void AlbumScene::TintTab(engine::Toggle* toggle, bool on) {
    if (!toggle) return;
    if (auto* graphic = toggle->gameObject()->GetComponent<engine::Graphic>()) graphic->SetColor(on ? kTabOn : kTabOff);
}

void AlbumScene::ShowList(bool shown) {
    if (engine::RectTransform* list = listParent.get()) list->gameObject()->SetActive(shown);
}

void AlbumScene::SetCharaList(bool on, engine::Toggle* toggle) {
    TintTab(toggle ? toggle : charaToggle.get(), on);
    // A switch reports to both tabs. The one going off is only recoloured, while the one going on
    // plays the sound and loads its list.
    if (!on) return;
    PlaySe(SoundId::se01_sentaku);
    SetCharaList();
}

void AlbumScene::SetLabelList(bool on, engine::Toggle* toggle) {
    TintTab(toggle ? toggle : labelToggle.get(), on);
    if (!on) return;
    PlaySe(SoundId::se01_sentaku);
    if (engine::Image* back = background.get()) back->SetSprite(ResourceManager::GetSprite(kLabelBackground));
    if (settingButton) settingButton->SetActive(true);
    SetListData(LabelChoices(false), [](int labelId) -> std::shared_ptr<Album> { return LabelAlbum::Make(labelId); });
    if (!Flag(Progress::BestAlbumTutorial)) {
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::BestAlbumTutorial(), Progress::BestAlbumTutorial).Forget();
        if (helpIcon) helpIcon->SetActive(false);
    }
}

void AlbumScene::SetCharaList() {
    if (settingButton) settingButton->SetActive(false);
    if (engine::Image* back = background.get()) back->SetSprite(ResourceManager::GetSprite(kCharaBackground));
    SetListData(CharaChoices(kNoAlbum, true),
                [](int charaId) -> std::shared_ptr<Album> { return CharaAlbum::Make(charaId); });
}

// The first call builds the rows and later calls reuse them with new data. An empty getAlbumFunc
// leaves the previous tap action in place.
void AlbumScene::SetListData(std::vector<AlbumChoice> dataList, GetAlbumFunc getAlbumFunc) {
    if (getAlbumFunc) {
        const engine::Ref<AlbumScene> self(this);
        // The tap action is shared by the rows, so it must change together with the data: the same
        // integer is a creature id on one tab and a label id on the other.
        AlbumSelectContent::clickAction = [self, getAlbumFunc](AlbumSelectContent& row) {
            AlbumScene* scene = self.get();
            if (!scene || !row.choice()) return;
            scene->ShowList(false);
            if (std::shared_ptr<Album> album = getAlbumFunc(row.choice()->AlbumId())) album->Open();
        };
    }
    engine::RectTransform* parent = listParent.get();
    if (!lb) {
        if (!parent) return;
        lb = AlbumRowWindow::ShowRows(parent, std::move(dataList),
                                      {550.0f, AlbumRowWindow::SafeAreaHeight() - 280.0f}, {0.0f, 20.0f}, 543.0f,
                                      5.0f);
        return;
    }
    if (!parent) return;
    // Every row is bound again: the shared free album choice too, whose
    // count may have changed in its album.
    lb->SetData(std::move(dataList), true);
    // An album view may have hidden the list, so loading data also shows it again. ChangeAlbum has
    // to allow for this.
    ShowList(true);
}

void AlbumScene::ChangeAlbum(std::shared_ptr<Album> album) {
    if (!album) return;
    // The toggles' own handlers run, so the list behind the album is the
    // album's tab.
    if (album->IsCharaAlbum()) {
        if (engine::Toggle* t = labelToggle.get()) t->SetIsOn(false);
        if (engine::Toggle* t = charaToggle.get()) t->SetIsOn(true);
    } else {
        if (engine::Toggle* t = charaToggle.get()) t->SetIsOn(false);
        if (engine::Toggle* t = labelToggle.get()) t->SetIsOn(true);
    }
    album->Open();
    // Hiding must come after the toggles: their handlers can end in SetListData, which shows the
    // list again over the opened album.
    ShowList(false);
}

void AlbumScene::OpenSettingList() {
    PlaySe(SoundId::se01_sentaku);
    const engine::Ref<AlbumScene> self(this);
    // The scene reference is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with this temporary lambda at the first
    // suspension.
    [](engine::Ref<AlbumScene> scene) -> engine::Task<void> {
        if (!scene) co_return;
        engine::Task<void> settings = scene->SettingLabelAsync();
        co_await settings;
        // The scene may have gone meanwhile, and the album store with it.
        AlbumScene* alive = scene.get();
        if (!alive || !alive->lb || !AlbumManager::Instance()) co_return;
        // SetLabelList is what shows the settings button and SetCharaList hides it, so label
        // choices match the tab the player came from.
        alive->lb->SetData(LabelChoices(false));
    }(self).Forget();
}

engine::Task<void> AlbumScene::SettingLabelAsync() { return LabelSettingList::OpenAsync(); }

// Handles one layer per press and ignores presses while a scene loads. The newest panel goes
// first; with no open album the scene leaves for the garden; otherwise the album view handles the
// step itself.
void AlbumScene::Back() {
    if (SceneLoader::isLoading()) return;
    PlaySe(SoundId::se04_cancel);
    if (engine::GameObject* panel = PanelBuilder::NewestPanel()) {
        engine::Object::Destroy(panel);
        return;
    }
    Album* current = Album::CurrentAlbum();
    if (!current || current->IsClosed()) {
        SceneLoader::LoadScene(StagioScene::Garden, FadeTime);
        return;
    }
    current->Back();
    // The current album is read again because its own Back may have closed it. If it is still
    // open, the press is used up.
    if (Album* still = Album::CurrentAlbum(); still && !still->IsClosed()) return;
    if (IllustrationScene::DetailData()) {
        SceneLoader::BackOldScene(FadeTime);
        return;
    }
    ShowList(true);
    // The data is the same, but the forced rebind refreshes rows whose contents changed while the
    // album was open.
    if (lb) lb->SetData(lb->data, true);
}

}  // namespace LocalApplication
