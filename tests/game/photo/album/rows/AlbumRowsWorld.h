#pragma once
// The album rows' stage: the window scene with a fresh save and album file
// in a temporary data folder, the row template registered, and helpers to
// collect kinds, add photos and make rows under the UI root.
#include <memory>
#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Texture2D.h"
#include "game/core/PrefabId.h"
#include "game/garden/stage/StageWorld.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/photo/album/rows/AlbumSelectContentPrefab.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication::album_rows_test {

class AlbumRowsWorld : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        PhotoCache::Clear();
        AlbumSelectContentPrefab::Register();
        ResetRows();
    }
    void TearDown() override {
        ResetRows();
        StageWorld::TearDown();
        engine::TemplateRegistry::Register(PrefabId::AlbumSelectContent, {});
        PhotoCache::Clear();
    }
    static void ResetRows() {
        AlbumSelectContent::clickAction = nullptr;
        AlbumSelectContent::disableCount = false;
    }

    static AlbumManager* Albums() { return AlbumManager::Instance(); }
    // The kind gets its collection record (it came once).
    static void Collect(int kind) { Save()->AddComeCount(kind, false); }
    // Photos into the album, the clock a second on for each.
    void AddPhotos(int albumId, int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(engine::TimeSpan::FromSeconds(1));
            ASSERT_NE(Albums()->AddPhoto(albumId, std::make_shared<engine::Texture2D>(8, 6, engine::TextureFormat::RGBA32),
                                         true),
                      nullptr);
        }
    }
    // A row of the template bound to the choice, under the UI root.
    static AlbumSelectContent* Row(AlbumChoice choice) {
        engine::GameObject* made = AlbumSelectContentPrefab::Create(Util::GetSafeArea()->transform()->GetChild(0));
        auto* row = made->GetComponent<AlbumSelectContent>();
        row->Init(std::move(choice));
        return row;
    }
    static std::string Shown(const engine::Ref<LocalizationText>& text) { return text ? text->text() : "(none)"; }
    static bool Shows(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
};

}  // namespace LocalApplication::album_rows_test
