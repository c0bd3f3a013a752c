#include "game/ui/UtilSafeArea.h"

#include "game/core/UtilScene.h"
#include "game/ui/SafeAreaResize.h"

namespace LocalApplication::Util {

SafeAreaResize* GetSafeArea() {
    engine::GameObject* canvas = GetMainCanvasObject(false);
    return canvas ? canvas->GetComponentInChildren<SafeAreaResize>() : nullptr;
}

}  // namespace LocalApplication::Util
