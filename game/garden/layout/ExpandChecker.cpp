/*
 * Passes the state of the garden's expansion flag to the handlers of its watchers. Attach or Start
 * runs the check at creation, which may answer at once and, while the flag is unset, enrols the
 * watcher in a static list. The first to enrol starts the one coroutine that waits for the flag,
 * raises true on the listed watchers and then drops the list.
 */
#include "game/garden/layout/ExpandChecker.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {
namespace {

bool IsExpanded() { return SaveDataManager::Instance()->IsProgressFlag(ExpandChecker::ExpandedFlag); }

}  // namespace

ExpandChecker* ExpandChecker::Attach(engine::GameObject* gameObject, ActionType type,
                                     std::function<void(bool expanded)> handler) {
    auto* checker = gameObject->AddComponent<ExpandChecker>();
    checker->actionType = type;
    if (handler) checker->action.Add(std::move(handler));
    // The type and handler must be set by now, since this check may raise action at once. It also
    // sets created_, so a later Start does not check again.
    checker->OnCreated();
    return checker;
}

void ExpandChecker::Start() {
    if (!created_) OnCreated();
}

void ExpandChecker::OnCreated() {
    created_ = true;
    if (IsExpanded()) {
        if (actionType == ActionType::onAwakeAlways) action.Invoke(true);
        return;
    }
    // An onlyWhenExpanded watcher stays silent here but is still enrolled below.
    if (actionType != ActionType::onlyWhenExpanded) action.Invoke(false);
    if (!targets_) {
        cancelSource_ = std::make_unique<engine::CancellationTokenSource>();
        targets_ = std::make_unique<std::vector<Target>>();
        CheckExpand().Forget();
    }
    targets_->push_back({this, this});
}

engine::Task<void> ExpandChecker::CheckExpand() {
    const engine::CancellationToken token = cancelSource_ ? cancelSource_->Token() : engine::CancellationToken{};
    // Named: a temporary awaited in place may be destroyed twice by the
    // compiler.
    engine::Task<void> preLate = engine::Yield(engine::FramePhase::PreLateUpdate, token);
    co_await preLate;
    engine::Task<void> expanded = engine::WaitUntil(IsExpanded, engine::FramePhase::Update, token);
    co_await expanded;
    // By index, reading the list anew: a handler may add or drop watchers.
    for (std::size_t i = 0; targets_ && i < targets_->size(); ++i) {
        engine::Ref<ExpandChecker> watcher = (*targets_)[i].alive;
        if (watcher) watcher->action.Invoke(true);
    }
    // With the list gone, isWatching() turns false and a later OnDestroy returns at its first
    // line.
    targets_.reset();
    cancelSource_.reset();
}

void ExpandChecker::OnDestroy() {
    if (!targets_) return;
    std::erase_if(*targets_, [this](const Target& t) { return t.watcher == this; });
    // Others still wait, so the shared watch goes on.
    if (!targets_->empty()) return;
    targets_.reset();
    if (cancelSource_) {
        // Moved out first: the cancelled watch ends inside Cancel.
        const auto source = std::move(cancelSource_);
        source->Cancel();
    }
}

}  // namespace LocalApplication
