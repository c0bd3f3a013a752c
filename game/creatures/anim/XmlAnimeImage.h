#pragma once
// Shows a mesh animation as a UI graphic with one texture (image 0), scaled
// into the element's rectangle: stretched to fill (0), scaled and cropped
// (1) or scaled to fit (2).
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/MaskableGraphic.h"
#include "game/creatures/anim/AnimeLoopCount.h"
#include "game/creatures/anim/XmlAnimeData.h"
#include "game/creatures/anim/XmlAnimeHelper.h"
#include "game/creatures/anim/XmlAnimePlayback.h"

namespace LocalApplication {

class XmlAnimeImage : public engine::MaskableGraphic {
public:
    float animeTime = 0.0f;
    // The reach of the animation, which the scale fits into the rectangle.
    engine::Vector2 maxSize;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    int scaleMode() const { return scalingMode; }
    void SetScaleMode(int mode);

    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<engine::Texture2D> value);
    const engine::Texture* mainTexture() const override;

    const std::shared_ptr<const XmlAnimeData>& AnimeData() const { return playback.animeData; }
    void SetAnimeData(std::shared_ptr<const XmlAnimeData> data);
    int AnimeNumber() const { return playback.animeNumber; }
    void SetAnimeNumber(int number) {
        if (playback.SetAnimeNumber(number)) SetVerticesDirty();
    }
    AnimeDirection Direction() const { return playback.direction; }
    void SetDirection(AnimeDirection value) { playback.SetDirection(value); }
    std::shared_ptr<AnimeLoopCountOf<XmlAnimeImage>> LoopCount() const { return playback.LoopCount(); }
    void SetLoopCount(std::shared_ptr<AnimeLoopCountOf<XmlAnimeImage>> count) {
        playback.SetLoopCount(this, std::move(count));
    }

    void ChangeAnime(int number, AnimeDirection d = AnimeDirection::Normal) { playback.ChangeAnime(number, d); }
    void ChangeAnime(const std::string& name, AnimeDirection d = AnimeDirection::Normal) { playback.ChangeAnime(name, d); }
    // A new asset also sets the size the rectangle fits.
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection d = AnimeDirection::Normal);
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name,
                     AnimeDirection d = AnimeDirection::Normal);

    const XmlAnimeHelper* helper() const { return playback.helper.get(); }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void FitAsset();

    float speed = 1.0f;
    int scalingMode = 0;
    std::shared_ptr<engine::Texture2D> texture;
    XmlAnimePlayback<XmlAnimeImage> playback;
};

}  // namespace LocalApplication
