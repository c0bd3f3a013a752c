/*
 * Maps names to factories in one process-wide table. Register, Find and Names each hold the
 * table's mutex until they return, so calls from several threads do not interleave.
 */
#include "engine/assets/TemplateRegistry.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, Object::Template> factories;
};

// Built on the first call, so registering works even from another file's static initialiser.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void TemplateRegistry::Register(const std::string& name, Object::Template factory) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (factory) {
        r.factories[name] = std::move(factory);
    } else {
        r.factories.erase(name);
    }
}

Object::Template TemplateRegistry::Find(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.factories.find(name);
    // Returns a copy, so the caller can run the factory without holding the lock.
    return it == r.factories.end() ? Object::Template() : it->second;
}

std::vector<std::string> TemplateRegistry::Names() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    names.reserve(r.factories.size());
    for (const auto& [name, factory] : r.factories) names.push_back(name);
    return names;
}

}  // namespace engine
