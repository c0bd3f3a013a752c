/*
 * Plays one action of an animation asset by turning elapsed seconds into ticks and a tick into
 * vertices, texture coordinates and triangle indices. CheckGenelateMesh is the per-update entry;
 * it works out the tick and passes it to GenelateMesh, which refills the three mesh lists that the
 * getters read. Changing the asset or action goes back to tick 0 and builds the mesh at once.
 * Texture sizes should be set before that, since SetTextureSize stores the size without rebuilding
 * and pieces of an image with no size are left out.
 */
#include "game/creatures/anim/XmlAnimeHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LocalApplication {

XmlAnimeHelper::XmlAnimeHelper(std::shared_ptr<const XmlAnimeData> data, int number)
    : animeData(std::move(data)), animeNumber(number) {}

void XmlAnimeHelper::SetTextureSize(engine::Vector2 size, int index) { textureSizeTable[index] = size; }

engine::Vector2 XmlAnimeHelper::textureSize() const {
    auto it = textureSizeTable.find(0);
    return it == textureSizeTable.end() ? engine::Vector2{} : it->second;
}

// Null is stored too, and then the number, tick and last mesh stay as they were. Otherwise the
// action number is brought into the new asset's range before the mesh is built from it.
void XmlAnimeHelper::SetAnimeData(std::shared_ptr<const XmlAnimeData> data) {
    animeData = std::move(data);
    if (!animeData) return;
    if (animeNumber < 0 || animeNumber >= animeData->AnimeCount()) animeNumber = 0;
    frameCount_ = 0;
    GenelateMesh(0, true);
}

void XmlAnimeHelper::SetAnimeNumber(int number) {
    // Asking for the action already playing does nothing, so repeated calls do not restart it;
    // StartAnime does that.
    if (!animeData || number < 0 || number >= animeData->AnimeCount() || number == animeNumber) return;
    animeNumber = number;
    frameCount_ = 0;
    GenelateMesh(0, true);
}

void XmlAnimeHelper::ChangeAnime(int number, AnimeDirection newDirection) {
    direction = newDirection;
    SetAnimeNumber(number);
}

void XmlAnimeHelper::ChangeAnime(const std::string& name, AnimeDirection newDirection) {
    // Set before the number, because SetAnimeNumber may build the first mesh and reads the
    // direction while doing so. An unknown name leads to action 0.
    direction = newDirection;
    if (animeData) SetAnimeNumber(animeData->GetActionId(name));
}

void XmlAnimeHelper::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection newDirection) {
    if (data) SetAnimeData(std::move(data));
    ChangeAnime(number, newDirection);
}

void XmlAnimeHelper::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name,
                                 AnimeDirection newDirection) {
    // The new asset goes in first so that the name is looked up in it and not in the old one. Null
    // keeps the current asset.
    if (data) SetAnimeData(std::move(data));
    ChangeAnime(name, newDirection);
}

void XmlAnimeHelper::StartAnime() {
    frameCount_ = 0;
    GenelateMesh(0, true);
}

// Rounds down, so 0.2 seconds is tick 3 and -0.01 seconds is tick -1, not 0. The clamp is done in
// double because converting an out-of-range value to int is undefined.
int XmlAnimeHelper::GetAnimeCount(float time) {
    const double ticks = std::floor(static_cast<double>(time) * fps);
    // A clock that ran wild (or NaN) stays within the tick range.
    if (std::isnan(ticks)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(ticks, lowest, highest));
}

bool XmlAnimeHelper::CheckGenelateMesh(float animeTime) {
    if (!animeData) return false;
    const int n = GetAnimeCount(animeTime);
    if (loopCount) {
        // Multiplied as long long, since a long action times many passes can exceed int. A length
        // of 8 played 3 times ends at 24: tick 23 is still shown and tick 24 finishes. An action
        // of length 0 finishes at tick 0.
        const long long end =
            static_cast<long long>(animeData->GetActionData(animeNumber).GetLength(direction)) * loopCount->loopCount;
        if (n >= end) {
            loopCount->OnFinished();
            return false;
        }
    }
    if (n == frameCount_) return false;
    frameCount_ = n;
    return GenelateMesh(n, false);
}

bool XmlAnimeHelper::GenelateMesh(int animCount, bool forceChange) {
    if (!animeData) return false;
    const AnimeActionData& action = animeData->GetActionData(animeNumber);
    const int frame = action.GetCurrentFrame(animCount, direction);
    if (!forceChange && animCount != 0 && frame == action.GetCurrentFrame(animCount - 1, direction)) return false;

    const engine::Vector2 move = action.GetMove(animCount, direction);
    vertices.clear();
    triangles.clear();
    uvs.clear();
    // Counts the quads written, not the pieces visited, so a skipped piece leaves no gap. The
    // second quad's indices are 4, 5, 6, 6, 5, 7.
    int quads = 0;
    for (const AnimeSpriteData& piece : animeData->GetFrameSprites(frame)) {
        auto size = textureSizeTable.find(piece.imageId);
        if (size == textureSizeTable.end()) continue;
        const engine::Vector2 texture = size->second;
        engine::Rect r = animeData->GetModuleRect(piece.imageId, piece.moduleId);
        // Module rectangles count y down from the top; meshes count it up.
        r.y = texture.y - (r.y + r.height);
        // The position is the top left corner of an unmirrored piece. Mirroring turns the piece
        // over that edge, not about its centre: at x 10 with width 32 it spans 10 to 42, mirrored
        // 10 to -22.
        const float w = piece.InvertX() ? -r.width : r.width;
        const float h = piece.InvertY() ? -r.height : r.height;
        const float x0 = piece.position.x + move.x;
        const float y0 = piece.position.y + move.y;
        // Top row first, left to right; a mirrored piece swaps its sides,
        // so its texture maps mirrored.
        vertices.emplace_back(x0, y0, 0.0f);
        vertices.emplace_back(x0 + w, y0, 0.0f);
        vertices.emplace_back(x0, y0 - h, 0.0f);
        vertices.emplace_back(x0 + w, y0 - h, 0.0f);
        for (int index : polygon) triangles.emplace_back(piece.imageId, index + 4 * quads);

        // Guards the divisions below. In a texture 128 high, a module at y 16 with height 32 has
        // been turned to y 80, giving v from 0.625 to 0.875.
        const bool known = texture.x != 0.0f && texture.y != 0.0f;
        const float uMin = known ? r.x / texture.x : 0.0f;
        const float uMax = known ? (r.x + r.width) / texture.x : 0.0f;
        const float vMin = known ? r.y / texture.y : 0.0f;
        const float vMax = known ? (r.y + r.height) / texture.y : 0.0f;
        uvs.emplace_back(uMin, vMax);
        uvs.emplace_back(uMax, vMax);
        uvs.emplace_back(uMin, vMin);
        uvs.emplace_back(uMax, vMin);
        ++quads;
    }
    return true;
}

std::vector<int> XmlAnimeHelper::Triangles() const {
    std::vector<int> result;
    result.reserve(triangles.size());
    for (const auto& [image, index] : triangles) result.push_back(index);
    return result;
}

// The indices still point into the full vertex list shared by all images, so they must be used
// with Vertices() as it is.
std::vector<int> XmlAnimeHelper::GetTriangles(int imageId) const {
    std::vector<int> result;
    for (const auto& [image, index] : triangles) {
        if (image == imageId) result.push_back(index);
    }
    return result;
}

std::optional<engine::Bounds> XmlAnimeHelper::GetBounds(int imageId) const {
    std::optional<engine::Bounds> box;
    for (const auto& [image, index] : triangles) {
        if (image != imageId || index < 0 || static_cast<size_t>(index) >= vertices.size()) continue;
        const engine::Vector3 v = vertices[static_cast<size_t>(index)];
        if (box) {
            box->Encapsulate(v);
        } else {
            // Starts as a point at the first vertex found, so the origin is not drawn into the
            // box.
            box = engine::Bounds(v, engine::Vector3{});
        }
    }
    return box;
}

// Works from the given time, not from the tick of the last mesh, and ignores the loop count. The
// rectangle is shifted by the same drift that GenelateMesh adds to the pieces.
engine::Rect XmlAnimeHelper::GetColliderRect(float animeTime, bool isAttack) const {
    if (!animeData) return engine::Rect::zero();
    const int n = GetAnimeCount(animeTime);
    const AnimeActionData& action = animeData->GetActionData(animeNumber);
    engine::Rect rect = animeData->GetColliderRect(action.GetCurrentFrame(n, direction), isAttack);
    rect.SetCenter(rect.center() + action.GetMove(n, direction));
    return rect;
}

engine::Vector2 XmlAnimeHelper::GetMaxSize() const { return animeData ? animeData->GetMaxSize() : engine::Vector2{}; }

}  // namespace LocalApplication
