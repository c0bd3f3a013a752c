#pragma once
// Shows a mesh animation in the scene: one mesh with a sub-mesh per image,
// each drawn with that image's texture, rebuilt late in a frame whenever the
// action's tick reaches another frame, with the touch and attack boxes set
// to the pieces of image 0. Ticks run at 16 a second of game time times the
// speed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/creatures/anim/AnimeLoopCount.h"
#include "game/creatures/anim/XmlAnimeData.h"
#include "game/creatures/anim/XmlAnimeHelper.h"
#include "game/creatures/anim/XmlAnimePlayback.h"

namespace LocalApplication {

class XmlAnime : public engine::Behaviour {
public:
    static constexpr float kMinPixelsPerUnit = 0.1f;
    static constexpr float kMaxPixelsPerUnit = 200.0f;

    float animeTime = 0.0f;
    engine::MeshFilter* meshFilter = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::BoxCollider* attack = nullptr;
    // The texture of image i at index i; entries may be empty.
    std::vector<std::shared_ptr<engine::Texture2D>> textures;

    float PixelsPerUnit() const { return ppu; }
    void SetPixelsPerUnit(float value);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    const std::shared_ptr<const XmlAnimeData>& AnimeData() const { return playback.animeData; }
    void SetAnimeData(std::shared_ptr<const XmlAnimeData> data) {
        if (playback.SetAnimeData(std::move(data))) SetMesh(true);
    }
    int AnimeNumber() const { return playback.animeNumber; }
    void SetAnimeNumber(int number) {
        if (playback.SetAnimeNumber(number)) SetMesh(true);
    }
    AnimeDirection Direction() const { return playback.direction; }
    void SetDirection(AnimeDirection value) { playback.SetDirection(value); }
    // The passes to play, calling back with this component; none: endless.
    std::shared_ptr<AnimeLoopCountOf<XmlAnime>> LoopCount() const { return playback.LoopCount(); }
    void SetLoopCount(std::shared_ptr<AnimeLoopCountOf<XmlAnime>> count) { playback.SetLoopCount(this, std::move(count)); }

    // Switch the action; the next late step draws it.
    void ChangeAnime(int number, AnimeDirection d = AnimeDirection::Normal) { playback.ChangeAnime(number, d); }
    void ChangeAnime(const std::string& name, AnimeDirection d = AnimeDirection::Normal) { playback.ChangeAnime(name, d); }
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection d = AnimeDirection::Normal) {
        playback.ChangeAnime(std::move(data), number, d);
    }
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name,
                     AnimeDirection d = AnimeDirection::Normal) {
        playback.ChangeAnime(std::move(data), name, d);
    }

    void SetTexture(std::shared_ptr<engine::Texture2D> texture, int imageId);
    // The same texture for every image.
    void SetTextures(const std::shared_ptr<engine::Texture2D>& texture);
    void SetMesh(bool updateCollider);
    void SetMeshForce(bool updateCollider);
    // Fits the box to image 0's pieces of the frame; a frame without any
    // switches the box off, so nothing touches what is not drawn.
    void SetCollider(engine::BoxCollider* target, bool isAttack);

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    const XmlAnimeHelper* helper() const { return playback.helper.get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void InitAnime();

    float ppu = 10.0f;
    float speed = 1.0f;
    std::shared_ptr<engine::Mesh> mesh_;
    XmlAnimePlayback<XmlAnime> playback;
};

}  // namespace LocalApplication
