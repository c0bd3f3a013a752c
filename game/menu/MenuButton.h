#pragma once
// The component behind the scenes' menu button. OpenMenu slides the main
// menu up from below the screen: twelve buttons in four rows (garden, rooms,
// shop; items, layout, picture book; albums, sending, options; help, privacy
// policy, links), each with at most one badge ("menu_osirase" for something
// new, "icon_help" for an explanation still due). Until the opening tutorial
// is over most buttons do nothing. The component also keeps the scene's
// camera button in step with the camera option, and owns the check of which
// creature may be sent as a gift.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/device/TimeSpan.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/LoadingScene.h"
#include "game/data/save/CharaHash.h"
#include "game/garden/services/GardenLayoutMode.h"
#include "game/menu/adverts/AdType.h"
#include "game/menu/dialogs/IOptionMenu.h"

namespace engine {
class Unmask;
}

namespace LocalApplication {

class IAdData;
class SeedOds;

class MenuButton : public engine::Behaviour, public IOptionMenu {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;
    using RoomFilter = std::function<bool(int roomNumber)>;
    using LayoutChoice = std::function<void(GardenLayoutMode mode)>;

    static constexpr const char* kNewBadge = "menu_osirase";
    static constexpr const char* kHelpBadge = "icon_help";
    static constexpr const char* kSendPrompt = "おくりたいぽめりんを\n選んでください";
    static constexpr const char* kGiftRefusal = "プレゼントでもらった\nぽめりんなので\n選択できません";
    static constexpr const char* kNoFlowerRefusal = "植物が生えていないため\n選択できません";
    static constexpr const char* kGrowingRefusal = "すべての植物が育っていないため\n選択できません";
    static constexpr const char* kWitheredRefusal = "植物が枯れているため\n選択できません";
    static constexpr const char* kOtherSiteText = "外部サイトに移動します\nよろしいですか？";
    static constexpr const char* kMailSubject = "pomelin";
    static constexpr const char* kMailBody =
        "下記に『ご意見・ご要望・不具合のご連絡』などお問い合わせ内容をご記入ください";
    static constexpr const char* kLeafletSprite = "pmnkoukoku";
    static constexpr const char* kIconAdvertName = "IconAdvert";
    static constexpr const char* kLeafletQuestion = "ぽめりんの頭にチラシ（広告）がついています\n読んでみますか？";
    static constexpr const char* kLeafletGoldText = "{0}が{1}個ついていました";
    static constexpr const char* kLeafletSilverText = "銀の花びらが{0}枚ついていました";
    static constexpr const char* kGoldPetals = "金の花びら";
    // The network message, as the loading scene shows it.
    static constexpr const char* kNetworkText = LoadingScene::kNetworkText;
    // How long the leaflet's advert may take to arrive, per attempt.
    static constexpr double kLeafletAdSeconds = 15.0;

    // The scene's camera button; may be absent.
    engine::Ref<engine::GameObject> cameraButton;

    // Builds and shows the menu.
    void OpenMenu();
    // Shows the camera button exactly when the camera option is on.
    void SetCameraButton() override;

    // The send check: true when it has started the share scene; a refusal
    // shows its dialog under parent (the default place when null).
    static bool CheckCharaFlowers(const CharaHashPtr& charaHash, engine::Transform* parent);

    // The garden-or-room popup; its room button opens the room door with
    // the filter room.
    static engine::RectTransform* SelectHedgehogScene(std::function<void()> garden, RoomFilter room);
    static engine::RectTransform* SelectHedgehogScene(std::function<void()> garden, std::function<void()> room);
    // Puts the garden-and-room pair into an existing window at the given
    // anchor height.
    static void SelectHedgehogScene(engine::RectTransform* window, float buttonAnchor, std::function<void()> garden,
                                    std::function<void()> room);
    static void SelectHedgehogScene(engine::RectTransform* window, float buttonAnchor, std::function<void()> garden,
                                    RoomFilter room);
    // The layout-mode popup; action runs at most once; with willDestory a
    // choice also closes the popup.
    static engine::RectTransform* SelectLayoutMode(LayoutChoice action, bool willDestory);

    // Badge tests.
    static bool IsNewGarden();
    static bool IsNewRoom();
    static bool IsNewGardenBackground();
    static bool IsNeedGoodsTutorial();
    // Some shop row with a price is new (the shop button's badge).
    static bool IsNewShop();
    // Some held thing is new (the item button's badge).
    static bool IsNewItem();
    // Some creature kind or flower kind is new in the picture book.
    static bool IsNewHedgehogCollection();
    static bool IsNewFlowerCollection();
    // Some offered wrapping is new (the send button's badge).
    static bool IsNewWrapping();

    // The picture-book popup and the send popup.
    static engine::RectTransform* OpenIllustrationPopup();
    engine::RectTransform* OpenSendPopup();

    // Extras: the links popup, the confirmation before leaving the app, the
    // feedback mail and the store's review.
    static engine::RectTransform* OpenLinksPopup();
    static void ShowOtherSiteDialog(const std::string& url);
    void OpenMailer();
    // mailto: with the support address and the subject and body
    // percent-encoded.
    static std::string MailerUrl();
    static engine::Task<void> RequestReview();
    // The event information button (only while an event is open) and its
    // dialog, paging through the open events.
    static engine::GameObject* CreateEventButton(engine::Transform* parent);
    static engine::RectTransform* ShowEventDialog();

    // Adverts. One icon advert hung below parent at x; none without a link
    // or a picture. Ends with parent.
    static engine::Task<void> ShowIconAsync(std::shared_ptr<IAdData> data, float x, engine::Transform* parent);
    // The gold leaflet's test: today's read is the gold one and the drawn
    // seed (row 1 or 2, in seed) is held fewer times than its maximum.
    static bool IsSeedInterstitial(const SeedOds*& seed);
    // An advert of the drawn channel; an interstitial that does not arrive
    // within timeout, or cannot be shown, gives way to a house advert.
    // onAdClose runs once, when the advert has closed or nothing could be
    // shown.
    static engine::Task<void> ShowAdAsync(std::function<void()> onAdClose, engine::TimeSpan timeout);
    // A house advert of the channel; when its picture does not arrive within
    // timeout, the network message and onAdClose at once.
    static engine::Task<void> ShowLocalAdAsync(std::function<void()> onAdClose, engine::TimeSpan timeout,
                                               AdType adType);
    // The leaflet on the button area: read, it gives petals, then an advert.
    static engine::GameObject* CreateLeaflet(engine::Transform* parent);

    // The open menu's frame (null when none is open or it is closing), and
    // whether it is sliding.
    engine::RectTransform* frame() const { return frame_.get(); }
    bool isSliding() const { return sliding_; }
    // The closing action (the panel tap and the close button).
    void CloseMenu();

private:
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::RectTransform> frame_;
    bool sliding_ = false;

    void ApplySlide(float value);
    void DestroyMenu();
    void BuildLayoutButton(engine::RectTransform* area, const std::string& scene, bool finished, bool expanded);
    // Moves a lesson's spotlight and arrow into the frame, onto the first
    // row at x.
    void MoveSpotlight(engine::Unmask* spotlight, engine::RectTransform* area, float x, float extra);
    // The menu's adverts along the bottom of the button area.
    void ShowAdverts(engine::RectTransform* area);
};

}  // namespace LocalApplication
