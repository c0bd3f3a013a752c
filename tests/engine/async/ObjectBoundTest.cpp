/*
 * Ties flows, tokens and subscriptions to the life of game objects and components, and checks that
 * they end with their owner. Object::Destroy only marks the object; the real destruction comes in
 * the Destroy phase at the end of the frame, and that is when tokens cancel, waits resume and
 * subscriptions stop. Two small behaviours start flows from their own callbacks and write to
 * variables of the test, which hands them the pointers before the first frame runs. Null objects
 * are covered as well, each wait or binding having its own answer to them.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "AsyncTestWorld.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/Disposable.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/Observable.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using ObjectBoundTest = AsyncTestWorld;

// Counts frames in a flow that touches its own members after every await:
// after its destruction that would be a use of freed memory.
class Walker : public Behaviour {
public:
    // Set by the test right after AddComponent. That is early enough, because Start, which begins
    // the flow, first runs once frames are running.
    int* steps = nullptr;
    std::vector<Mark>* endings = nullptr;
    AsyncTestWorld* world = nullptr;

    // The loop has no exit of its own: it ends when the token cancels and the co_await throws, so
    // the line that touches self is not reached after that.
    static Task<void> Inner(Walker* self, CancellationToken token) {
        while (true) {
            co_await Yield(FramePhase::Update, token);
            ++*self->steps;
        }
    }
    static Task<void> Walk(Walker* self) {
        try {
            co_await Inner(self, GetCancellationTokenOnDestroy(self));
        } catch (const OperationCanceledException&) {
            self->endings->push_back(self->world->Now());  // still inside the destruction
            // Rethrown so that the flow ends as canceled, which a forgotten flow does silently;
            // swallowing it would hide how the flow ended.
            throw;
        }
    }

protected:
    void Start() override { Walk(this).Forget(); }
};

// Awaits a frame from inside its own Update.
class YieldingInUpdate : public Behaviour {
public:
    std::vector<Mark>* resumed = nullptr;
    AsyncTestWorld* world = nullptr;

protected:
    void Update() override {
        // Update is called every frame, but only one flow is wanted; without this flag each frame
        // would add a mark.
        if (started_) return;
        started_ = true;
        // self is a parameter, not a captured this: the lambda is a temporary and its captures
        // would be gone when the flow resumes.
        [](YieldingInUpdate* self) -> Task<void> {
            co_await Yield(FramePhase::Update, GetCancellationTokenOnDestroy(self));
            self->resumed->push_back(self->world->Now());
        }(this).Forget();
    }

private:
    bool started_ = false;
};

TEST_F(ObjectBoundTest, FlowWithTheDestroyTokenEndsAtDestructionAndNeverRunsAfter) {
    std::vector<Mark> endings;
    int steps = 0;
    GameObject* object = GameObject::Create("walker");
    Walker* walker = object->AddComponent<Walker>();
    walker->steps = &steps;
    walker->endings = &endings;
    walker->world = this;
    // Only the component is destroyed here, not its game object, and that alone has to cancel the
    // token.
    At(3, FramePhase::Update, [&] { Object::Destroy(walker); });
    Frames(6);
    // Start runs before the Update phase, so it stepped in frames 1 to 3,
    // then ended in the destruction at the end of frame 3.
    EXPECT_EQ(steps, 3);
    // The inner parentheses keep the comma in Mark's braces from splitting the macro's arguments.
    EXPECT_EQ(endings, std::vector<Mark>{(Mark{3, FramePhase::Destroy})});
    EXPECT_TRUE(errors.empty());
}

// Destroying a game object has to reach the tokens of its components too. They stay uncanceled
// between Object::Destroy and the end of the next frame run, so code in that span still sees a
// live object.
TEST_F(ObjectBoundTest, DestroyingTheObjectCancelsItsComponentsTokensAndAResetDoesToo) {
    GameObject* object = GameObject::Create("holder");
    auto* walker = object->AddComponent<Behaviour>();
    CancellationToken objectToken = GetCancellationTokenOnDestroy(object);
    CancellationToken componentToken = GetCancellationTokenOnDestroy(walker);
    EXPECT_EQ(componentToken, GetCancellationTokenOnDestroy(walker));  // one per component
    Object::Destroy(object);
    EXPECT_FALSE(componentToken.IsCancellationRequested());  // destruction waits for the end of the frame
    Frames(1);
    EXPECT_TRUE(objectToken.IsCancellationRequested());
    EXPECT_TRUE(componentToken.IsCancellationRequested());
    // For a null component the token is canceled from the start, so a flow given it would not wait
    // for a destruction that cannot come. The cast picks the overload for components.
    EXPECT_TRUE(GetCancellationTokenOnDestroy(static_cast<Component*>(nullptr)).IsCancellationRequested());

    CancellationToken survivor = GetCancellationTokenOnDestroy(GameObject::Create("survivor"));
    // A reset destroys the world's objects without running a frame, and must cancel their tokens
    // all the same.
    World::Reset();
    EXPECT_TRUE(survivor.IsCancellationRequested());
}

TEST_F(ObjectBoundTest, YieldFromABehavioursUpdateResumesInTheNextFrame) {
    std::vector<Mark> resumed;
    auto* behaviour = GameObject::Create("y")->AddComponent<YieldingInUpdate>();
    behaviour->resumed = &resumed;
    behaviour->world = this;
    Frames(3);
    // Flows resume at Update after the behaviours' own Update.
    EXPECT_EQ(resumed, std::vector<Mark>{(Mark{2, FramePhase::Update})});
}

TEST_F(ObjectBoundTest, WaitUntilDestroyResumesAtTheRealDestruction) {
    GameObject* object = GameObject::Create("target");
    std::vector<Mark> resumed;
    // Captures nothing, so the flow depends only on its parameters; out must stay alive until the
    // flow has ended.
    auto record = [](AsyncTestWorld* world, GameObject* target, std::vector<Mark>& out) -> Task<void> {
        co_await WaitUntilDestroy(target);
        out.push_back(world->Now());
    };
    record(this, object, resumed).Forget();
    At(2, FramePhase::Update, [&] { Object::Destroy(object); });
    Frames(3);
    EXPECT_EQ(resumed, std::vector<Mark>{(Mark{2, FramePhase::Destroy})});
    // With nothing to wait for, the wait is complete at once.
    EXPECT_TRUE(WaitUntilDestroy(nullptr).IsCompleted());
}

TEST_F(ObjectBoundTest, WaitUntilActiveWaitsForTheNextActivation) {
    GameObject* object = GameObject::Create("sleeper");
    object->SetActive(false);
    // The object is inactive here. Activation comes in LateUpdate of frame 2, so the task is still
    // pending after frame 1 and has succeeded after frame 2.
    Task<void> woken = WaitUntilActive(object);
    At(2, FramePhase::LateUpdate, [&] { object->SetActive(true); });
    Frames(1);
    EXPECT_FALSE(woken.IsCompleted());
    Frames(1);
    EXPECT_EQ(woken.Status(), TaskStatus::Succeeded);

    Task<void> never = WaitUntilActive(object);  // already active: waits for the next time
    Object::Destroy(object);
    Frames(1);
    // An object destroyed before its next activation cancels the wait, so the flow does not hang.
    // Null gives the same result, unlike WaitUntilDestroy, for which null counts as done.
    EXPECT_EQ(never.Status(), TaskStatus::Canceled);
    EXPECT_EQ(WaitUntilActive(nullptr).Status(), TaskStatus::Canceled);
}

TEST_F(ObjectBoundTest, SubscriptionsBoundToAnObjectEndWithIt) {
    GameObject* object = GameObject::Create("owner");
    auto* component = object->AddComponent<Behaviour>();
    int perFrame = 0;
    std::vector<std::string> events;
    // The returned handle is given to the component, so nobody here has to dispose it; the count
    // stops when the component goes.
    Observable::EveryUpdate().Subscribe([&](std::int64_t) { ++perFrame; }).AddTo(component);
    // Destruction sends one value and then completes, in that order, so an observer can rely on
    // completion coming last.
    Observable::OnDestroyAsObservable(object).Subscribe([&](Unit) { events.push_back("destroyed"); },
                                                        [&] { events.push_back("completed"); });
    Frames(2);
    Object::Destroy(object);
    Frames(3);
    EXPECT_EQ(perFrame, 3);  // frames 1 to 3: destruction comes at the end of frame 3
    EXPECT_EQ(events, (std::vector<std::string>{"destroyed", "completed"}));

    bool disposed = false;
    // Binding to a null owner disposes at once, as if the owner had already been destroyed.
    Disposable::Create([&] { disposed = true; }).AddTo(static_cast<Component*>(nullptr));
    EXPECT_TRUE(disposed);
}

}  // namespace
}  // namespace engine
