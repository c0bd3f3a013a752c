#pragma once
// A loaded scene as game code sees it. Objects created while a scene is
// active belong to it (children belong to their root's scene); persistent
// objects belong to the "DontDestroyOnLoad" scene.
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
    int handle = 0;  // 0: no scene
    std::string name;

    bool IsValid() const { return handle != 0; }
    // Its root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
    friend bool operator!=(const Scene& a, const Scene& b) { return a.handle != b.handle; }
};

}  // namespace engine
