#pragma once
// Waits on an object's life.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

class GameObject;

// Completes when the object is really destroyed; at once for a null or
// already destroyed object.
Task<void> WaitUntilDestroy(GameObject* gameObject, CancellationToken token = {});

// Completes at the object's next activation (it becomes active in the
// hierarchy). Ends with OperationCanceledException when the object is
// destroyed first, or is null or already destroyed.
Task<void> WaitUntilActive(GameObject* gameObject, CancellationToken token = {});

}  // namespace engine
