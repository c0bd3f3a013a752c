/*
 * Keeps one shared cancellation source per living object, made at the first request and found by
 * instance id afterwards. The object's destroyed event takes the source out of the map and cancels
 * it, which ends whatever waits on its tokens.
 */
#include "engine/async/DestroyCancellation.h"

#include <unordered_map>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// One source per object that was asked for, keyed by instance id (never
// reused), removed when the object's destroyed event cancels it.
std::unordered_map<int, CancellationTokenSource>& Sources() {
    static std::unordered_map<int, CancellationTokenSource> sources;
    return sources;
}

CancellationToken Canceled() {
    CancellationTokenSource source;
    source.Cancel();
    return source.Token();
}

CancellationToken TokenOnDestroy(Object* object) {
    if (!object || object->IsDestroyed()) return Canceled();
    const int id = object->GetInstanceID();
    auto found = Sources().find(id);
    if (found != Sources().end()) return found->second.Token();
    CancellationTokenSource source;
    // The map's copy and the local one must share one state, since the token handed out comes from
    // the local.
    Sources().emplace(id, source);
    object->destroyed().Add([id] {
        auto it = Sources().find(id);
        if (it == Sources().end()) return;
        CancellationTokenSource ending = it->second;
        // Erased before Cancel(), whose callbacks may ask for tokens and change the map.
        Sources().erase(it);
        ending.Cancel();
    });
    return source.Token();
}

}  // namespace

CancellationToken GetCancellationTokenOnDestroy(Component* component) { return TokenOnDestroy(component); }

CancellationToken GetCancellationTokenOnDestroy(GameObject* gameObject) { return TokenOnDestroy(gameObject); }

}  // namespace engine
