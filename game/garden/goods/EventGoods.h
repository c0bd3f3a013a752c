#pragma once
// Event goods: food and treats that attract visiting event creature groups.
// While a visit lasts, the group's members sit on the goods and it cannot be
// moved; once the stay is over the goods shows the dropped item, and a tap
// on it grants the group's rewards, uses the goods up and ends the visit.
// The visit itself lives only in the save (the place's first play slot and
// the group's creature record); Init rebuilds charaOds and charaHash from it.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ILocalizable.h"
#include "game/data/master/RewardData.h"
#include "game/data/save/CharaHash.h"
#include "game/garden/goods/GoodsBase.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {

class EventCharaOds;

class EventGoods : public GoodsBase {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

    // The message of a visit by one member, and by two.
    static constexpr const char* kOneCharaText = "{0}は\n<color=#ff3e3d>{1}</color>を\n{2}* おいていってくれました";
    static constexpr const char* kTwoCharaText =
        "{0}と{1}は\n<color=#ff3e3d>{2}</color>を\n{3}* おいていってくれました";
    static constexpr const char* kRewardSound = "se16_present";
    static constexpr float kMessageWidth = 600.0f;
    static constexpr float kMessageHeight = 500.0f;
    // The text's insets leave room for the picture above it.
    static constexpr float kMessageTextLeft = 30.0f;
    static constexpr float kMessageTextTop = -200.0f;
    static constexpr float kMessageTextRight = -30.0f;
    static constexpr float kMessageTextBottom = 160.0f;
    // Where the reward's picture sits in the message.
    static constexpr float kRewardImageY = 135.0f;
    // The template's visitor object.
    static constexpr const char* kVisitorTemplate = "RareChara";
    // Visitors stand this far in front of the goods before they take a seat.
    static constexpr float kVisitorDepth = -30.0f;

    // Set by the template: the item left behind at the end of a visit.
    engine::Ref<engine::SpriteRenderer> dropItem;
    // The visiting group and its creature record; none without a visit.
    const EventCharaOds* charaOds = nullptr;
    CharaHashPtr charaHash;

    // A visitor sits on the goods.
    bool enableChara() const;
    // Never while visitors sit on it or while the drop waits to be collected.
    bool canMove() const override;
    // Reads the visit from the save: plain, seated or showing the drop.
    void Init() override;
    // Collects a waiting drop; otherwise the ordinary goods tap.
    void OnShortTouch() override;
    // Hides the goods' second and third children and shows the drop.
    void Drop();
    // Uses the goods up: one fewer owned, off its place, the group's
    // creature record deleted.
    void RemoveGoods();
    // The drop is showing.
    bool dropShowing() const;

    // What one reward message says, worked out when the reward is granted.
    struct RewardMessage {
        int count = 0;
        std::string unit;
        std::shared_ptr<ILocalizable> itemName;
        std::shared_ptr<ImageBuilder> image;
    };
    // Grants every reward of the group at once (None is skipped, and so is
    // a reward that names nothing); silver paid for an item already at its
    // maximum reads as silver petals.
    static std::vector<RewardMessage> GrantRewards(const std::vector<RewardData>& rewards);
    // The message form for a group of that many members.
    static std::string MessageText(int memberCount, const std::string& unit);
    // Shows the messages one after another; stops once the scene changes.
    static engine::Task<void> ShowRewardMessagesAsync(std::vector<RewardMessage> messages, std::vector<int> charaIds);

protected:
    engine::Task<void> SeatGroupAsync();
};

}  // namespace LocalApplication
