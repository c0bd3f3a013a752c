#pragma once
// A list cell bound to one data key, which it draws. The list makes the
// cell once and calls Init with its first key, then re-binds the same cell
// with Change as the view scrolls or the data changes; Change redraws only
// for a different key (or when forced), so re-binding an unchanged list
// costs nothing. A cell that becomes active again without a new key (its
// tab shown again) redraws once, for the state behind its key may have
// changed meanwhile; the activation that Change itself causes does not.
#include <utility>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/ui/lists/ContentKey.h"

namespace LocalApplication {

template <typename T>
class ContentChanger : public engine::Behaviour {
public:
    using Key = T;

    // The key the cell shows.
    T key{};
    // Only while Change activates the cell.
    bool isChanging = false;

    void Init(T firstKey) {
        key = std::move(firstKey);
        InitContent();
        ChangeContent();
        CheckActive().Forget();
    }

    void Change(T newKey, bool forceRefresh = false) {
        if (!gameObject()->activeSelf()) {
            isChanging = true;
            gameObject()->SetActive(true);
            isChanging = false;
        }
        if (!forceRefresh && !IsChanging(newKey)) return;
        key = std::move(newKey);
        ChangeContent();
    }

    bool IsChanging(const T& newKey) const { return !ContentKey::Same(key, newKey); }

    // Redraws the current key (after the state behind it changed).
    void Refresh() { ChangeContent(); }

protected:
    // One-time preparation of the cell's own parts.
    virtual void InitContent() {}
    // Draws the whole cell from key.
    virtual void ChangeContent() = 0;

    // Redraws at every later activation, until the cell is destroyed. The
    // flag is read inside the activation itself, which Change brackets.
    engine::Task<void> CheckActive() {
        engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
        engine::GameObject* object = gameObject();
        while (true) {
            co_await engine::WaitUntilActive(object, token);
            if (!isChanging) Refresh();
        }
    }
};

}  // namespace LocalApplication
