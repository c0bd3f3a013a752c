#include "game/core/startup/NativeCallback.h"

#include <utility>

#include "engine/core/World.h"

namespace LocalApplication {

void NativeCallback::Awake() {
    Persistent = true;
    Singleton<NativeCallback>::Awake();
    if (gameObject()->IsBeingDestroyed()) return;  // a second receiver on its way out
    gameObject()->SetName(kObjectName);
}

void NativeCallback::Init() {
    // The waits end with the world (their flows are cancelled), not only
    // with the process.
    static const bool hooked = (engine::World::AddResetHook(&NativeCallback::ResetTable), true);
    (void)hooked;
    if (!callbackTasks) callbackTasks.emplace();
}

engine::Task<std::string> NativeCallback::WaitCallback(const std::string& key) {
    Init();
    auto [entry, added] = callbackTasks->try_emplace(key);
    return entry->second.Task();
}

bool NativeCallback::ContainsCallback(const std::string& key) {
    return callbackTasks && callbackTasks->contains(key);
}

void NativeCallback::RemoveCallback(const std::string& key) {
    if (!callbackTasks) return;
    const auto entry = callbackTasks->find(key);
    if (entry == callbackTasks->end()) return;
    // Out of the table first: a waiter that waits again at once opens a new
    // wait.
    engine::CompletionSource<std::string> source = std::move(entry->second);
    callbackTasks->erase(entry);
    source.TrySetCanceled();
}

void NativeCallback::Callback(const std::string& message) {
    const std::size_t colon = message.find(':');
    const std::string key = message.substr(0, colon);
    if (!callbackTasks) return;
    const auto entry = callbackTasks->find(key);
    if (entry == callbackTasks->end()) return;
    const std::string payload = colon == std::string::npos ? std::string() : message.substr(colon + 1);
    engine::CompletionSource<std::string> source = std::move(entry->second);
    callbackTasks->erase(entry);
    source.TrySetResult(payload);
}

void NativeCallback::ResetTable() {
    // Dropping the sources cancels whoever still waits.
    callbackTasks.reset();
}

}  // namespace LocalApplication
