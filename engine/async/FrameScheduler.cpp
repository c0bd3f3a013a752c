#include "engine/async/FrameScheduler.h"

#include <array>
#include <exception>
#include <vector>

#include "engine/async/TaskErrorLog.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Item {
    FrameScheduler::Poller poll;
    std::function<void()> abort;
    std::int64_t notBefore;  // the first frame whose pass may poll it
    // The fixed step runs its pass once per step, up to a few times in a
    // frame: its items count steps instead of frames.
    std::int64_t notBeforeStep = 0;
};

struct PhaseQueue {
    std::vector<Item> items;
    PhaseListenerId listener = 0;
};

constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Draw) + 1;
// Reset() gives waiting flows this many chances to end (a flow that catches
// the cancellation may wait again) before the rest are dropped.
constexpr int kResetRounds = 8;

struct Scheduler {
    std::array<PhaseQueue, kPhaseCount> queues;
    bool hooked = false;
    // Passes of the fixed step run so far.
    std::int64_t fixedPasses = 0;
};

Scheduler& Instance() {
    static Scheduler scheduler;
    return scheduler;
}

PhaseQueue& QueueOf(FramePhase phase) { return Instance().queues[static_cast<std::size_t>(phase)]; }

void RunPass(FramePhase phase) {
    const std::int64_t frame = Time::frameCount();
    const bool fixed = phase == FramePhase::FixedUpdate;
    const std::int64_t step = fixed ? ++Instance().fixedPasses : 0;
    PhaseQueue& queue = QueueOf(phase);
    std::vector<Item> current = std::move(queue.items);
    queue.items.clear();
    std::vector<Item> kept;
    for (Item& item : current) {
        if (fixed ? item.notBeforeStep > step : item.notBefore > frame) {
            kept.push_back(std::move(item));
            continue;
        }
        bool finished = true;
        try {
            finished = item.poll();
        } catch (...) {
            // A failing timer or observer ends only itself, never the frame.
            TaskErrorLog::Report(std::current_exception());
        }
        if (!finished) kept.push_back(std::move(item));
    }
    // What was added during this pass waits behind what was already there.
    for (Item& item : queue.items) kept.push_back(std::move(item));
    queue.items = std::move(kept);
}

void Unhook() {
    Scheduler& scheduler = Instance();
    if (!scheduler.hooked) return;
    scheduler.hooked = false;
    for (PhaseQueue& queue : scheduler.queues) PlayerLoop::Remove(queue.listener);
}

// Every phase is hooked while the scheduler is in use; World::Reset() drops
// the hooks, so the scheduler resets with the world.
void HookAll() {
    static const bool resetWithTheWorld = (World::AddResetHook([] { FrameScheduler::Reset(); }), true);
    (void)resetWithTheWorld;
    Scheduler& scheduler = Instance();
    if (scheduler.hooked) return;
    scheduler.hooked = true;
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        scheduler.queues[i].listener = PlayerLoop::Add(phase, [phase] { RunPass(phase); });
    }
}

}  // namespace

void FrameScheduler::Add(FramePhase phase, Poller poller, std::function<void()> abort) {
    HookAll();
    // The loop runs the engine's own work of a phase (Behaviour::Update, ...)
    // before its listeners: from the moment a phase has begun, and between
    // frames, what is added for it waits for the next frame.
    const bool begun = !World::InFrame() || World::CurrentPhase() >= phase;
    const std::int64_t notBefore = Time::frameCount() + (begun ? 1 : 0);
    // The fixed step's next pass may still come in this frame (a second
    // step), so its items wait for the next pass rather than the next frame.
    const std::int64_t notBeforeStep = Instance().fixedPasses + 1;
    QueueOf(phase).items.push_back(Item{std::move(poller), std::move(abort), notBefore, notBeforeStep});
}

void FrameScheduler::Reset() {
    Scheduler& scheduler = Instance();
    Unhook();
    for (int round = 0; round < kResetRounds; ++round) {
        bool any = false;
        for (PhaseQueue& queue : scheduler.queues) {
            std::vector<Item> items = std::move(queue.items);
            queue.items.clear();
            for (Item& item : items) {
                any = true;
                if (item.abort) item.abort();
            }
        }
        if (!any) break;
    }
    // Flows that caught the cancellation and waited again hooked back in.
    for (PhaseQueue& queue : scheduler.queues) queue.items.clear();
    Unhook();
}

std::size_t FrameScheduler::PendingCount(FramePhase phase) { return QueueOf(phase).items.size(); }

}  // namespace engine
