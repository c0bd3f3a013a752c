#pragma once
// A world for the daily rewards: the flowers' world (built bundles, main
// canvas, a fresh save, the device in Tokyo and a game clock that moves only
// when told) with the login card's template and finders for what a card or
// a window shows.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/creatures/flowers/FlowerWorld.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/menu/rewards/LoginBonusPanelPrefab.h"

namespace LocalApplication::rewards_test {

using engine::DateTime;
using engine::TimeSpan;

class RewardsWorld : public flowers_test::FlowerWorld {
protected:
    void SetUp() override {
        FlowerWorld::SetUp();
        LoginBonusPanelPrefab::Register();
    }
    void TearDown() override {
        FlowerWorld::TearDown();
        MasterEnvironment::Reset();
    }

    // Active objects of that name under root (or anywhere).
    static std::vector<engine::GameObject*> Named(std::string_view name, const engine::GameObject* root = nullptr) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
            engine::GameObject* go = t->gameObject();
            if (go->name() != name || !go->activeInHierarchy() || go->IsBeingDestroyed()) continue;
            if (root && !t->IsChildOf(root->transform())) continue;
            found.push_back(go);
        }
        return found;
    }
    static engine::GameObject* OneNamed(std::string_view name) {
        const auto found = Named(name);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The texts now shown that contain part.
    static std::vector<std::string> TextsWith(std::string_view part) {
        std::vector<std::string> found;
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (text->gameObject()->IsBeingDestroyed()) continue;
            if (text->text().find(part) != std::string::npos) found.push_back(text->text());
        }
        return found;
    }
};

}  // namespace LocalApplication::rewards_test
