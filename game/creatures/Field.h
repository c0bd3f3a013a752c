#pragma once
// A garden field (tag "Field", one of the background's "Field1".. objects).
// The player sows a seed on it through the seed window or by dragging a
// seed cell over it; after the arrival time a creature of a kind drawn by
// the seed's weights walks in. It shows whether it is empty, sown or
// occupied, takes lost creatures when it frees up and can be given to the
// free visitor.
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/TimeSpan.h"
#include "engine/render/SpriteRenderer.h"
#include "game/creatures/FieldBase.h"

namespace LocalApplication {

class Field : public FieldBase {
public:
    static constexpr const char* kTag = "Field";
    static constexpr const char* SoilSprite = "icon_tutimori";
    static constexpr const char* SeedSprite = "tane";
    // Creatures on plots: the small garden's limit, and the expanded one's.
    static constexpr int DefaultMaxChara = 4;
    static constexpr int ExpandedMaxChara = 9;
    // Chance of a sowing to bring its creature at once, and the range of the
    // other delays in minutes.
    static constexpr int ImmediatePercent = 40;
    static constexpr float MinDelayMinutes = 1.0f;
    static constexpr float MaxDelayMinutes = 30.0f;
    // Range of the wait in seconds before a failed entry is tried again.
    static constexpr float MinRetrySeconds = 15.0f;
    static constexpr float MaxRetrySeconds = 60.0f;
    // The settings flag of the sowing guide.
    static constexpr int SowingGuideSetting = 1;

    // The field whose seed window is open; null when none.
    static engine::Ref<Field> currentField;
    // The seed picked in the seed window or carried by a dragged seed cell;
    // -1 when none.
    static int seedId;

    engine::Ref<engine::GameObject> emptyMark;

    // Its index among the field holder's children.
    int fieldId() const override;
    engine::Vector3 fieldPosition() const override;
    void Init() override;
    bool CharaTakeDown(NormalChara* target) override;
    void RemoveChara() override;

    // The soil mound or seed sprite.
    virtual engine::SpriteRenderer* renderer() const;
    virtual bool canSowing() const { return true; }
    // The first child object of the field.
    virtual engine::GameObject* GetEmptyMark();
    // Lets a creature arrive now, walking in.
    virtual void EntryChara();
    // Lets a creature arrive now, already grown by the elapsed time.
    virtual void EntryChara(engine::TimeSpan elapsed);

    // The touch trigger's events.
    void OnStartTouch();
    void OnShortTouch();

    // Sows the selected seed (seedId) here.
    void Sowing();
    // Plans the arrival from the stored arrival time; isInit while the
    // garden opens, when a due creature is placed at once.
    void ReserveChara(bool isInit = false);
    engine::Task<void> EntryCharaAsync(engine::TimeSpan delay);
    bool CanComeChara();
    CharaHashPtr ChoiceHedgehog();
    void SetChara(const CharaHashPtr& key, bool isEntry);
    void SetChara(const CharaHashPtr& key, engine::TimeSpan elapsed);
    // Gives the field to the garden's free visitor.
    bool SetFreeChara();
    void CheckEmptyMark(bool setActive) override;
    engine::Task<void> CheckLostCharaAsync();
    engine::Task<void> CheckCharaAsync();

    // Makes a garden field of the background's field object: its touch,
    // its touch box and its empty mark. Returns the existing one when set up.
    static Field* SetUp(engine::GameObject* go);

    // The creature limit for the garden's state.
    static int MaxChara(bool expanded) { return expanded ? ExpandedMaxChara : DefaultMaxChara; }
    // The delay of a new sowing.
    static engine::TimeSpan SowingDelay();

protected:
    // Shows the soil or seed sprite for the plot.
    void ShowGround();
    void HideRenderer();
    // Entry that lets the caller pick walk-in or grown.
    void Entry(const engine::TimeSpan* elapsed);

private:
    bool markMoving_ = false;
};

}  // namespace LocalApplication
