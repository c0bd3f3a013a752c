#pragma once
// The controller of the scene "Share", where the player sends one of their
// own creatures as a gift: the wrapping step (the wrapping panel), the
// naming step (the gift record made and kept in the share history at once,
// its picture, the name that goes with it, the link to copy) and the
// sharing step (the name card handed to the share sheet with the share
// text). It also owns the share-history popup, from which a gift may be
// sent again at no cost for a day.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/ShareData.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class InputField;
class RawImage;
class Text;
class Toggle;
}  // namespace engine

namespace LocalApplication {

class CarePreview;
class SharePhoto;
class Wrapping;

enum class ShareState { Wrapping = 0, Naming = 1, Sharing = 2 };

class ShareScene : public engine::Behaviour {
public:
    using ShareDataPtr = std::shared_ptr<Save::ShareData>;

    static constexpr float FadeTime = 0.2f;
    static constexpr const char* NoticeText =
        "<color=#ff3e3d>※おくるでシェアしたぽめりんは\n10日間受け取ることができます</color>";
    static constexpr const char* ShareWithNameText = "{0}でシェアする";
    static constexpr const char* CustomNameText = "シェア用の名前を付ける";
    static constexpr const char* CustomHeadingText = "シェア用の名前に変更する";
    static constexpr const char* CustomNoticeText =
        "<color=#ff3e3d>※ぽめりんの名前は\nSNS上に公開されます\n個人を特定できる情報や\n不快になる表現などは\n載せないでください</color>";
    static constexpr const char* UrlLabel = "URL:";
    static constexpr const char* PresentDownloadText = "プレゼントのDLはこちらから↓";
    static constexpr const char* AppDownloadText = "アプリのDLはこちらから↓";
    static constexpr const char* EndQuestion =
        "シェアを終了しますか？\n<color=#ff3e3d>※このぽめりんは\n24時間以内であれば【りれき】から\n無料で再送ができます</color>";
    static constexpr const char* CancelQuestion =
        "シェアを中断しますか?\n<color=#ff3e3d>※このぽめりんは\n24時間以内であれば【りれき】から\n無料で再送ができます</color>";
    static constexpr const char* LoadFailedText = "読み込みに失敗しました";
    static constexpr const char* HistoryTitle = "プレゼントりれき";
    static constexpr const char* ResendSprite = "icon_saisou";

    // The creature to send; set by the menu before it loads the scene,
    // empty for a resend from another scene's history, cleared at the end.
    static std::shared_ptr<Save::CharaHash> ShareChara;

    // Set by the scene builder.
    engine::Ref<CarePreview> chara;
    engine::Ref<SharePhoto> photo;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Toggle> reverseToggle;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Wrapping> wrapping;
    // Over the wrapping panel: a resend has no creature to wrap or pay for.
    engine::Ref<engine::CanvasGroup> wrappingGroup;
    std::shared_ptr<engine::RenderTexture> renderTexture;

    ShareState shareState = ShareState::Wrapping;

    // The naming step's state, while its window is up.
    ShareDataPtr record;
    std::shared_ptr<engine::Texture2D> picture;
    std::string defaultName;
    std::string chosenName;
    // Made again whenever the chosen name changes, so copy and share give
    // the same link.
    std::string link;
    engine::Ref<engine::GameObject> namingWindow;
    engine::Ref<engine::InputField> linkField;
    // Default name, the player's name for the kind (when given), custom.
    std::vector<engine::Ref<engine::Toggle>> nameToggles;
    int currentToggle = 0;

    // The live controller, or null.
    static ShareScene* Instance();

    // A new gift of ShareChara (no record) or that gift again.
    engine::Task<void> NameSelect(ShareDataPtr shareData);
    static void ShowShareHistory();
    void OpenHistory();
    void Back();
    void SetCharaActive(bool active);
    static void CancelCheck();
    static void BackScene();

    // Resends from the history: loads "Share" first when elsewhere.
    static engine::Task<void> ResendAsync(ShareDataPtr shareData);

    // The naming window's controls.
    void SelectName(int index);
    void OpenCustomName();
    void EnterCustomName(const std::string& name);
    void Copy();
    void Share();
    engine::Task<void> ShareAsync(ShareDataPtr shareData, std::shared_ptr<engine::Texture2D> sharePicture);

    // The six lines handed to the share sheet and the clipboard.
    static std::string ShareText(const std::string& shareLink);
    // The kind row whose name a gift of that creature id starts with:
    // -1 for a mixed pattern.
    static int KindId(int charaId);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetChosenName(std::string name);
    void BuildNamingWindow(int kindId);
    void RefreshNamingName();
    void MakeCurrent(int index);
    void CustomToggleChanged(bool on);
    void CustomPanelClosed();
    engine::Task<void> StopPreviewAsync();

    // The names of the toggles before the custom one.
    std::vector<std::string> names_;
    // The chosen name over the window's picture.
    engine::Ref<engine::Text> nameText_;
    // The toggle that was current when the custom panel opened; -1 when it
    // was the custom one itself.
    int previousToggle_ = -1;
    bool customEntered_ = false;
    // A new gift is being made: a second go-on makes no second gift.
    bool makingGift_ = false;
    // From the share button until the end question is answered Yes.
    bool sharing_ = false;
};

}  // namespace LocalApplication
