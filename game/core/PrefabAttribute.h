#pragma once
// Names the object template a Singleton is instantiated from. A singleton
// type carries one as `static inline const PrefabAttribute prefabAttribute`;
// a derived type inherits its base's.
#include <string>
#include <utility>

namespace LocalApplication {

class PrefabAttribute {
public:
    explicit PrefabAttribute(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

}  // namespace LocalApplication
