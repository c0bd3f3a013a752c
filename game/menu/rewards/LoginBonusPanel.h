#pragma once
// The stamp cards of the login bonus: the daily card of the template
// "LoginBonusPanel" (one slot per day, starting again after its last day)
// and the cards of the open events (built in code on their own art, never
// starting again). A card shows the days already stamped, stamps today's,
// grants today's reward and waits for its close button.
//
// Today's count is drawn once: the count the card shows in the reward dialog
// is the count granted.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace LocalApplication {

class ILoginBonusOds;

class LoginBonusPanel : public engine::Behaviour {
public:
    // One image slot per day of the daily card, in day order.
    std::vector<engine::Ref<engine::Image>> iconImages;
    // The card's close button.
    engine::Ref<engine::Button> button;

    // Where a stamp sits from its slot.
    static constexpr engine::Vector2 stampOffset{30.0f, 30.0f};
    static constexpr const char* StampSprite = "stnp01";
    static constexpr const char* EventCardSprite = "event_login_bonus_";
    // Object names of the stamps and of an event card's panel.
    static constexpr const char* StampName = "Stamp";
    static constexpr const char* EventPanelName = "EventLoginBonusPanel";
    static constexpr const char* CountFormat = "<color=#ff3e3d>x {0}</color>";
    static constexpr const char* ReceivedText = "{0}を\n{1}* 受け取りました";
    static constexpr const char* SilverInsteadText = "{0}は最大所持数に達したため\n銀の花びら{1}枚を受け取りました";
    static constexpr const char* CloseCardText = "カードをとじる";
    static constexpr const char* ViewCardText = "カードをみる";

    // The daily card; done when it is closed.
    static engine::Task<void> ShowMainBonusAsync();
    // The card of each open event with days left, one after another.
    static engine::Task<void> ShowEventBonusesAsync();
    // Runs one card: eventId -1 for the daily card; loginBonuses sorted by
    // day; loginDay the days already stamped. Ends quietly when gameObject
    // is destroyed; the day advances only once today's stamp has been shown.
    static engine::Task<void> ShowAsync(int eventId, const std::vector<const ILoginBonusOds*>& loginBonuses,
                                        int loginDay, const std::vector<engine::Ref<engine::Image>>& iconImages,
                                        engine::Ref<engine::Button> button, engine::Ref<engine::GameObject> gameObject);
};

}  // namespace LocalApplication
