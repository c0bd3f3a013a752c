#pragma once
// Tells its object whether the garden is expanded: when the object is
// created and, while it lives, again at the moment of the expansion. What
// the object does with it (show, hide, enable) is wired on the template.
// The watchers of a scene share one watch of the save's flag, started by
// the first and cancelled when the last goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace LocalApplication {

class ExpandChecker : public engine::Behaviour {
public:
    // The save's progress flag of the expansion.
    static constexpr int ExpandedFlag = 0;

    enum class ActionType : std::int32_t {
        // false at creation before the expansion; true when it happens
        onAwakeIfNotExpanded = 0,
        // false or true at creation; true when it happens
        onAwakeAlways = 1,
        // only true when it happens
        onlyWhenExpanded = 2,
    };
    // true: expanded.
    using ExpandEvent = engine::Event<bool>;

    ActionType actionType = ActionType::onAwakeIfNotExpanded;
    ExpandEvent action;

    // A watcher on the object, set up and checked at once: the way
    // templates add one, since a component added in code is configured
    // only after its Awake. A watcher added otherwise checks at its Start.
    static ExpandChecker* Attach(engine::GameObject* gameObject, ActionType type,
                                 std::function<void(bool expanded)> handler);

    // The watch: raises true on every live watcher once the flag is set.
    static engine::Task<void> CheckExpand();
    // A watch is running.
    static bool isWatching() { return targets_ != nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The check at creation; once per watcher.
    void OnCreated();

    bool created_ = false;
    // The raw pointer finds a watcher while it is being destroyed, the Ref
    // tells whether it still lives.
    struct Target {
        ExpandChecker* watcher;
        engine::Ref<ExpandChecker> alive;
    };
    static inline std::unique_ptr<std::vector<Target>> targets_;
    static inline std::unique_ptr<engine::CancellationTokenSource> cancelSource_;
};

}  // namespace LocalApplication
