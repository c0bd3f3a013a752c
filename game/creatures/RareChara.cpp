/*
 * Shows one member of a visiting event group. Init loads the body and skin, starts the idle cycle
 * and adds a sparkle if the row or kind calls for one; the touch box follows a frame later. Idle
 * animations chain themselves through their end callback, and a touch reaction breaks into that
 * chain and leads back to it. Members with an odd index are mirrored through a negative x scale,
 * which the animation choice and the effect scale both take into account.
 */
#include "game/creatures/RareChara.h"

#include <cmath>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "game/core/AssetBundleId.h"
#include "game/core/ILocalizable.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Holding.h"
#include "game/creatures/Skinship.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

namespace {

constexpr int kSkinDigits = 3;
const engine::Vector3 kEffectOffset{0.0f, 3.0f, 0.0f};
// The big visitor wears its sparkle higher and to the side.
const engine::Vector3 kManzokuEffectOffset{1.0f, 4.0f, 0.0f};

// Keeps a zero scale from causing a division by zero.
float Divisor(float s) { return s == 0.0f ? 1.0f : s; }

// The Ref is taken by value so that it lives on in the coroutine across the wait, and it is tested
// again before fit runs.
engine::Task<void> FitNextFrameAsync(engine::Ref<RareChara> self, std::function<void()> fit) {
    engine::Task<void> wait =
        engine::NextFrame(engine::FramePhase::PostLateUpdate, engine::GetCancellationTokenOnDestroy(self.get()));
    co_await wait;
    if (self) fit();
}

}  // namespace

// Without a row the kind is 0.
int RareChara::kindId() const { return charaOds ? (*charaOds)[index] : 0; }

void RareChara::Init(const EventCharaOds* row, int member) {
    charaOds = row;
    index = member;
    if (!charaOds) return;
    engine::GameObject* body =
        Util::Instantiate(BodyPrefix + std::to_string(charaOds->GetAnimeId(index)), transform());
    // Without its body the visitor stays an empty actor.
    if (!body) return;
    body->transform()->SetAsFirstSibling();
    if (anime) {
        anime->Init();
        // The kind is padded to three digits, so kind 7 looks for "rare_anime007". If no such
        // texture is found, the body keeps its own.
        const auto skin = ResourceManager::GetTexture(AssetBundleId::CharaTexture,
                                                      SkinPrefix + Util::ZeroPadded(kindId(), kSkinDigits));
        if (skin) anime->ChangeTex(0, skin);
    }
    engine::Ref<RareChara> self(this);
    // The mirroring inside FitCollider therefore happens after the effect below has been scaled;
    // CreateEffect uses the absolute x scale and gives the same result either way.
    FitNextFrameAsync(self, [self] { self->FitCollider(); }).Forget();
    SetDefaultAnime();
    const std::string effect = EffectName(*charaOds, kindId());
    if (!effect.empty()) CreateEffect(effect, EffectOffset(*charaOds, kindId()));
}

// Sizes the touch box from the mesh bounds, with a fixed depth. Mirroring is done here as well,
// before the collider check, so it happens even without a collider. It negates the current scale,
// so a second call would turn an odd member back.
void RareChara::FitCollider() {
    engine::Bounds b;
    if (auto* meshFilter = GetComponentInChildren<engine::MeshFilter>(true); meshFilter && meshFilter->mesh()) {
        b = meshFilter->mesh()->bounds();
    }
    engine::Vector3 size{b.size().x, b.size().y, ColliderDepth};
    if (index % 2 != 0) {
        engine::Vector3 s = transform()->localScale();
        s.x = -s.x;
        transform()->SetLocalScale(s);
        // Scale and width change sign together, so their product stays the same.
        size.x = -size.x;
    }
    if (!collider) return;
    collider->SetSize(size);
    collider->SetCenter(b.center);
}

// An effect named in the row wins over the silver and gold defaults; other kinds get none.
std::string RareChara::EffectName(const EventCharaOds& row, int kind) {
    if (!row.Effect().empty()) return row.Effect();
    if (kind == EventCharaOds::Silver) return SilverEffect;
    if (kind == EventCharaOds::Gold) return GoldEffect;
    return {};
}

// The special offset needs both an effect named in the row and the matching kind; a default
// sparkle uses the normal one.
engine::Vector3 RareChara::EffectOffset(const EventCharaOds& row, int kind) {
    return !row.Effect().empty() && kind == HedgehogOds::ManzokuId ? kManzokuEffectOffset : kEffectOffset;
}

engine::GameObject* RareChara::CreateEffect(const std::string& animeName, engine::Vector3 offset) {
    engine::GameObject* effect = Util::Instantiate(PrefabId::Effect, transform()->position() + offset,
                                                   engine::Quaternion::identity(), transform());
    if (!effect) return nullptr;
    if (auto* effectAnime = effect->GetComponent<AnimeController>()) effectAnime->ChangeAnim(animeName);
    const engine::Vector3 own = transform()->localScale();
    const engine::Vector3 s = effect->transform()->localScale();
    // Dividing by the actor's scale keeps the effect's size independent of it. With an actor x
    // scale of -2 and an effect x scale of 1, the result is -0.5, the same as for an actor scale
    // of 2.
    effect->transform()->SetLocalScale(
        {-(s.x / std::abs(Divisor(own.x))), s.y / Divisor(own.y), s.z / Divisor(own.z)});
    return effect;
}

// The end callback calls this method again, so the row is asked for an idle animation anew after
// every run. If the row has none, the cycle stops here.
void RareChara::SetDefaultAnime() {
    if (!charaOds || !anime) return;
    const std::optional<std::string> idle = charaOds->GetNormalAnime(index);
    if (!idle) return;
    engine::Ref<RareChara> self(this);
    anime->ChangeAnim(CheckAnime(*idle), Util::RandomInt(MinIdlePlays, MaxIdlePlays),
                      AnimeController::CallBack([self] {
                          if (self) self->SetDefaultAnime();
                      }));
}

// A mirrored actor asked for "walk" plays "walk_R" if the body has it, and plain "walk" otherwise.
std::string RareChara::CheckAnime(const std::string& animeName) const {
    if (transform()->localScale().x < 0.0f && anime) {
        std::string twin = animeName + "_R";
        if (anime->isHaveAnime(twin)) return twin;
    }
    return animeName;
}

// A press counts while stroking or holding is the current mode. With no mode both casts give null
// and nothing happens; that case belongs to OnShortTouch.
void RareChara::OnStartTouch() {
    CharaOperate* mode = CharaOperate::operating();
    if (dynamic_cast<Skinship*>(mode) || dynamic_cast<Holding*>(mode)) Reaction();
}

void RareChara::OnShortTouch() {
    CharaOperate* mode = CharaOperate::operating();
    if (!mode || dynamic_cast<Skinship*>(mode)) Reaction();
}

// Plays the tap animation once and then returns to the idle cycle. Without a tap animation the
// idle carries on undisturbed, but the sound is still played. Layout mode suppresses both.
void RareChara::Reaction() {
    if (!charaOds || HedgehogScene::isLayoutMode()) return;
    const std::string& tap = charaOds->GetTapAnime(index);
    if (!tap.empty() && anime) {
        engine::Ref<RareChara> self(this);
        anime->ChangeAnim(CheckAnime(tap), 1, AnimeController::CallBack([self] {
                              if (self) self->SetDefaultAnime();
                          }));
    }
    SoundManager::Instance()->PlaySe(charaOds->GetTouchSoundId(index));
}

int RareChara::AlbumId() const { return kindId(); }

// A kind without a saved name gives an empty string.
std::string RareChara::CharaName() const {
    const std::shared_ptr<ILocalizable> name = SaveDataManager::Instance()->GetCharaName(kindId());
    return name ? name->text() : std::string();
}

}  // namespace LocalApplication
