#pragma once
// Object templates are built in code: each is a factory registered here
// under its name. A bundle's "template" entries name the factories it
// delivers (see TemplateAsset).
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class TemplateRegistry {
public:
    // Adds or replaces the factory of that name; an empty factory removes it.
    static void Register(const std::string& name, Object::Template factory);
    // Empty when nothing is registered under the name.
    static Object::Template Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine
