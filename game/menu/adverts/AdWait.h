#pragma once
// The adverts' waits: checking every frame until an advert is ready, for at
// most a time limit of foreground time (as the advert's own load counts).
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/device/TimeSpan.h"

namespace LocalApplication {

class AdWait {
public:
    // True when ready held before the limit; false at the limit, or at once
    // when owner is cancelled (its object went).
    static engine::Task<bool> UntilReadyAsync(std::function<bool()> ready, engine::TimeSpan limit,
                                              engine::CancellationToken owner = {});
};

}  // namespace LocalApplication
