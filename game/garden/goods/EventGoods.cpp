/*
 * Carries an event visit from the save to the screen and, once it is over, to the player's
 * rewards. Init finds the visitor's key and group, then either shows the drop or starts
 * SeatGroupAsync, which creates the members and seats them over several frames. A tap on the drop
 * grants the rewards, starts the messages and calls RemoveGoods, in that order, because
 * RemoveGoods clears the charaOds that the first two steps read. The message flow is static and
 * owns its lists, so it can run on without the goods.
 */
#include "game/garden/goods/EventGoods.h"

#include <cstdint>
#include <utility>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "game/core/CompositeFormat.h"
#include "game/core/Localizable.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsHooks.h"
#include "game/garden/goods/IRareChara.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr const char* kSilverUnit = "枚";
constexpr const char* kSilverName = "銀の花びら";
constexpr const char* kMainTag = "Main";

std::string ReplaceUnit(std::string text, const std::string& unit) {
    // The search resumes behind the inserted unit, so a unit that itself holds a '*' cannot loop
    // forever. With the unit "枚", "{2}* お" becomes "{2}枚 お".
    for (auto at = text.find('*'); at != std::string::npos; at = text.find('*', at + unit.size())) {
        text.replace(at, 1, unit);
    }
    return text;
}

}  // namespace

bool EventGoods::enableChara() const { return GetComponentInChildren<IRareChara>() != nullptr; }

bool EventGoods::canMove() const {
    if (enableChara()) return false;
    return !SaveDataManager::Instance()->CheckEventDrop(placeId());
}

bool EventGoods::dropShowing() const { return dropItem && dropItem->gameObject()->activeSelf(); }

void EventGoods::Init() {
    SaveDataManager* save = SaveDataManager::Instance();
    // Cleared first, so that a repeated Init without a visit does not keep the previous group.
    charaOds = nullptr;
    charaHash = nullptr;
    // Empty slots are skipped; the first key found stands for the whole group.
    for (const CharaHashPtr& key : save->GetPlayingCharas(placeId())) {
        if (key) {
            charaHash = key;
            break;
        }
    }
    if (!charaHash) return;
    const auto kind = save->GetCharaId(charaHash);
    if (!kind) {
        // The slot names a creature whose record is gone: free the slot, or
        // the goods would wait for a visitor that never comes.
        save->RemovePlayingCharas(placeId(), true);
        charaHash = nullptr;
        return;
    }
    charaOds = EventCharaOds::GetDataByCharaId(kind->CharaId());
    // The drop is checked before the group row, so a finished visit shows its drop even when no
    // row was found.
    if (save->CheckEventDrop(placeId())) {
        Drop();
    } else if (charaOds) {
        SeatGroupAsync().Forget();
    }
}

engine::Task<void> EventGoods::SeatGroupAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::Yield(engine::FramePhase::PreLateUpdate, token);
    // Held in a local because charaOds can be cleared while the loop waits between frames.
    const EventCharaOds* group = charaOds;
    if (!group) co_return;
    for (int i = 0; i < group->Count(); ++i) {
        engine::GameObject* visitor = Util::Instantiate(kVisitorTemplate, CharaParent());
        if (!visitor) continue;
        // The visitor may be destroyed during the frame wait below, hence a Ref and the test after
        // it.
        engine::Ref<engine::Transform> seat(visitor->transform());
        seat->SetPosition({0.0f, 0.0f, kVisitorDepth});
        if (auto* rare = visitor->GetComponent<IRareChara>()) rare->Init(group, i);
        ChangeAnime(group->GoodsAnime());
        co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
        if (!seat) continue;
        // Member 0 takes seat 1, member 1 seat 2. A figure without that seat puts the visitor at
        // the parent's origin.
        seat->SetLocalPosition(SeatPosition(i + 1).value_or(engine::Vector3::zero()));
    }
}

void EventGoods::Drop() {
    engine::Transform* self = transform();
    // Index 0 is the drop itself, which the template creates first; the childCount test covers
    // goods with fewer layers.
    for (int i = 1; i <= 2 && i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);
    if (dropItem) dropItem->gameObject()->SetActive(true);
}

void EventGoods::OnShortTouch() {
    if (HedgehogScene::isLayoutMode() || GoodsHooks::CharaSelecting()) return;
    if (!dropShowing()) {
        GoodsBase::OnShortTouch();
        return;
    }
    // Everything is granted before the first message shows, so leaving the
    // scene halfway through the messages costs the player nothing.
    if (charaOds) ShowRewardMessagesAsync(GrantRewards(charaOds->Rewards()), charaOds->Charas()).Forget();
    RemoveGoods();
}

void EventGoods::RemoveGoods() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (const IGoodsOds* row = goodsData()) {
        // Goods without a data row skip the count but are still taken off their place.
        save->SetItem(row->ItemId(), save->GetItemCount(row->ItemId()) - 1, true);
    }
    // The key moves to a local because the member is cleared here while the record is deleted
    // last, after Remove has run.
    const CharaHashPtr visitor = std::move(charaHash);
    charaHash = nullptr;
    charaOds = nullptr;
    Remove();
    save->RemoveCharaData(visitor, true);
}

std::vector<EventGoods::RewardMessage> EventGoods::GrantRewards(const std::vector<RewardData>& rewards) {
    std::vector<RewardMessage> messages;
    if (!GoodsHooks::setReward) return messages;
    for (const RewardData& reward : rewards) {
        if (reward.Type() == RewardType::None) continue;
        RewardMessage message;
        // Created before the call because the hook receives a bare pointer to fill; the message
        // keeps the builder alive until it is shown.
        message.image = std::make_shared<ImageBuilder>();
        const bool granted = GoodsHooks::setReward(reward, message.count, message.unit, message.itemName,
                                                   message.image.get());
        // No name: the reward named nothing and nothing was granted.
        if (!message.itemName) continue;
        // Named but not granted: the hook's count and picture stay, and just the unit and the name
        // change to silver.
        if (!granted) {
            message.unit = kSilverUnit;
            message.itemName = Localizable::SetLocalize(kSilverName);
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

std::string EventGoods::MessageText(int memberCount, const std::string& unit) {
    // The forms number their arguments differently: with one member the item is {1} and the count
    // {2}, with two they are {2} and {3}. ShowRewardMessagesAsync must add names, item and count
    // in exactly that order.
    const char* form = memberCount <= 1 ? kOneCharaText : kTwoCharaText;
    std::string text = Localizable::SetLocalize(form)->text();
    // The unit is translated here, which is why GrantRewards can store it untranslated. An empty
    // unit skips the lookup and simply removes the '*'.
    return ReplaceUnit(std::move(text), unit.empty() ? unit : Localizable::SetLocalize(unit)->text());
}

engine::Task<void> EventGoods::ShowRewardMessagesAsync(std::vector<RewardMessage> messages, std::vector<int> charaIds) {
    // The flow outlives the goods; it ends with the scene it was started in.
    engine::Ref<engine::GameObject> main(engine::GameObject::FindWithTag(kMainTag));
    SaveDataManager* save = SaveDataManager::Instance();
    for (RewardMessage& message : messages) {
        // Tested before each message, since the scene may have gone while the previous dialog was
        // open.
        if (!main) co_return;
        SoundManager::Instance()->PlaySe(kRewardSound);
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(MessageText(static_cast<int>(charaIds.size()), message.unit), false);
        for (int kind : charaIds) dialog->AddTextArg(save->GetCharaName(kind));
        dialog->AddTextArg(message.itemName);
        const CompositeFormat::Argument count[] = {static_cast<std::int64_t>(message.count)};
        dialog->AddTextArg(CompositeFormat::Format("{0:N0}", count), false);
        dialog->SetSize(kMessageWidth, kMessageHeight);
        dialog->SetTextOffset(kMessageTextLeft, kMessageTextTop, kMessageTextRight, kMessageTextBottom);
        engine::Ref<engine::GameObject> shown(dialog->Show());
        if (!shown) co_return;
        if (message.image && message.image->sprite) {
            // The picture goes into the dialog's window when there is one, otherwise onto the
            // object that Show returned.
            engine::GameObject* window = dialog->ib ? dialog->ib->go.get() : nullptr;
            message.image->SetParent(window ? window : shown.get());
            message.image->SetPosition(0.0f, kRewardImageY);
            message.image->Show();
        }
        // Holds the loop until the player has closed this dialog, so messages never overlap; the
        // extra frame separates it from the next one.
        co_await engine::WaitUntilDestroy(shown.get());
        co_await engine::NextFrame();
    }
}

}  // namespace LocalApplication
