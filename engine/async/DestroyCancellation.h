#pragma once
// Tokens that are cancelled when an object is really destroyed (at the end of
// the frame of its Destroy, or when the world is reset), so that flows of that
// object end there and never run after it.
#include "engine/async/CancellationToken.h"

namespace engine {

class Component;
class GameObject;

// One token per component, shared by every caller. A null or already
// destroyed component gives a cancelled token.
CancellationToken GetCancellationTokenOnDestroy(Component* component);
CancellationToken GetCancellationTokenOnDestroy(GameObject* gameObject);

}  // namespace engine
