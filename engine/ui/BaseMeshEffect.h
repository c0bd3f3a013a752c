#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace engine {

class Graphic;

// A component that rewrites the mesh of the graphic on its object; game
// code subclasses it to change a text's vertex stream. Switching it on or
// off rebuilds the graphic.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
