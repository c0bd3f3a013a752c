#pragma once
// The operating system's low-memory warning. The platform raises it when SDL
// reports one; tests raise it themselves. Handlers run on the main thread.
#include "engine/core/Event.h"

namespace engine {

class LowMemory {
public:
    static Event<>& Warning();
    static void Raise() { Warning().Invoke(); }
};

}  // namespace engine
