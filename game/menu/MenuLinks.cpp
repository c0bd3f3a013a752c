// The menu's ways out of the app: the links popup, the confirmation before
// a site opens, the feedback mail and the store's review.
#include <exception>
#include <memory>
#include <string>

#include "engine/device/Log.h"
#include "engine/device/StoreReview.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/PercentEncoding.h"
#include "game/core/GameConst.h"
#include "game/core/Locale.h"
#include "game/core/Localizer.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuParts.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {
namespace {

constexpr float kLinksWidth = 400.0f;
constexpr float kLinksHeightJapan = 400.0f;
constexpr float kLinksHeight = 300.0f;
constexpr float kLinkX = 80.0f;
constexpr float kLinkYJapan = 75.0f;
constexpr float kShopY = -75.0f;

// A failed open leaves only a warning in the log; the player sees no message from here.
void OpenOutside(const std::string& url) {
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("cannot open ", url);
}

}  // namespace

engine::RectTransform* MenuButton::OpenLinksPopup() {
    // The Japanese locale gets a third button, so its popup is 400 high with the pair raised to 75
    // and the shop at -75. Elsewhere the pair sits on the centre line of a 300 high popup.
    const bool japan = Locale::GetLocale() == "JP";
    engine::RectTransform* window =
        UIUtil::CreatePopupWindow(kLinksWidth, japan ? kLinksHeightJapan : kLinksHeight, false, false);
    if (!window) return nullptr;
    const float y = japan ? kLinkYJapan : 0.0f;
    MenuParts::Button("menu_twitter", {-kLinkX, y}, window, [] { ShowOtherSiteDialog(GameConst::SocialPageUrl()); },
                      true);
    MenuParts::Button("menu_homepage_2", {kLinkX, y}, window, [] { ShowOtherSiteDialog(GameConst::HomepageUrl()); },
                      true);
    if (japan) {
        MenuParts::Button("icon_officialshop", {0.0f, kShopY}, window,
                          [] { ShowOtherSiteDialog(GameConst::OfficialShopUrl()); }, true);
    }
    return window;
}

// The address is captured by value because the listener runs after this function has returned.
// Only the YES answer has a listener here, so any other answer opens nothing.
void MenuButton::ShowOtherSiteDialog(const std::string& url) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kOtherSiteText, true);
    dialog->SetButtonListener(DialogBuilder::YES, [url] { OpenOutside(url); });
    dialog->Show();
}

// Subject and body are percent-encoded so that a space, an ampersand or a line break in them
// cannot cut the mailto address short. The body is looked up in the current language; the subject
// is used as it stands.
std::string MenuButton::MailerUrl() {
    return "mailto:" + GameConst::SupportMail() + "?subject=" + engine::PercentEncode(kMailSubject) +
           "&body=" + engine::PercentEncode(Localizer::Get(kMailBody));
}

void MenuButton::OpenMailer() { OpenOutside(MailerUrl()); }

// Standard exceptions end here, so a caller may drop the task without handling a failure.
engine::Task<void> MenuButton::RequestReview() {
    try {
        co_await engine::StoreReview::RequestReviewAsync();
    } catch (const std::exception& error) {
        // The store decides what to show; a failed request shows nothing.
        engine::Log::Info("store review: ", error.what());
    }
}

}  // namespace LocalApplication
