/*
 * Builds the creature as soon as its key is set, puts a flower on it for each saved record and
 * then follows changes hole by hole. StartAsync does the building; after that CheckFlower looks up
 * the flower of a hole in the shared flowers list and updates, adds or removes it. Reverse and
 * ChangeMotion act on the animation wrapper: one swaps between left and right animations and
 * mirrors the scale, the other plays a motion once and returns to waiting.
 */
#include "game/care/CarePreview.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "game/care/PreviewFlower.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

CharacterBase::CharaHashPtr CarePreview::previewChara;

namespace {

constexpr const char* kFlowerHolder = "Flowers";

// Falls back to an empty object when the template is not registered or makes nothing, so the
// caller still gets an object to build on.
engine::GameObject* MakeBody(engine::Transform* parent) {
    if (const engine::Object::Template body = engine::TemplateRegistry::Find(CharaBodyPrefab::NormalBody))
        if (engine::GameObject* made = body(parent)) return made;
    return engine::GameObject::Create("p", parent);
}

bool EndsWithRight(const std::string& name) {
    const std::string suffix = CharacterBase::RightSuffix;
    // The length test must come first: for a name shorter than the suffix the unsigned subtraction
    // would wrap around and compare would throw.
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

CarePreview* CarePreview::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("CarePreview", parent);
    root->AddComponent<engine::SortingGroup>();
    // The holder comes first; the body is put before it when it is built.
    engine::GameObject::Create(kFlowerHolder, root);
    auto* anime = root->AddComponent<AnimeController>();
    auto* preview = root->AddComponent<CarePreview>();
    preview->anime = anime;
    preview->p = &MakeBody;
    return preview;
}

void CarePreview::Start() { StartAsync().Forget(); }

engine::Task<void> CarePreview::StartAsync() {
    // Ends the wait below when the preview is destroyed before a creature is chosen.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The arrangement mode picks its creature after the scene has started.
    while (!previewChara) {
        engine::Task<void> next = engine::NextFrame(engine::FramePhase::Update, token);
        co_await next;
    }
    InstantiateChara();
    // Without a creature there is nothing to carry flowers or to animate.
    if (!charaId) co_return;
    // The key is copied because previewChara is static and can be set anew from outside.
    const auto key = previewChara;
    std::vector<std::pair<int, std::shared_ptr<IFlowerData>>> records;
    // The records are copied out first, so the loop that creates flowers does not walk the
    // container they came from.
    for (const auto& [hole, record] : SaveDataManager::Instance()->GetCharaFlowers(key)) records.emplace_back(hole, record);
    for (const auto& [hole, record] : records)
        if (auto* flower = InstantiateFlower<PreviewFlower>()) flower->SetData(hole, record);
    ChangeWait();
}

// Skips flowers that have been destroyed; null means that the hole shows none.
CharaFlower* CarePreview::FindFlower(int holeId) const {
    for (const auto& flower : flowers)
        if (flower && flower->holeId == holeId) return flower.get();
    return nullptr;
}

void CarePreview::CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data) {
    CharaFlower* flower = FindFlower(holeId);
    if (data) {
        if (!flower) flower = InstantiateFlower<PreviewFlower>();
        if (flower) flower->SetData(holeId, data);
        return;
    }
    if (!flower) return;
    // It leaves the list now and the screen after its fade.
    std::erase_if(flowers, [flower](const engine::Ref<CharaFlower>& ref) { return ref.get() == flower; });
    // Being off the list already, the fading flower is not found again: a record set for this hole
    // during the fade gets a new flower.
    if (engine::SpriteRenderer* renderer = flower->spriteRenderer()) engine::Tweens::Fade(renderer, 0.0f, RemoveTime);
    engine::Transform* moved = flower->transform();
    // From a height of 10 the flower rises to 40 within half a second while it fades.
    engine::Tween::Ptr rise = engine::Tweens::LocalMoveY(moved, moved->localPosition().y + RemoveRise, RemoveTime);
    const engine::Ref<engine::GameObject> object(flower->gameObject());
    rise->OnComplete([object] {
        if (object) engine::Object::Destroy(object.get());
    });
}

void CarePreview::CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data, const ICareMenu* care) {
    // A flower already shown handles the step itself. Without one, as after planting in an empty
    // hole, the record alone decides.
    if (auto* flower = dynamic_cast<PreviewFlower*>(FindFlower(holeId))) {
        flower->Care(care);
        return;
    }
    CheckFlower(holeId, data);
}

void CarePreview::Reverse() {
    SoundManager::Instance()->PlaySe(SoundId::se02_page);
    isRight = !isRight;
    const std::string current = anime ? anime->currentAnimName() : std::string();
    if (isRight) {
        const std::string right = current + RightSuffix;
        // The animation changes only if a right-hand one exists; otherwise the current one goes on
        // and is merely mirrored by the scale.
        if (anime && !current.empty() && !EndsWithRight(current) && HasAnimation(right)) anime->ChangeAnim(right, 0, AnimeController::CallBack());
        // A base scale of (2, 2, 2) becomes (-2, 2, -2).
        transform()->SetLocalScale({-baseScale.x, baseScale.y, -baseScale.z});
    } else {
        // Only a name that carries the suffix is cut back; an animation that was merely mirrored
        // keeps running.
        if (anime && EndsWithRight(current)) {
            const std::string left = current.substr(0, current.size() - std::string(RightSuffix).size());
            anime->ChangeAnim(left, 0, AnimeController::CallBack());
        }
        transform()->SetLocalScale(baseScale);
    }
    for (const auto& flower : flowers)
        if (flower) flower->SetOrder(isRight);
}

void CarePreview::ChangeMotion() {
    // Taps during a running reaction are ignored, so the motion is not restarted halfway.
    if (isReaction || !anime) return;
    SoundManager::Instance()->PlaySe(SoundId::se06_popup);
    isReaction = true;
    const engine::Ref<CarePreview> self(this);
    const std::string motion = FacingAnimation(MotionAnimation);
    anime->ChangeAnim(motion, 1, AnimeController::CallBack([self] {
                          if (self) self->ChangeWait();
                      }));
}

bool CarePreview::IsReverseDrag(engine::Vector2 start, engine::Vector2 end) {
    const float dx = std::fabs(end.x - start.x);
    const float dy = std::fabs(end.y - start.y);
    // From (100, 100) to (60, 130) dx is 40 and dy 30, which turns the creature; with dy also 40
    // it does not, because dx must be the greater.
    return dx >= ReverseDragDistance && dx > dy;
}

}  // namespace LocalApplication
