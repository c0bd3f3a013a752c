#pragma once
// A decoded asset of a bundle: its name, its kind tag and the object it
// became. The object can be asked for as its own type or as one of the base
// types it was registered with (a Texture2D also answers as a Texture);
// any other type gives null.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Asset {
public:
    // value viewed as T and as each of Bases.
    template <typename T, typename... Bases>
    static std::shared_ptr<Asset> Of(std::string name, std::string type, std::shared_ptr<T> value) {
        if (!value) return nullptr;
        auto asset = std::make_shared<Asset>(std::move(name), std::move(type));
        asset->AddView<T>(value);
        (asset->AddView<Bases>(value), ...);
        return asset;
    }

    Asset(std::string name, std::string type) : name_(std::move(name)), type_(std::move(type)) {}

    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }

    template <typename T>
    std::shared_ptr<T> As() const {
        for (const auto& view : views_) {
            if (view.first == std::type_index(typeid(T))) return std::static_pointer_cast<T>(view.second);
        }
        return nullptr;
    }
    template <typename T>
    bool Is() const {
        return As<T>() != nullptr;
    }

private:
    template <typename T, typename U>
    void AddView(const std::shared_ptr<U>& value) {
        // The aliasing pointer keeps the base subobject's address right.
        std::shared_ptr<T> typed = value;
        views_.emplace_back(std::type_index(typeid(T)), std::shared_ptr<void>(typed, typed.get()));
    }

    std::string name_;
    std::string type_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> views_;
};

}  // namespace engine
