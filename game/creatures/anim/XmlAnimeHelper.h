#pragma once
// Turns the current tick of a mesh animation's action into a quad mesh:
// four vertices, six triangle indices and four texture coordinates per
// placed piece, in pixels, for the images whose texture size is known.
// XmlAnime (scene) and XmlAnimeImage (UI) both draw through it.
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/creatures/anim/AnimeDirection.h"
#include "game/creatures/anim/AnimeLoopCount.h"
#include "game/creatures/anim/XmlAnimeData.h"

namespace LocalApplication {

class XmlAnimeHelper {
public:
    static constexpr int fps = 16;
    static constexpr float frameTime = 0.0625f;
    // Two triangles of a quad.
    static constexpr int polygon[6] = {0, 1, 2, 2, 1, 3};

    XmlAnimeHelper(std::shared_ptr<const XmlAnimeData> animeData, int animeNumber);

    void SetTextureSize(engine::Vector2 size, int index);
    // Image 0's size; zero while unknown.
    engine::Vector2 textureSize() const;

    const std::shared_ptr<const XmlAnimeData>& AnimeData() const { return animeData; }
    void SetAnimeData(std::shared_ptr<const XmlAnimeData> data);
    int AnimeNumber() const { return animeNumber; }
    void SetAnimeNumber(int number);
    AnimeDirection Direction() const { return direction; }
    void SetDirection(AnimeDirection value) { direction = value; }
    const std::shared_ptr<AnimeLoopCount>& LoopCount() const { return loopCount; }
    void SetLoopCount(std::shared_ptr<AnimeLoopCount> value) { loopCount = std::move(value); }

    void ChangeAnime(int number, AnimeDirection newDirection);
    void ChangeAnime(const std::string& name, AnimeDirection newDirection);
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection newDirection);
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name, AnimeDirection newDirection);

    // Tick 0, mesh built whatever it showed before.
    void StartAnime();
    static int GetAnimeCount(float time);
    // Rebuilds when the tick moved on to another frame; false when the
    // counted passes are over (the mesh keeps its last frame).
    bool CheckGenelateMesh(float animeTime);
    bool GenelateMesh(int animCount, bool forceChange);

    int frameCount() const { return frameCount_; }
    const std::vector<engine::Vector3>& Vertices() const { return vertices; }
    const std::vector<engine::Vector2>& UVs() const { return uvs; }
    std::vector<int> Triangles() const;
    std::vector<int> GetTriangles(int imageId) const;
    // Box of the vertices image's triangles use; none without any.
    std::optional<engine::Bounds> GetBounds(int imageId) const;
    engine::Rect GetColliderRect(float animeTime, bool isAttack) const;
    engine::Vector2 GetMaxSize() const;

private:
    std::shared_ptr<const XmlAnimeData> animeData;
    int animeNumber = 0;
    AnimeDirection direction = AnimeDirection::Normal;
    std::shared_ptr<AnimeLoopCount> loopCount;
    int frameCount_ = 0;
    std::vector<engine::Vector3> vertices;
    // Image id and vertex index.
    std::vector<std::pair<int, int>> triangles;
    std::vector<engine::Vector2> uvs;
    std::map<int, engine::Vector2> textureSizeTable;
};

}  // namespace LocalApplication
