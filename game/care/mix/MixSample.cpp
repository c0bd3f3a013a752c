/*
 * Runs one sample figure of the re-colouring scene: it draws a random part pattern, wears the
 * matching skin, and dives, resurfaces or walks on request. Start prepares the animation, touch
 * box and base sizes that the other methods rely on, and takes the cancel token that ends pending
 * waits when the component is destroyed. ReGenerateIdAsync and MoveAsync are coroutines that check
 * after their waits that the sample still exists, and both finish in PlayWait. The collider's
 * enabled flag doubles as the sign that a change is under way.
 */
#include "game/care/mix/MixSample.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/care/mix/MixTexture.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilLog.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {
namespace {

constexpr const char* kDive = "潜る";
constexpr const char* kReturn = "戻る";
constexpr const char* kWalk = "歩く";
// The player's own creature: the samples walk at its speed.
constexpr int kOwnKind = -1;
constexpr float kKeepMarkScale = 100.0f;
// The touch box's depth, and its side (figure units) while the figure has
// no mesh yet.
constexpr float kColliderDepth = 10.0f;
constexpr float kFallbackHeight = 96.0f;

// One counted play of a figure's animation; done once it has ended (or the
// figure could not play it, so a missing animation never holds a flow up).
engine::Task<void> PlayOnce(AnimeController* anime, const char* name, engine::CancellationToken token) {
    // The flag lives on the heap and the callback shares it, so a callback that fires after a
    // cancelled wait still writes to valid memory.
    auto ended = std::make_shared<bool>(false);
    if (!anime || !anime->ChangeAnim(std::string(name), 1, false, [ended] { *ended = true; })) co_return;
    auto done = [ended] { return *ended; };
    auto wait = engine::WaitUntil(done, engine::FramePhase::Update, token);
    co_await wait;
}

}  // namespace

const std::vector<std::string> MixSample::waitAnimation{"ひくひく", "まばたき", "首傾げる"};

// Gives null for an index outside the list, which includes any index before the first GenerateId.
const MixPartsOds* MixSample::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(partsList.size())) return nullptr;
    return partsList[static_cast<std::size_t>(index)];
}

// ReGenerateIdAsync switches the collider off for its whole run, so a disabled collider means
// busy. A sample without a collider never reports a change.
bool MixSample::IsChanging() const { return collider && !collider->enabled(); }

// The flag is kept even when there is no mark, and Start applies it again, so it may be set before
// Start.
void MixSample::SetIsKeeping(bool keeping) {
    isKeeping_ = keeping;
    if (keepMark) keepMark->SetActive(keeping);
}

// Draws until the pattern differs from the player's own and from those of the active samples under
// the same parent. This sample is among those children while active, so its present pattern is
// excluded too; without a parent it is added by hand.
void MixSample::GenerateId() {
    std::vector<int> excluded;
    if (SaveDataManager* save = SaveDataManager::Instance()) excluded.push_back(save->GetMixPattern());
    if (engine::Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* sibling = parent->GetChild(i)->gameObject();
            if (!sibling->activeInHierarchy()) continue;
            if (auto* other = sibling->GetComponent<MixSample>()) excluded.push_back(other->MixId);
        }
    } else {
        excluded.push_back(MixId);
    }
    // Negative ids do not count as taken patterns.
    std::erase_if(excluded, [](int id) { return id < 0; });

    MixPartsOds::Patterns drawn;
    int id = -1;
    int draws = 0;
    // If 12 and 40 are taken and the draws give 40, 12 and 7, the loop ends after the third with
    // 7. The limit kMaxDraws keeps it from running forever when few patterns are free; the last
    // draw is then used although it is taken.
    do {
        id = MixPartsOds::GenerateMix(drawn);
        ++draws;
    } while (std::find(excluded.begin(), excluded.end(), id) != excluded.end() && draws < kMaxDraws);
    if (std::find(excluded.begin(), excluded.end(), id) != excluded.end()) {
        Util::p(LogType::Warning, "re-colouring: no new pattern after " + std::to_string(kMaxDraws) +
                                      " draws, the sample keeps " + std::to_string(id));
    }
    MixId = id;
    partsList = std::move(drawn);

    // The new skin goes on before the old one is let go, so the figure never
    // shows a freed texture.
    std::shared_ptr<engine::Texture2D> skin = MixTexture::GetTexture(partsList);
    if (anime && skin) anime->ChangeTex(0, skin);
    texture = std::move(skin);
}

// Negating x and z together turns the figure half round instead of mirroring it. The collider size
// takes the same sign, so scale times size stays positive: -1 times -w gives w. The mark's x is
// negated as well, which cancels the parent's flip and keeps the picture readable. Start must have
// stored baseScale and colliderSize first.
void MixSample::SetDirection(bool right) {
    if (right == isRight) return;
    isRight = right;
    const float sign = right ? -1.0f : 1.0f;
    transform()->SetLocalScale({baseScale.x * sign, baseScale.y, baseScale.z * sign});
    if (collider) collider->SetSize({colliderSize.x * sign, colliderSize.y, colliderSize.z * sign});
    if (keepMark) keepMark->transform()->SetLocalScale({kKeepMarkScale * sign, kKeepMarkScale, 1.0f});
}

// The order is dive, change, return: the new pattern and direction are set only after the dive
// animation has ended and before the return begins. Start must have run, since it supplies the
// token. The collider is enabled again only at the very end, so IsChanging stays true throughout.
engine::Task<void> MixSample::ReGenerateIdAsync() {
    const engine::Ref<MixSample> self(this);
    const engine::CancellationToken token = cancelToken;
    if (collider) collider->SetEnabled(false);
    try {
        // The random delay spreads out the dives of samples that are started together.
        co_await engine::DelayFrame(Util::RandomInt(30), engine::FramePhase::Update, token);
        if (!self) co_return;
        SoundManager::Instance()->PlaySe(SoundId::se18_moguru);
        co_await PlayOnce(anime, kDive, token);
        if (!self) co_return;
        GenerateId();
        SetDirection(Util::RandomTrue());
        co_await engine::DelayFrame(Util::RandomInt(10, 40), engine::FramePhase::Update, token);
        if (!self) co_return;
        SoundManager::Instance()->PlaySe(SoundId::se19_tobidasu);
        co_await PlayOnce(anime, kReturn, token);
    } catch (const engine::OperationCanceledException&) {
        // The token is cancelled by the component's destruction, so there is no collider or
        // animation left to restore.
        co_return;
    }
    if (!self) co_return;
    PlayWait();
    if (collider) collider->SetEnabled(true);
}

// Returns at once without a mover. Otherwise it walks to the position after the delay and goes
// back to a waiting animation on arrival; a delay of 0 or less skips the first wait.
engine::Task<void> MixSample::MoveAsync(engine::Vector3 position, int delayFrame) {
    if (!mover) co_return;
    const engine::Ref<MixSample> self(this);
    const engine::CancellationToken token = cancelToken;
    try {
        if (delayFrame > 0) co_await engine::DelayFrame(delayFrame, engine::FramePhase::Update, token);
        if (!self || !mover) co_return;
        if (anime) anime->ChangeAnim(std::string(kWalk), false);
        mover->SetMove(position, false);
        const engine::Ref<CharaMover> walker(mover);
        // A mover that has been destroyed counts as not walking, so the wait cannot hang on it.
        auto walking = [walker] { return walker && walker->IsMove(); };
        auto arrival = engine::WaitWhile(walking, engine::FramePhase::Update, token);
        co_await arrival;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (self) PlayWait();
}

// Uses the first renderer found among the object and its children, and gives default bounds when
// there is none.
engine::Bounds MixSample::rendererBounds() const {
    if (auto* renderer = gameObject()->GetComponentInChildren<engine::Renderer>()) return renderer->bounds();
    return {};
}

void MixSample::FitCollider() {
    if (!collider) return;
    engine::Bounds b;
    if (auto* meshFilter = GetComponentInChildren<engine::MeshFilter>(true); meshFilter && meshFilter->mesh())
        b = meshFilter->mesh()->bounds();
    // A mesh without width counts as missing. The substitute is 96 by 96 with its centre at height
    // 48, so it stands on the figure's origin and reaches up to 96.
    if (b.size().x <= 0.0f) b = engine::Bounds({0.0f, kFallbackHeight / 2, 0.0f}, {kFallbackHeight, kFallbackHeight, 0.0f});
    collider->SetSize({b.size().x, b.size().y, kColliderDepth});
    collider->SetCenter(b.center);
}

// The order matters: the animation is initialised before GenerateId and PlayWait use it, the
// collider is fitted before its size is stored, and scale and size are stored before SetDirection
// multiplies them.
void MixSample::Start() {
    cancelToken = engine::GetCancellationTokenOnDestroy(this);
    if (anime) anime->Init();
    FitCollider();
    baseScale = transform()->localScale();
    if (collider) colliderSize = collider->size();
    if (mover) {
        const HedgehogOds* own = HedgehogOds::GetData(kOwnKind);
        // If the table has no such entry, the mover keeps the speed it had.
        if (own) mover->SetSpeed(own->Speed());
        mover->chara = this;
    }
    GenerateId();
    PlayWait();
    SetDirection(Util::RandomTrue());
    if (keepMark) keepMark->SetActive(isKeeping_);
}

void MixSample::OnDestroy() { texture.reset(); }

// Picks one of the three waiting animations at random on each call.
void MixSample::PlayWait() {
    if (anime) anime->ChangeAnim(Util::RandomChoice(waitAnimation), true);
}

}  // namespace LocalApplication
