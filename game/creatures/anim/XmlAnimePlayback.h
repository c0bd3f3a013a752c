#pragma once
// What the scene and the UI mesh-animation players share: the asset, the
// action and its direction, the pass count, and the helper that exists once
// the player has started. Before that, settings are only kept and handed to
// the helper at the start. Owner is the component that callbacks receive.
#include <memory>
#include <string>
#include <utility>

#include "game/creatures/anim/AnimeDirection.h"
#include "game/creatures/anim/AnimeLoopCount.h"
#include "game/creatures/anim/XmlAnimeData.h"
#include "game/creatures/anim/XmlAnimeHelper.h"

namespace LocalApplication {

template <class Owner>
class XmlAnimePlayback {
public:
    std::shared_ptr<const XmlAnimeData> animeData;
    AnimeDirection direction = AnimeDirection::Normal;
    int animeNumber = 0;
    std::unique_ptr<XmlAnimeHelper> helper;

    XmlAnimeHelper& Start() {
        helper = std::make_unique<XmlAnimeHelper>(animeData, animeNumber);
        helper->SetDirection(direction);
        helper->SetLoopCount(std::move(pendingLoopCount));
        return *helper;
    }

    // Both answer whether a started helper took the change (the owner redraws).
    bool SetAnimeData(std::shared_ptr<const XmlAnimeData> data) {
        animeData = std::move(data);
        if (!helper) return false;
        helper->SetAnimeData(animeData);
        CopyBack();
        return true;
    }
    bool SetAnimeNumber(int number) {
        if (!helper) {
            animeNumber = number;
            return false;
        }
        helper->SetAnimeNumber(number);
        CopyBack();
        return true;
    }
    void SetDirection(AnimeDirection value) {
        direction = value;
        if (helper) helper->SetDirection(value);
    }

    std::shared_ptr<AnimeLoopCountOf<Owner>> LoopCount() const {
        const auto& count = helper ? helper->LoopCount() : pendingLoopCount;
        return std::dynamic_pointer_cast<AnimeLoopCountOf<Owner>>(count);
    }
    void SetLoopCount(Owner* owner, std::shared_ptr<AnimeLoopCountOf<Owner>> count) {
        if (count) count->target = owner;
        if (helper) {
            helper->SetLoopCount(std::move(count));
        } else {
            pendingLoopCount = std::move(count);
        }
    }

    // The action switches; the owner's next late step draws it.
    void ChangeAnime(int number, AnimeDirection newDirection) {
        if (!helper) {
            direction = newDirection;
            animeNumber = number;
            return;
        }
        helper->ChangeAnime(number, newDirection);
        CopyBack();
    }
    void ChangeAnime(const std::string& name, AnimeDirection newDirection) {
        if (!helper) {
            direction = newDirection;
            if (animeData) animeNumber = animeData->GetActionId(name);
            return;
        }
        helper->ChangeAnime(name, newDirection);
        CopyBack();
    }
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection newDirection) {
        if (data) SetAnimeData(std::move(data));
        ChangeAnime(number, newDirection);
    }
    void ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name,
                     AnimeDirection newDirection) {
        if (data) SetAnimeData(std::move(data));
        ChangeAnime(name, newDirection);
    }

private:
    void CopyBack() {
        direction = helper->Direction();
        animeNumber = helper->AnimeNumber();
    }

    std::shared_ptr<AnimeLoopCount> pendingLoopCount;
};

}  // namespace LocalApplication
