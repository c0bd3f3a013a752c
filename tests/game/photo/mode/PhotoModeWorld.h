#pragma once
// A headless stage with photo mode installed as the app installs it: the
// stage camera and scene UI on the scene controller, Japanese texts, the
// camera lesson seen, and creatures that are plain photo targets standing
// where a test puts them.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/device/FakeGallery.h"
#include "engine/device/Gallery.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCode.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/garden/stage/StageWorld.h"
#include "game/core/PrefabId.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/rows/AlbumSelectContentPrefab.h"
#include "game/photo/album/views/AlbumViewsInstall.h"
#include "game/photo/gallery/PhotoSaver.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/photo/mode/PhotoModeInstall.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::photomode_test {

using engine::Vector2;
using engine::Vector3;

class FakeTarget : public engine::Behaviour, public IPhotoTarget {
public:
    int albumId = IPhotoTarget::FreeAlbumId;
    std::string charaName = "Pom";
    int AlbumId() const override { return albumId; }
    std::string CharaName() const override { return charaName; }
    engine::GameObject* gameObject() const override { return engine::Behaviour::gameObject(); }
};

class PhotoModeWorld : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        Settings::SetLanguage(LanguageCode::ja);
        FinishTutorial();
        Save()->SetProgressFlag(PhotoMode::CameraTutorialFlag, true, false);
        Save()->SetProgressFlag(SaveDataManager::ProgressId::CharaAlbumTutorial, true, false);
        // The album rows and photo cells, as the app registers them.
        AlbumViewsInstall::Register();
        AlbumSelectContentPrefab::Register();
        Save()->Data()->FreeAlbumCapacity = 10;
        PhotoModeInstall::Install();
        PhotoSaver::SetServices({[] { return true; }, {}, {}, {}, {}});
        gallery = std::make_shared<engine::FakeGallery>();
        engine::Gallery::SetBackend(gallery);
        cc = StageSceneParts::BuildCamera();
        stage = Util::GetMain()->AddComponent<stage_test::TestStage>();
        StageSceneParts::BuildSceneUi(stage, cc);
        Frame();
    }
    void TearDown() override {
        if (PhotoMode* mode = Mode()) engine::Object::Destroy(mode->gameObject());
        Step();
        PhotoSaver::SetServices({});
        engine::Gallery::SetBackend(nullptr);
        engine::TemplateRegistry::Register(PrefabId::PhotoContent, {});
        engine::TemplateRegistry::Register(PrefabId::AlbumSelectContent, {});
        StageWorld::TearDown();
    }

    // Photo mode while it exists; never makes one.
    static PhotoMode* Mode() { return PhotoMode::Instantiated() ? PhotoMode::Instance() : nullptr; }
    PhotoMode* Open() {
        InFrame([this] { stage->OpenPhotoMode(); });
        Step();
        return Mode();
    }
    // A creature standing on the ground at x, z.
    static FakeTarget* AddCreature(float x, float z, int albumId = IPhotoTarget::FreeAlbumId) {
        engine::GameObject* go = engine::GameObject::Create("Creature");
        go->SetTag("Character");
        go->transform()->SetPosition({x, 0.5f, z});
        auto* target = go->AddComponent<FakeTarget>();
        target->albumId = albumId;
        return target;
    }
    // Creature select, then the first creature's button: the frame is up.
    PhotoMode* OpenFrame() {
        PhotoMode* mode = Open();
        if (!mode || mode->selectButtons().empty()) return nullptr;
        Tap(mode->selectButtons().front());
        Step();
        return mode->mode() == PhotoMode::Mode::CharaPhoto ? mode : nullptr;
    }
    // The frame's centre in screen pixels.
    Vector2 FrameCentre() const { return ScreenCenter(Mode()->rectImage()->gameObject()); }
    void Back() { pointers->Type("", true); }

    // The text object showing a text containing part, or null.
    static engine::GameObject* TextWith(const std::string& part) {
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (text->text().find(part) != std::string::npos) return text->gameObject();
        }
        return nullptr;
    }
    // The buttons of the window showing that text: YES then NO, or OK.
    static std::vector<PressButton*> ButtonsOf(const std::string& part) {
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (text->text().find(part) == std::string::npos) continue;
            engine::Transform* window = text->transform()->parent();
            return window ? window->gameObject()->GetComponentsInChildren<PressButton>() : std::vector<PressButton*>{};
        }
        return {};
    }
    static bool Showing(const std::string& part) { return TextWith(part) != nullptr; }
    void Press(const std::string& part, int button) {
        const auto buttons = ButtonsOf(part);
        ASSERT_GT(buttons.size(), static_cast<std::size_t>(button)) << part;
        Tap(buttons[static_cast<std::size_t>(button)]->gameObject());
        Steps(2);
    }
    // Frames with no new input. (A bare frame would replay the last
    // scripted input, the back key included.)
    void Step() { pointers->Idle(1); }
    void Steps(int n) { pointers->Idle(n); }
    static AlbumManager& Album() { return *AlbumManager::Instance(); }

    std::shared_ptr<engine::FakeGallery> gallery;
    CameraController* cc = nullptr;
    stage_test::TestStage* stage = nullptr;
};

}  // namespace LocalApplication::photomode_test
