/*
 * Runs a garden plot from sowing to arrival, with the save holding the truth and the sprites
 * redrawn from it. Sowing writes the seed and its arrival time, then either hands the plot to the
 * free visitor or calls ReserveChara; that waits or goes straight to Entry, which draws a kind,
 * stores its key and makes the creature, or tries again later. The ground stays visible until a
 * walking creature has stopped, which CheckCharaAsync watches. Save changes come before ShowGround
 * and CheckEmptyMark, because both read the plot back.
 */
#include "game/creatures/Field.h"

#include <span>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/SeedWindow.h"
#include "game/creatures/body/Character.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication {

engine::Ref<Field> Field::currentField;
int Field::seedId = -1;

namespace {

constexpr const char* kCharacterTag = "Character";
// How high the empty mark bobs, and one bob's length in seconds.
constexpr float kMarkBob = 0.5f;
constexpr float kMarkBobSeconds = 2.0f;
// The touch box of a garden field and its mark, in the field's own units.
constexpr engine::Vector3 kTouchBox{1.2f, 1.0f, 0.1f};
constexpr engine::Vector3 kMarkPosition{0.2f, 0.45f, 0.0f};
constexpr const char* kMarkSprite = "check_mark";
constexpr int kMarkOrder = 32767;

// The creature on the stage whose key matches; null when none.
NormalChara* FindChara(const std::function<bool(NormalChara&)>& match) {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kCharacterTag)) {
        NormalChara* chara = go->GetComponent<NormalChara>();
        if (chara && match(*chara)) return chara;
    }
    return nullptr;
}

// Compares the hashes by value, since two pointers may hold the same key; a null on either side
// does not match, not even another null.
bool SameKey(const FieldBase::CharaHashPtr& a, const FieldBase::CharaHashPtr& b) { return a && b && *a == *b; }

}  // namespace

Field* Field::SetUp(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* existing = go->GetComponent<Field>()) return existing;
    go->SetLayer(kLayer);
    if (!go->GetComponent<engine::BoxCollider>()) go->AddComponent<engine::BoxCollider>()->SetSize(kTouchBox);
    engine::GameObject* mark = engine::GameObject::Create("EmptyMark", go->transform());
    // GetEmptyMark takes the first child, so the mark has to stand before any others.
    mark->transform()->SetSiblingIndex(0);
    mark->transform()->SetLocalPosition(kMarkPosition);
    auto* markSprite = mark->AddComponent<engine::SpriteRenderer>();
    markSprite->SetSprite(ResourceManager::GetSprite(kMarkSprite));
    markSprite->SetSortingOrder(kMarkOrder);
    mark->SetActive(false);
    auto* field = go->AddComponent<Field>();
    TouchTrigger* touch = go->GetComponent<TouchTrigger>();
    if (!touch) touch = go->AddComponent<TouchTrigger>();
    // The callbacks hold a Ref and test it on each touch, in case the field is gone by then.
    const engine::Ref<Field> target = field;
    touch->AddStartTouch([target] {
        if (Field* f = target.get()) f->OnStartTouch();
    });
    touch->AddShortTouch([target] {
        if (Field* f = target.get()) f->OnShortTouch();
    });
    return field;
}

// The id is the position in the hierarchy, so reordering or inserting siblings would point the
// field at another plot's record.
int Field::fieldId() const { return transform()->GetSiblingIndex(); }

engine::Vector3 Field::fieldPosition() const { return transform()->position(); }

engine::SpriteRenderer* Field::renderer() const { return GetComponent<engine::SpriteRenderer>(); }

engine::GameObject* Field::GetEmptyMark() {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

engine::TimeSpan Field::SowingDelay() {
    if (Util::RandomTrueByPercent(ImmediatePercent)) return engine::TimeSpan::Zero();
    return engine::TimeSpan::FromMinutes(Util::RandomFloat(MinDelayMinutes, MaxDelayMinutes));
}

void Field::Init() {
    SaveDataManager& save = *SaveDataManager::Instance();
    // The record first: the mark asks whether the plot is empty.
    save.AddField(fieldId(), true);
    emptyMark = GetEmptyMark();
    CheckEmptyMark(true);
    // FieldBase::Start has already tried to make the stored creature, so the ground is just hidden
    // and no arrival is planned.
    if (save.GetFieldChara(fieldId())) {
        HideRenderer();
        return;
    }
    ShowGround();
    if (save.GetSeed(fieldId()) >= 0 && AppUtil::IsFinishedTutorial()) ReserveChara(true);
}

void Field::ShowGround() {
    engine::SpriteRenderer* sprite = renderer();
    if (!sprite) return;
    const bool sown = SaveDataManager::Instance()->GetSeed(fieldId()) >= 0;
    sprite->SetSprite(ResourceManager::GetSprite(sown ? SeedSprite : SoilSprite));
    sprite->SetEnabled(true);
}

void Field::HideRenderer() {
    if (engine::SpriteRenderer* sprite = renderer()) sprite->SetEnabled(false);
}

void Field::CheckEmptyMark(bool setActive) {
    engine::GameObject* mark = emptyMark.get();
    if (!mark) return;
    const bool show =
        setActive && Settings::Flags()[SowingGuideSetting] && SaveDataManager::Instance()->IsEmptyField(fieldId());
    if (mark->activeSelf() != show) mark->SetActive(show);
    // The target height is taken from the current one, so starting again in mid-bob would let the
    // mark climb higher each time.
    if (!show || engine::Tweens::IsTweening(mark->transform())) return;
    // Rests at the start and the end of each bob, highest in the middle.
    const engine::AnimationCurve bob{{0.1f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {0.9f, 0.0f, 0.0f, 0.0f}};
    // With the curve's keys at 0.1, 0.5 and 0.9 of 2 seconds, the mark leaves its rest at 0.2 s,
    // peaks 0.5 higher at 1.0 s and is back at 1.8 s.
    engine::Tweens::LocalMoveY(mark->transform(), mark->transform()->localPosition().y + kMarkBob, kMarkBobSeconds)
        ->SetEase(bob)
        ->SetLoops(-1);
}

void Field::OnStartTouch() {
    // A seed cell dragged over the garden sows each empty field it touches.
    if (!canSowing() || HedgehogScene::isRoomScene() || HedgehogScene::isLayoutMode()) return;
    if (CharaOperate::operating()) return;
    if (!SaveDataManager::Instance()->IsEmptyField(fieldId())) return;
    Sowing();
}

void Field::OnShortTouch() { SeedWindow::Open(this); }

void Field::Sowing() {
    // Every condition is tested before anything is spent, so a refused sowing costs no seed.
    if (!canSowing() || seedId < 0) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    if (!save.IsEmptyField(fieldId())) return;
    const SeedOds* seed = SeedOds::GetData(seedId);
    if (!seed) return;
    if (!seed->IsDefault() && save.GetItemCount(seed->ItemId()) <= 0) return;

    SoundManager::Instance()->PlaySe(SoundId::se09_tane);
    // Default seeds are unlimited: they skip both the stock test above and this deduction.
    if (!seed->IsDefault()) save.AddItem(seed->ItemId(), -1, true);
    // The plot keeps the seed's item id, not seedId, which is why ChoiceHedgehog looks the seed up
    // by item id.
    save.AddSeed(fieldId(), seed->ItemId(), SowingDelay(), true);
    ShowGround();
    CheckEmptyMark(true);
    // During the opening tutorial its script brings the creatures.
    if (!AppUtil::IsFinishedTutorial()) return;
    // A waiting visitor takes the plot at once; a new arrival is planned when there is none or it
    // cannot be used.
    if (GardenScene::freeChara() && SetFreeChara()) return;
    ReserveChara(false);
}

void Field::ReserveChara(bool isInit) {
    // The time counts from the due moment, so a negative value is still to come. A stored -5
    // minutes waits 5 minutes; 20 minutes past due grows the creature by 20 minutes when the
    // garden opens, but lets it walk in otherwise. MaxValue means there is no arrival to plan.
    const engine::TimeSpan t = SaveDataManager::Instance()->GetCharaTime(fieldId());
    if (t == engine::TimeSpan::MaxValue()) return;
    if (t < engine::TimeSpan::Zero()) {
        EntryCharaAsync(-t).Forget();
    } else if (isInit) {
        EntryChara(t);
    } else {
        EntryChara();
    }
}

void Field::EntryChara() { Entry(nullptr); }

void Field::EntryChara(engine::TimeSpan elapsed) { Entry(&elapsed); }

void Field::Entry(const engine::TimeSpan* elapsed) {
    SaveDataManager& save = *SaveDataManager::Instance();
    // A plot that already holds a creature key waits for nothing, even when
    // its object could not be made.
    if (chara || save.IsEmptyField(fieldId()) || save.GetFieldChara(fieldId())) return;
    if (CanComeChara()) {
        if (CharaHashPtr key = ChoiceHedgehog()) {
            if (elapsed) {
                SetChara(key, *elapsed);
            } else {
                SetChara(key, true);
            }
            return;
        }
    }
    // Both failures end here: the garden is full, or no kind could be drawn. The retry comes back
    // through EntryChara without a time, so a creature that was due earlier then walks in rather
    // than appearing grown.
    const double retry = Util::RandomFloat(MinRetrySeconds, MaxRetrySeconds);
    EntryCharaAsync(engine::TimeSpan::FromSeconds(retry)).Forget();
}

engine::Task<void> Field::EntryCharaAsync(engine::TimeSpan delay) {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::Delay(delay.TotalSeconds(), engine::DelayType::Realtime, engine::FramePhase::Update, token);
    // Read afresh after the wait, as the plot may have been emptied or sown again meanwhile. A
    // later sowing plans its own arrival, so this wait ends quietly if the new time is still
    // ahead.
    const engine::TimeSpan t = SaveDataManager::Instance()->GetCharaTime(fieldId());
    if (t == engine::TimeSpan::MaxValue()) co_return;
    // An arrival due within the second counts as due.
    if (t > engine::TimeSpan::FromSeconds(-1.0)) EntryChara();
}

bool Field::CanComeChara() {
    SaveDataManager& save = *SaveDataManager::Instance();
    const bool expanded = save.IsProgressFlag(SaveDataManager::ProgressId::ExpandGarden);
    // Strictly below the limit: with 3 creatures counted in the small garden a fourth may come,
    // with 4 the plot has to wait.
    return save.GetFieldCharaCount(false) < MaxChara(expanded);
}

FieldBase::CharaHashPtr Field::ChoiceHedgehog() {
    SaveDataManager& save = *SaveDataManager::Instance();
    const int itemId = save.GetSeed(fieldId());
    const SeedOds* seed = SeedOds::GetData([itemId](const SeedOds& row) { return row.ItemId() == itemId; });
    if (!seed) return nullptr;
    const std::set<int>* present = Character::FieldCharacters();
    std::vector<int> kinds;
    std::vector<std::int32_t> weights;
    std::int64_t sum = 0;
    for (const HedgehogOds& kind : HedgehogOds::Table()) {
        if (kind.IsSpecialHedgehog() || !save.IsCharaFree(kind.Id())) continue;
        // The set may be null, which rules nobody out; otherwise a kind already in it is not drawn
        // a second time.
        if (present && present->count(kind.Id())) continue;
        const int weight = std::max(0, seed->GetWeight(kind.Id()));
        kinds.push_back(kind.Id());
        weights.push_back(weight);
        sum += weight;
    }
    // Without any weight there is nothing to draw; the null sends Entry to its retry.
    if (sum <= 0) return nullptr;
    const int index = Util::WeightedChoice(std::span<const std::int32_t>(weights));
    if (index < 0 || index >= static_cast<int>(kinds.size())) return nullptr;
    return save.EntryChara(kinds[static_cast<std::size_t>(index)], true);
}

void Field::SetChara(const CharaHashPtr& key, bool isEntry) {
    SaveDataManager::Instance()->SetChara(fieldId(), key, true);
    InstantiateChara(key, isEntry);
    // A walking creature leaves the ground in view until it has arrived; one that is simply placed
    // covers it now.
    if (isEntry) {
        CheckCharaAsync().Forget();
    } else {
        HideRenderer();
        CheckEmptyMark(true);
    }
}

void Field::SetChara(const CharaHashPtr& key, engine::TimeSpan elapsed) {
    SaveDataManager::Instance()->SetChara(fieldId(), key, true);
    InstantiateChara(key, elapsed);
    HideRenderer();
    CheckEmptyMark(true);
}

bool Field::SetFreeChara() {
    const CharaHashPtr visitor = GardenScene::freeChara();
    NormalChara* found = FindChara([&](NormalChara& c) { return SameKey(c.charaHash(), visitor); });
    // A visitor that already has a plot is not moved; false makes Sowing plan a normal arrival.
    if (!found || found->fieldId() != SaveDataManager::NoFieldId) return false;
    SaveDataManager::Instance()->SetChara(fieldId(), visitor, true);
    chara = found;
    found->MoveToField(this);
    CheckCharaAsync().Forget();
    GardenScene::RemoveFreeChara();
    return true;
}

bool Field::CharaTakeDown(NormalChara* target) {
    if (!FieldBase::CharaTakeDown(target)) return false;
    HideRenderer();
    CheckEmptyMark(true);
    return true;
}

void Field::RemoveChara() {
    FieldBase::RemoveChara();
    // The ground and the mark are read from the save, so the plot has to be cleared there before
    // this call for it to look empty.
    ShowGround();
    CheckEmptyMark(true);
}

engine::Task<void> Field::CheckCharaAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // A missing creature or mover counts as standing still, so a creature lost on the way also
    // ends the second wait.
    auto moving = [this] {
        NormalChara* walker = chara.get();
        CharaMover* mover = walker ? walker->GetComponent<CharaMover>() : nullptr;
        return mover && mover->IsMove();
    };
    auto stopped = [moving] { return !moving(); };
    auto started = [moving] { return moving(); };
    // The walk has to begin first: waiting for a standstill alone would end at once and hide the
    // ground before the creature set off.
    co_await engine::WaitUntil(started, engine::FramePhase::Update, token);
    co_await engine::WaitUntil(stopped, engine::FramePhase::Update, token);
    HideRenderer();
    CheckEmptyMark(true);
}

engine::Task<void> Field::CheckLostCharaAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    auto busy = [this] {
        if (CharaOperate::operating()) return true;
        return !gameObject()->GetComponentsInChildren<NormalChara>(true).empty();
    };
    co_await engine::WaitWhile(busy, engine::FramePhase::Update, token);
    SaveDataManager& save = *SaveDataManager::Instance();
    const std::vector<CharaHashPtr> lost = save.GetLostCharacters();
    NormalChara* found = FindChara([&](NormalChara& c) {
        const CharaHashPtr key = c.charaHash();
        bool isLost = false;
        for (const CharaHashPtr& l : lost) isLost = isLost || SameKey(l, key);
        // A lost creature without plants leaves instead of taking a field.
        return isLost && !save.GetCharaFlowers(key).empty();
    });
    // CharaTakeDown refuses if the plot was sown or taken during the wait, and then the creature
    // is not moved.
    if (found && CharaTakeDown(found)) found->MoveToField(this);
}

}  // namespace LocalApplication
