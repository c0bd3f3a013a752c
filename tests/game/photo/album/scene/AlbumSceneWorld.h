#pragma once
// The album scene's stage: the rows' stage with the scene built as the
// scene manager builds it and started, its lessons already seen.
#include <vector>

#include "game/care/book/IllustrationScene.h"
#include "game/photo/album/rows/AlbumRowsWorld.h"
#include "game/photo/album/scene/AlbumScene.h"
#include "game/photo/album/scene/AlbumSceneBuilder.h"
#include "game/menu/MenuEnvironment.h"
#include "game/photo/album/views/Album.h"

namespace LocalApplication::album_scene_test {

using Progress = SaveDataManager::ProgressId;

class AlbumSceneWorld : public album_rows_test::AlbumRowsWorld {
protected:
    void SetUp() override {
        AlbumRowsWorld::SetUp();
        MenuEnvironment::isWebShowing = nullptr;
        for (int flag : {Progress::AlbumSceneTutorial, Progress::BestAlbumTutorial, Progress::CharaAlbumTutorial})
            Save()->SetProgressFlag(flag, true, false);
    }
    void TearDown() override {
        if (Album* current = Album::CurrentAlbum()) current->Close();
        IllustrationScene::DetailData(nullptr);
        MenuEnvironment::isWebShowing = nullptr;
        AlbumRowsWorld::TearDown();
    }

    AlbumScene* BuildScene() {
        AlbumSceneBuilder::Build();
        Frame();
        return engine::Object::FindObjectOfType<AlbumScene>();
    }
    // The album ids of the list's rows on show, in order.
    static std::vector<int> Listed(const AlbumScene* scene) {
        std::vector<int> ids;
        if (!scene->listParent || !scene->listParent->gameObject()->activeInHierarchy()) return ids;
        for (AlbumSelectContent* row : scene->listParent->GetComponentsInChildren<AlbumSelectContent>(false))
            if (row->choice()) ids.push_back(row->choice()->AlbumId());
        return ids;
    }
    static AlbumSelectContent* FirstRow(const AlbumScene* scene) {
        auto rows = scene->listParent->GetComponentsInChildren<AlbumSelectContent>(false);
        return rows.empty() ? nullptr : rows.front();
    }
};

}  // namespace LocalApplication::album_scene_test
