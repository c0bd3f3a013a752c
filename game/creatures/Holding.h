#pragma once
// The carrying mode: a touched creature is picked up and follows the finger
// (NormalChara_Carry.cpp). While one is carried, every empty field shows a
// marker saying whether the creature may be put there, and a band at the top
// of the screen moves it to a room (or back to the garden) when the finger
// is lifted inside it.
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/creatures/CharaOperate.h"

namespace LocalApplication {

class FieldBase;

class Holding : public CharaOperate {
public:
    // The lowest tenth of the screen is out of reach of a carried creature
    // and of the icon.
    static constexpr float lowerLimit = 0.1f;
    static constexpr int TutorialFlag = 3;
    // The garden has been expanded: rooms exist to move to.
    static constexpr int ExpandedFlag = 0;
    // The favourite space's tutorial; its marker carries a help sign until then.
    static constexpr int FavoriteTutorialFlag = 11;
    // The band's extra height below the top inset, in canvas units.
    static constexpr float BandHeight = 150.0f;
    static constexpr const char* kToGardenText = "おにわへいどう";
    static constexpr const char* kToRoomText = "おへやへいどう";

    // Starts a carrying mode for the target; the running mode.
    static Holding* Create(NormalChara* target, Action callback);

    std::shared_ptr<engine::Sprite> operateIcon() const override;
    void CheckIconPosition() override;
    void Finish() override;

    // The creature has been picked up: markers and band.
    void Hold(NormalChara* target);
    // It has been let go: markers and band removed.
    void EndHold();

    // Canvas height of the band where letting go moves the creature; NaN
    // when there is no such move.
    float moveArea() const { return moveArea_; }
    engine::GameObject* areaObject() const { return areaObject_.get(); }
    // One marker per empty field; null while none are shown.
    const std::map<FieldBase*, engine::Ref<engine::GameObject>>* markers() const {
        return markers_ ? &*markers_ : nullptr;
    }
    NormalChara* holdingChara() const;

    // Highlights the marker of field (none: no marker) and removes the
    // highlight of previous.
    void SetOverlap(FieldBase* previous, FieldBase* field);

protected:
    Holding(NormalChara* target, Action callback);

private:
    void SetMoveArea(const std::string& text, bool canMove);
    void RemoveMarkers();
    void CreateMarkers(NormalChara* target, bool own);
    static engine::Task<void> FinishAfterPanel(std::shared_ptr<CharaOperate> self, engine::Ref<engine::GameObject> panel);

    float moveArea_ = std::numeric_limits<float>::quiet_NaN();
    engine::Ref<engine::GameObject> areaObject_;
    std::optional<std::map<FieldBase*, engine::Ref<engine::GameObject>>> markers_;
    engine::Ref<engine::Component> holdingChara_;
    bool finishing_ = false;
};

}  // namespace LocalApplication
