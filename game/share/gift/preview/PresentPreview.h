#pragma once
// The gift preview: a gifted creature with the flowers on its back, or the
// wrapped parcel of a gift, rendered by an off-screen camera on its own layer
// into a picture shown in a modal window. At most one preview object lives;
// it is made from its template on first use and goes with its window, so
// every window starts from a fresh copy.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "game/data/save/PresentData.h"
#include "game/data/save/ShareData.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace LocalApplication {

class AnimeController;
struct PresentPreviewScene;

class PresentPreview : public engine::Behaviour {
public:
    using ShareDataPtr = std::shared_ptr<Save::ShareData>;
    using ShareAction = std::function<void(ShareDataPtr)>;

    static constexpr const char* TemplateName = "PresentPreview";
    static constexpr int previewWidth = 600;
    static constexpr int previewHeight = 450;
    // The preview object and everything under it; only previewCamera sees it.
    static constexpr int PreviewLayer = 13;
    static constexpr float ButtonY = -270.0f;

    // Set in the template.
    engine::Ref<AnimeController> wrappingAnime;
    engine::Ref<AnimeController> charaAnime;
    engine::Ref<engine::Camera> previewCamera;

    // The modal panel of the window now open.
    engine::Ref<engine::RectTransform> panel;

    // The one live preview object, or null.
    static PresentPreview* instance();

    // The gift picture as the sender built it (wrapping, or the creature as
    // sent, before its backdrop). A null action makes no action button.
    static void Show(ShareDataPtr data);
    static void Show(ShareDataPtr data, const std::string& buttonImage, ShareAction action);
    // The gift's creature alone, in a window.
    static void ShowChara(ShareDataPtr data, const std::string& buttonImage, ShareAction action);
    static void ShowChara(std::shared_ptr<Save::PresentData> data);
    // The opening of a wrapped gift: completes when its close button is
    // tapped, ends cancelled when its panel goes otherwise.
    static engine::Task<void> OpenWrappingAsync(ShareDataPtr data);
    // Closes the open preview, if any.
    static void Close();
    // The panel of the open preview, or null.
    static engine::RectTransform* PreviewPanel();

    // Wrapped: a wrapping list whose first id is 0 or more.
    static bool IsWrapping(const Save::ShareData& data);
    static bool IsWrapping(const ShareDataPtr& data) { return data != nullptr && IsWrapping(*data); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct PresentPreviewScene;
    // A composed skin made for this window; it goes with the preview.
    std::shared_ptr<engine::Texture2D> ownedTexture;
};

}  // namespace LocalApplication
