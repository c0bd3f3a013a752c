#include "game/core/ObservableEventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerScene.h"
#include "game/core/RxUtil.h"

namespace LocalApplication {
namespace {

using Names = std::vector<std::string>;

class ObservableEventTriggerTest : public ::testing::Test {
protected:
    ObservableEventTriggerTest() : box(scene.Box("box", {100, 100}, {80, 80})->gameObject()) {}

    // Logs every stream of the trigger by its event's name.
    void Record(ObservableEventTrigger* trigger) {
        using Stream = ObservableEventTrigger::Stream;
        const std::pair<const char*, Stream> streams[] = {
            {"enter", trigger->OnPointerEnterAsObservable()}, {"exit", trigger->OnPointerExitAsObservable()},
            {"down", trigger->OnPointerDownAsObservable()},   {"up", trigger->OnPointerUpAsObservable()},
            {"click", trigger->OnPointerClickAsObservable()}, {"begin", trigger->OnBeginDragAsObservable()},
            {"drag", trigger->OnDragAsObservable()},          {"end", trigger->OnEndDragAsObservable()},
            {"drop", trigger->OnDropAsObservable()},
        };
        for (const auto& [name, stream] : streams) {
            handles.push_back(stream.Subscribe([this, name = std::string(name)](engine::PointerEventData* data) {
                seen.push_back(name);
                lastPosition = data->position;
            }, [this, name = std::string(name)] { completed.push_back(name); }));
        }
    }

    // The records outlive the scene, whose end completes the streams.
    Names seen;
    Names completed;
    engine::Vector2 lastPosition;
    std::vector<engine::Disposable> handles;
    uitest::PointerScene scene;
    engine::GameObject* box;
};

TEST_F(ObservableEventTriggerTest, RxUtilAddsOneTriggerPerObject) {
    EXPECT_EQ(RxUtil::GetRxEventTrigger(nullptr), nullptr);
    ObservableEventTrigger* trigger = RxUtil::GetRxEventTrigger(box);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(RxUtil::GetRxEventTrigger(box), trigger);
    EXPECT_EQ(box->GetComponents<ObservableEventTrigger>().size(), 1u);
}

// The module's own order: a lifted finger leaves the object, and a drag
// that ends on the object it started from is still a click.
TEST_F(ObservableEventTriggerTest, TapsAndDragsOfTheInputModuleBecomeStreamValues) {
    Record(RxUtil::GetRxEventTrigger(box));
    scene.Tap({100, 100});
    EXPECT_EQ(seen, (Names{"enter", "down", "up", "click", "exit"}));
    seen.clear();
    scene.Down({100, 100});
    scene.Move({130, 100});
    scene.Up({130, 100});
    EXPECT_EQ(seen, (Names{"enter", "down", "begin", "drag", "up", "click", "end", "exit"}));
    EXPECT_EQ(lastPosition, engine::Vector2(130, 100));

    // Something else dragged onto the box is dropped there.
    engine::GameObject* other = scene.Box("other", {250, 100}, {60, 60})->gameObject();
    RxUtil::GetRxEventTrigger(other);
    seen.clear();
    scene.Down({250, 100});
    scene.Move({200, 100});
    scene.Move({100, 100});
    scene.Up({100, 100});
    EXPECT_EQ(seen, (Names{"enter", "drop", "exit"}));
}

TEST_F(ObservableEventTriggerTest, DisposedSubscriptionsHearNothingAndDestructionCompletesTheRest) {
    ObservableEventTrigger* trigger = RxUtil::GetRxEventTrigger(box);
    Record(trigger);
    for (std::size_t i = 1; i < handles.size(); ++i) handles[i].Dispose();  // only "enter" stays
    scene.Tap({100, 100});
    EXPECT_EQ(seen, Names{"enter"});

    const auto late = trigger->OnPointerDownAsObservable();
    engine::Object::Destroy(box);
    scene.Idle();
    EXPECT_EQ(completed, Names{"enter"});
    bool lateCompleted = false;
    late.Subscribe([](engine::PointerEventData*) {}, [&lateCompleted] { lateCompleted = true; });
    EXPECT_TRUE(lateCompleted);
}

// The streams are fed by the object's engine trigger: one per object, shared
// with the listeners the engine's own users add.
TEST_F(ObservableEventTriggerTest, StreamsShareTheObjectsEngineTrigger) {
    auto* engineTrigger = box->AddComponent<engine::EventTrigger>();
    engineTrigger->Get(engine::EventTriggerType::PointerClick).Add([this](engine::PointerEventData&) {
        seen.push_back("engine click");
    });
    ObservableEventTrigger* trigger = RxUtil::GetRxEventTrigger(box);
    EXPECT_EQ(box->GetComponents<engine::EventTrigger>().size(), 1u);
    Record(trigger);
    scene.Tap({100, 100});
    EXPECT_EQ(seen, (Names{"enter", "down", "up", "engine click", "click", "exit"}));

    // Disabled, the streams hear nothing; gone, they complete. The engine
    // trigger keeps its listeners either way.
    trigger->SetEnabled(false);
    seen.clear();
    scene.Tap({100, 100});
    EXPECT_EQ(seen, Names{"engine click"});
    engine::Object::Destroy(trigger);
    scene.Idle();
    EXPECT_EQ(completed.size(), handles.size());
    seen.clear();
    scene.Tap({100, 100});
    EXPECT_EQ(seen, Names{"engine click"});
}

// An object that is inactive when the trigger is asked for wakes later;
// what subscribed before then still hears its events.
TEST_F(ObservableEventTriggerTest, AnObjectActivatedLaterFeedsEarlierSubscriptions) {
    box->SetActive(false);
    Record(RxUtil::GetRxEventTrigger(box));
    box->SetActive(true);
    scene.Tap({100, 100});
    EXPECT_EQ(seen, (Names{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
}  // namespace LocalApplication
