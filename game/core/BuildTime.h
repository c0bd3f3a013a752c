#pragma once
#include "engine/device/DateTime.h"

namespace LocalApplication {

// When this build was made; a new game takes it as its first save and
// online times.
class BuildTime {
public:
    static engine::DateTime Time() { return engine::DateTime(2023, 12, 20, 7, 59, 0, engine::DateTimeKind::Utc); }
};

}  // namespace LocalApplication
