#pragma once
// What photo mode needs of an actor it photographs: the album the photo goes
// to, the name asked about when saving, and the actor's object (photo mode
// follows its destruction and looks its renderer up below it).
#include <string>

#include "engine/core/GameObject.h"

namespace LocalApplication {

class IPhotoTarget {
public:
    // Received gifts and anything without a kind album go to the free album.
    static constexpr int FreeAlbumId = -10;

    virtual ~IPhotoTarget() = default;
    virtual int AlbumId() const = 0;
    virtual std::string CharaName() const = 0;
    virtual engine::GameObject* gameObject() const = 0;

    // The first T on the actor's object or below it (inactive ones too).
    template <typename T>
    T* GetComponentInChildren() const {
        engine::GameObject* go = gameObject();
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace LocalApplication
