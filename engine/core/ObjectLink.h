#pragma once
// The shared cell through which weak handles (Ref) see an object: it points
// at the object while it lives and is cleared at its real destruction.
namespace engine {

class Object;

struct ObjectLink {
    Object* object = nullptr;
};

}  // namespace engine
