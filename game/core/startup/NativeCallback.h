#pragma once
// The receiver of messages the platform's own code sends to the game by
// object name ("NativeCallback"): the key, a colon and the payload, which
// may hold colons itself (a message without one has an empty payload). Any
// flow can wait for the next message of a key; a message that nobody waits
// for is dropped. The desktop has no native side, so only tests send.
#include <map>
#include <optional>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class NativeCallback : public Singleton<NativeCallback> {
public:
    static constexpr const char* kObjectName = "NativeCallback";

    // Makes the table of waits; once at start-up, later calls keep it.
    static void Init();
    // The next payload for key. The first wait for a key opens it, later
    // ones share it, and all get the same payload. (A wait before Init
    // makes the table.)
    static engine::Task<std::string> WaitCallback(const std::string& key);
    static bool ContainsCallback(const std::string& key);
    // Its waiters end as cancelled; nothing when none waits.
    static void RemoveCallback(const std::string& key);

    // A message from the platform, addressed to this object.
    void Callback(const std::string& message);

protected:
    void Awake() override;

private:
    static void ResetTable();

    static inline std::optional<std::map<std::string, engine::CompletionSource<std::string>>> callbackTasks;
};

}  // namespace LocalApplication
