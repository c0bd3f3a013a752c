#pragma once
// An object template delivered by a bundle. The factory is looked up by name
// when it is used, so that registering factories and loading bundles may
// happen in either order.
#include <string>
#include <utility>

#include "engine/assets/TemplateRegistry.h"

namespace engine {

class TemplateAsset {
public:
    explicit TemplateAsset(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Empty while no factory of this name is registered.
    Object::Template objectTemplate() const { return TemplateRegistry::Find(name_); }

private:
    std::string name_;
};

}  // namespace engine
