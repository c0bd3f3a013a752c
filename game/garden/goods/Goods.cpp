/*
 * Puts the creatures named by the place's play slots onto the goods. Init starts the coroutine
 * when at least one slot is taken. SeatCharasAsync then works in two passes: it parents the
 * creatures and sets the animations, waits for a later frame phase, and only then reads the seats
 * and moves each creature to its own.
 */
#include "game/garden/goods/Goods.h"

#include <algorithm>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

namespace {

// The player's creature of that key on the stage; null when it is not here.
engine::GameObject* FindChara(const std::shared_ptr<Save::CharaHash>& key) {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(GoodsBase::kCharaTag)) {
        const INormalChara* chara = go ? go->GetComponent<INormalChara>() : nullptr;
        // Keys are compared through Equals, not by pointer, because the save and the creature may
        // hold separate key objects.
        if (chara && Save::CharaHash::Equals(chara->charaHash().get(), key.get())) return go;
    }
    return nullptr;
}

// The goods' own "グッズ_" animation when the creature has it, else the plain one.
void PlayCharaAnime(engine::GameObject* go, const std::string& anime) {
    IAnimeController* player = go->GetComponent<IAnimeController>();
    if (!player) return;
    const std::vector<std::string> names = player->AnimeNames();
    auto has = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // For the animation "X" this looks for "グッズ_X" first and then "X"; with neither, the creature
    // keeps what it is playing.
    const std::string goodsAnime = Goods::kCharaPrefix + anime;
    if (has(goodsAnime)) {
        player->ChangeAnim(goodsAnime, false);
    } else if (has(anime)) {
        player->ChangeAnim(anime, false);
    }
}

}  // namespace

void Goods::Init() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save) return;
    const std::vector<SaveDataManager::CharaHashPtr> slots = save->GetPlayingCharas(placeId());
    for (const auto& slot : slots) {
        if (slot) {
            SeatCharasAsync().Forget();
            return;
        }
    }
}

engine::Task<void> Goods::SeatCharasAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
    // Save and row are fetched after the wait, so the slots are read as they stand now and not as
    // Init saw them.
    SaveDataManager* save = SaveDataManager::Instance();
    const IGoodsOds* data = goodsData();
    if (!save || !data) co_return;

    std::optional<std::string> charaAnime = data->GetCharaAnime(placeType());
    const std::vector<SaveDataManager::CharaHashPtr> slots = save->GetPlayingCharas(placeId());
    std::vector<std::pair<int, engine::Ref<engine::Transform>>> seated;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Slots after the first ask again, so creatures may play different animations; the goods
        // itself follows the last answer.
        if (i > 0) charaAnime = data->GetCharaAnime(placeType());
        engine::GameObject* go = FindChara(slots[i]);
        if (!go) continue;
        engine::Transform* t = go->transform();
        t->SetParent(CharaParent(), true);
        // A holding position until the second pass finds the seat; a creature without a seat stays
        // here.
        t->SetPosition({0.0f, 0.0f, -30.0f});
        if (auto* chara = go->GetComponent<ICharacter>()) chara->SetDirection(false);
        if (charaAnime) PlayCharaAnime(go, *charaAnime);
        // The slot index is kept with the creature so that gaps do not shift the seats: with slots
        // {empty, A}, A is stored with 1 and takes seat 2. The Ref covers a creature destroyed
        // during the wait.
        seated.emplace_back(static_cast<int>(i), t);
    }
    if (charaAnime) ChangeAnime(*charaAnime);

    co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    // Seats are the figure root's children after the picture itself.
    for (const auto& [slot, t] : seated) {
        if (!t) continue;
        if (const auto seat = SeatPosition(slot + 1)) t->SetLocalPosition(*seat);
    }
}

}  // namespace LocalApplication
