#pragma once
// The controller of the scene "Album": the album list under two tabs
// (creature albums and label albums), the album view opened in place of the
// list, the label settings and the back key. One album view is open at a
// time; while it is open the list is hidden.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/photo/album/rows/AlbumRowWindow.h"
#include "game/photo/album/views/Album.h"

namespace LocalApplication {

class AlbumScene : public engine::Behaviour {
public:
    using RowList = AlbumRowWindow::RowList;
    using GetAlbumFunc = std::function<std::shared_ptr<Album>(int albumId)>;

    static constexpr const char* kCharaBackground = "album_back";
    static constexpr const char* kLabelBackground = "album_back2";
    static constexpr float FadeTime = 0.2f;

    // Set by the scene builder.
    engine::Ref<engine::RectTransform> listParent;
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Toggle> charaToggle;
    engine::Ref<engine::Toggle> labelToggle;
    engine::Ref<engine::GameObject> helpIcon;
    // The album list once built.
    std::shared_ptr<RowList> lb;

    // The tab toggles' changes.
    void SetCharaList(bool on, engine::Toggle* toggle);
    void SetLabelList(bool on, engine::Toggle* toggle);
    // The free album first, then every kind with a collection record in
    // the kind table's order; a tap opens that creature album.
    void SetCharaList();
    void SetListData(std::vector<AlbumChoice> dataList, GetAlbumFunc getAlbumFunc);
    // A photo viewer's switch to another album: the tab of its kind on,
    // then the album opened in place of the list.
    void ChangeAlbum(std::shared_ptr<Album> album);
    void OpenSettingList();
    // The label settings list; completes when it closes.
    engine::Task<void> SettingLabelAsync();
    // The back key, also while an album view is open.
    void Back();

    // The scene's tab graphics: white when on, grey when off.
    static constexpr engine::Color kTabOn{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kTabOff{0.6f, 0.6f, 0.6f, 1.0f};

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowList(bool shown);
    static void TintTab(engine::Toggle* toggle, bool on);
};

}  // namespace LocalApplication
