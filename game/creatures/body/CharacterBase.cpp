/*
 * Turns a creature's save record into a visible, moving figure. InstantiateChara copies the
 * identity first, because the skin, kind row and ribbon depend on it, then makes the body whose
 * parts the rest hangs on. Flower objects come later under the holder, and the first one starts
 * the task that ties the holder to the back part. From then on, watchers on the body's parts
 * report back here, while ChangeWait starts itself again from the animation's callback.
 */
#include "game/creatures/body/CharacterBase.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AssetBundleId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/PartWatcher.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

namespace {

constexpr int kWaitPlays = 2;
constexpr int kSkinDigits = 2;

// Glues the flower holder to the back at the end of the next frame, once
// the body's first pose is in place.
engine::Task<void> GlueHolderAsync(engine::Ref<CharacterBase> self, engine::CancellationToken token,
                                   std::function<void()> glue) {
    engine::Task<void> wait = engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    co_await wait;
    // The creature may have been destroyed during the wait, and the glue uses it without a test of
    // its own.
    if (self) glue();
}

}  // namespace

// IsWaitAnimation matches these names as prefixes, so a name added here also makes each longer
// animation name that starts with it count as idle.
const std::vector<std::string>& CharacterBase::waitAnimation() {
    static const std::vector<std::string> names{"ひくひく", "まばたき", "きょろきょろ", "首傾げる", "寝る"};
    return names;
}

CharacterBase::~CharacterBase() = default;

// Asks the save afresh, unlike charaId->isMine, which is a copy from build time. Without a key the
// answer is false.
bool CharacterBase::isMyHedgehog() const {
    const CharaHashPtr key = charaHash();
    return key != nullptr && SaveDataManager::Instance()->IsMyHedgehog(key);
}

bool CharacterBase::AnyFlower() const {
    return std::any_of(flowers.begin(), flowers.end(), [](const engine::Ref<CharaFlower>& flower) {
        return flower && flower->growthState() == FlowerState::Flower;
    });
}

// Looks at the save and not at the flowers list, so it can be true before a flower object has been
// made.
bool CharacterBase::AnyPlant() const {
    const CharaHashPtr key = charaHash();
    return key != nullptr && !SaveDataManager::Instance()->GetCharaFlowers(key).empty();
}

bool CharacterBase::IsWaitAnimation(const std::string& animName) {
    const auto& names = waitAnimation();
    return std::any_of(names.begin(), names.end(),
                       [&animName](const std::string& idle) { return animName.starts_with(idle); });
}

bool CharacterBase::IsWaitAnimation() const { return anime != nullptr && IsWaitAnimation(anime->currentAnimName()); }

std::string CharacterBase::GetWaitAnimation() const {
    const auto& names = waitAnimation();
    // The upper bound is the last index: five names give a draw from 0 to 4.
    const std::string& name = names[static_cast<std::size_t>(Util::RandomInt(0, static_cast<int>(names.size()) - 1))];
    return FacingAnimation(name);
}

std::string CharacterBase::FacingAnimation(const std::string& animName) const {
    if (isRight) {
        std::string twin = animName + RightSuffix;
        // A body without the twin falls back to the plain name, so a caller doesn't need to test
        // for it.
        if (HasAnimation(twin)) return twin;
    }
    return animName;
}

bool CharacterBase::HasAnimation(const std::string& animName) const {
    return anime != nullptr && anime->isHaveAnime(animName);
}

void CharacterBase::InstantiateChara() {
    baseScale = transform()->localScale();
    SaveDataManager* save = SaveDataManager::Instance();
    const CharaHashPtr key = charaHash();
    // A missing key is handled like a key without a record: the identity is cleared and the
    // creature's object is destroyed.
    const std::optional<HedgehogId> record = key ? save->GetCharaId(key) : std::nullopt;
    if (!record) {
        charaId.reset();
        engine::Object::Destroy(gameObject());
        return;
    }
    charaId = CharaIdentity{record->CharaId(), record->IsMix(), record->IsMyHedgehog(), record->HolesId()};

    engine::GameObject* made = engine::Object::Instantiate(p, transform());
    body_ = made;
    if (anime) anime->Init();
    ApplySkin();
    odsData = HedgehogOds::GetData(*charaId);
    // The body has to be child 0, because flowerHolder() finds the holder by its fixed index 1.
    if (made) made->transform()->SetAsFirstSibling();
    const HolePositions* layout = save->GetHolePositions(key);
    positions = layout ? std::optional<HolePositions>(*layout) : std::nullopt;
    // Only the list is emptied; flower objects made earlier are not destroyed by this.
    flowers.clear();

    if (!isMyHedgehog()) {
        engine::GameObject* ribbon = engine::GameObject::Create(RibbonName, transform());
        ribbon->AddComponent<engine::SpriteRenderer>()->SetSprite(ResourceManager::GetSprite(RibbonSprite));
        const engine::Vector3 world = transform()->lossyScale();
        // Cancels the creature's world scale so the ribbon keeps its own size: an axis scaled 0.5
        // gets 2, and a mirrored -0.5 gets -2. A zero axis takes 1 to avoid dividing by zero.
        auto inverse = [](float s) { return s == 0.0f ? 1.0f : 1.0f / s; };
        ribbon->transform()->SetLocalScale({inverse(world.x), inverse(world.y), inverse(world.z)});
        engine::Ref<engine::GameObject> ribbonRef(ribbon);
        // The watcher lives on the body part and can outlast the ribbon, so the callback holds a
        // Ref and tests it. It runs once during this call, which settles whether the ribbon starts
        // visible.
        SetPositionAction(RibbonPart, ribbon->transform(), [ribbonRef](bool shown) {
            if (ribbonRef) ribbonRef->SetActive(shown);
        });
    }
}

void CharacterBase::ApplySkin() {
    if (!anime || !charaId) return;
    std::shared_ptr<engine::Texture2D> skin;
    bool composed = false;
    if (charaId->isMix) {
        // A creature of the player's own takes its pattern from the save; a received one carries
        // the pattern in charaId.
        const int pattern = charaId->isMine ? SaveDataManager::Instance()->GetMixPattern() : charaId->charaId;
        if (CareHooks::mixTexture) skin = CareHooks::mixTexture(pattern);
        composed = skin != nullptr;
    } else {
        // Kind 7 asks for the texture "anime07".
        skin = ResourceManager::GetTexture(AssetBundleId::CharaTexture,
                                           "anime" + Util::ZeroPadded(charaId->charaId, kSkinDigits));
    }
    // Without a texture the body keeps its own plain skin.
    if (!skin) return;
    // The swap comes before ownedSkin_ changes, so the old composed texture is still held until
    // the player has the new one. A stock skin leaves ownedSkin_ null.
    anime->ChangeTex(0, skin);
    // The composed skin is ours alone; the previous one goes with this swap.
    ownedSkin_ = composed ? skin : nullptr;
}

engine::Transform* CharacterBase::flowerHolder() const { return transform()->GetChild(FlowerHolderChild); }

engine::GameObject* CharacterBase::MakeFlowerObject() {
    engine::Transform* holder = flowerHolder();
    if (!holder) return nullptr;
    if (!holderGlued_) {
        // Set before the task starts, so further flowers made during the wait don't start a second
        // one, which would put another watcher on the back part.
        holderGlued_ = true;
        engine::Ref<CharacterBase> self(this);
        engine::Ref<engine::Transform> holderRef(holder);
        GlueHolderAsync(self, engine::GetCancellationTokenOnDestroy(this), [self, holderRef] {
            if (!holderRef) return;
            // Activated before the watcher is attached, because the watcher passes rotation on
            // only to an active target.
            holderRef->gameObject()->SetActive(true);
            self->SetPositionAction(BackPart, holderRef.get(), [self](bool shown) {
                if (self) self->OnBackPartReport(shown);
            });
        }).Forget();
    }
    engine::GameObject* go = Util::Instantiate(PrefabId::CharaFlower, holder);
    if (!go) {
        // Without the template (tests, a damaged bundle) a bare flower object still shows.
        go = engine::GameObject::Create(PrefabId::CharaFlower, holder);
        go->AddComponent<engine::SpriteRenderer>();
    }
    return go;
}

// Switches the flower components and leaves the holder active, so the holder can go on following
// the part's rotation while the flowers are off.
void CharacterBase::OnBackPartReport(bool shown) {
    for (const engine::Ref<CharaFlower>& flower : flowers) {
        if (flower && flower->enabled() != shown) flower->SetEnabled(shown);
    }
    if (!shown) SoundManager::Instance()->PlaySe(HideSound);
}

// Does nothing when the body, the target or the part is missing. Each successful call adds another
// watcher, so several targets can share a part, but repeating a call for the same target doubles
// its reports.
void CharacterBase::SetPositionAction(int partsIndex, engine::Transform* target, PartAction action) {
    engine::GameObject* figure = body_.get();
    if (!figure || !target) return;
    engine::Transform* source = figure->transform()->GetChild(partsIndex);
    if (!source) return;
    source->gameObject()->AddComponent<PartWatcher>()->Watch(target, std::move(action));
}

void CharacterBase::ChangeWait() {
    isReaction = false;
    if (!anime) return;
    engine::Ref<CharacterBase> self(this);
    // Each callback draws a new idle name, which may be the same one again. The Ref test ends the
    // cycle if the creature has gone by then.
    anime->ChangeAnim(GetWaitAnimation(), kWaitPlays, AnimeController::CallBack([self] {
                          if (self) self->ChangeWait();
                      }));
}

void CharacterBase::OnDestroy() { ownedSkin_.reset(); }

}  // namespace LocalApplication
