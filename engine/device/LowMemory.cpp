/*
 * Holds the one warning event, built on first use.
 */
#include "engine/device/LowMemory.h"

namespace engine {

Event<>& LowMemory::Warning() {
    static Event<> warning;
    return warning;
}

}  // namespace engine
