#pragma once
// The album views' stage: the window scene with a fresh save and album file
// in a temporary data folder, the cell, row and money templates registered,
// the lessons of these screens done, and helpers to add photos, open views
// and find their parts.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/LanguageCode.h"
#include "game/core/PrefabId.h"
#include "game/core/Settings.h"
#include "game/garden/stage/StageWorld.h"
#include "game/menu/MoneyFramesPrefab.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/PhotoRecord.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/photo/album/rows/AlbumSelectContentPrefab.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumViewsInstall.h"
#include "game/photo/album/views/PhotoContent.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::album_views_test {

using Progress = SaveDataManager::ProgressId;

class AlbumViewsWorld : public stage_test::StageWorld {
protected:
    // A kind of the built tables that tests collect.
    static constexpr int Kind = 1;

    void SetUp() override {
        StageWorld::SetUp();
        Settings::SetLanguage(LanguageCode::ja);
        PhotoCache::Clear();
        AlbumViewsInstall::Register();
        AlbumSelectContentPrefab::Register();
        MoneyFramesPrefab::Register();
        for (int flag : {Progress::CharaAlbumTutorial, Progress::MedalIconTutorial, Progress::BestShotTutorial})
            Save()->SetProgressFlag(flag, true, false);
        Reset();
    }
    void TearDown() override {
        if (Album* open = Album::CurrentAlbum()) open->Close();
        Frame();
        Reset();
        StageWorld::TearDown();
        engine::TemplateRegistry::Register(PrefabId::PhotoContent, {});
        engine::TemplateRegistry::Register(PrefabId::AlbumSelectContent, {});
        PhotoCache::Clear();
    }
    static void Reset() {
        PhotoContent::selectAction = nullptr;
        Album::changeAlbum = nullptr;
        AlbumSelectContent::clickAction = nullptr;
    }

    static AlbumManager* Albums() { return AlbumManager::Instance(); }
    // The kind gets its collection record (it came once).
    static void Collect(int kind) { Save()->AddComeCount(kind, false); }
    // Photos into the album, the clock a second on for each.
    std::vector<std::shared_ptr<Save::PhotoData>> AddPhotos(int albumId, int count) {
        std::vector<std::shared_ptr<Save::PhotoData>> made;
        for (int i = 0; i < count; ++i) {
            clock->Advance(engine::TimeSpan::FromSeconds(1));
            made.push_back(
                Albums()->AddPhoto(albumId, std::make_shared<engine::Texture2D>(8, 6, engine::TextureFormat::RGBA32), true));
            EXPECT_NE(made.back(), nullptr);
        }
        return made;
    }
    // The album's photos as indices into photos (by shot time).
    static std::vector<int> Order(int albumId, const std::vector<std::shared_ptr<Save::PhotoData>>& photos) {
        std::vector<int> order;
        for (const auto& photo : Albums()->GetCharaAlbum(albumId))
            for (std::size_t i = 0; i < photos.size(); ++i)
                if (photos[i]->shotTime == photo->shotTime) order.push_back(static_cast<int>(i));
        return order;
    }

    // Opened inside a frame, as the album scene opens views: the pages lay
    // out their cells in that frame's layout pass.
    template <typename View>
    std::shared_ptr<View> Opened(std::shared_ptr<View> view) {
        InFrame([&] { view->Open(); });
        Frames(3);
        return view;
    }

    // The PNG no longer decodes: cut off, or a header claiming more pixels
    // than the decoder takes.
    static void Damage(const Save::PhotoData& photo) {
        std::ofstream(PhotoRecord::filePath(photo), std::ios::trunc) << "\x89PNG\r\n\x1a\n cut off";
    }
    static void Oversize(const Save::PhotoData& photo) {
        std::vector<std::uint8_t> wide = engine::PngEncoder::Encode(1, 1, 3, std::vector<std::uint8_t>(3), 3);
        const std::uint32_t side = engine::ImageDecoder::kMaxSide + 1;
        for (int i = 0; i < 4; ++i) wide[16 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        std::ofstream(PhotoRecord::filePath(photo), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(wide.data()), static_cast<std::streamsize>(wide.size()));
    }

    // The first object of that name under root (inactive ones too).
    static engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static bool Shows(const engine::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
    // The newest modal panel's buttons, in order.
    static std::vector<PressButton*> PanelButtons() {
        std::vector<PressButton*> buttons;
        if (engine::GameObject* panel = PanelBuilder::NewestPanel())
            for (PressButton* b : panel->GetComponentsInChildren<PressButton>(false)) buttons.push_back(b);
        return buttons;
    }
    // The text of the newest panel's dialog, or "".
    static std::string PanelText() {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        if (!panel) return "";
        for (LocalizationText* text : panel->GetComponentsInChildren<LocalizationText>(false)) return text->text();
        return "";
    }
    // The active button under root that shows that sprite, or null.
    static engine::GameObject* ButtonOf(engine::GameObject* root, const std::string& sprite) {
        if (!root) return nullptr;
        for (PressButton* b : root->GetComponentsInChildren<PressButton>(false)) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == sprite) return b->gameObject();
        }
        return nullptr;
    }
    // Presses it.
    void Press(engine::GameObject* root, const std::string& sprite) {
        engine::GameObject* button = ButtonOf(root, sprite);
        ASSERT_NE(button, nullptr) << sprite;
        Tap(button);
        Frames(2);
    }
    // Presses the dialog button (YES or OK is 0) of the newest panel.
    void PressDialog(int which) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        ASSERT_NE(panel, nullptr);
        std::vector<PressButton*> buttons;
        engine::Transform* window = panel->transform()->childCount() ? FirstWindow(panel) : nullptr;
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < window->childCount(); ++i)
            if (auto* b = window->GetChild(i)->gameObject()->GetComponent<PressButton>()) buttons.push_back(b);
        ASSERT_GT(static_cast<int>(buttons.size()), which);
        Tap(buttons[static_cast<std::size_t>(which)]->gameObject());
        Frames(2);
    }
    // The dialog window: the first child with a sliced window image.
    static engine::Transform* FirstWindow(engine::GameObject* panel) {
        for (engine::Image* image : panel->GetComponentsInChildren<engine::Image>(false)) {
            if (image->sprite() && image->sprite()->name() == "window_common") return image->transform();
        }
        return nullptr;
    }
    // Cells of the open view bound to a photo.
    static std::vector<PhotoContent*> Cells() {
        Album* album = Album::CurrentAlbum();
        return album ? album->Cells() : std::vector<PhotoContent*>{};
    }
    static PhotoContent* Cell(int index) {
        Album* album = Album::CurrentAlbum();
        return album ? album->CellOf(index) : nullptr;
    }
};

}  // namespace LocalApplication::album_views_test
