#pragma once
// Where Singleton finds the object template a PrefabAttribute names. The
// template bundle's owner installs the lookup; until then, and for an
// unknown name, there is no template.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace LocalApplication {

class SingletonTemplates {
public:
    using Lookup = std::function<engine::Object::Template(const std::string& name)>;

    static void SetLookup(Lookup lookup) { LookupSlot() = std::move(lookup); }
    static engine::Object::Template Find(const std::string& name) {
        const auto& lookup = LookupSlot();
        return lookup ? lookup(name) : engine::Object::Template();
    }

private:
    static Lookup& LookupSlot() {
        static Lookup lookup;
        return lookup;
    }
};

}  // namespace LocalApplication
