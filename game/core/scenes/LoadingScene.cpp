/*
 * Prepares the garden for a visit in one pass of Start, then fills a bar and requests the garden.
 * An expired clock ends the pass at once with a dialog that leads back to the title. Otherwise
 * creatures are drawn for the placed goods, the guests are rolled by flower count and the saved
 * records are put in order, with the save data manager as the state these steps share. Two tasks
 * run on over later frames: the deletion of old share pictures, and the wait for the bar, which
 * ends in MoveScene.
 */
#include "game/core/scenes/LoadingScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/device/FileSystem.h"
#include "game/core/AppPath.h"
#include "game/core/GameConst.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/SharePicture.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

using CharaHashPtr = SaveDataManager::CharaHashPtr;

constexpr int kPlayPercent = 70;
constexpr float kMinPlayMinutes = 15.0f;
constexpr float kMaxPlayMinutes = 60.0f;
constexpr int kGuestPercentPerFlower = 5;
constexpr int kGuestPercentMax = 30;

// Each slot that may take a creature is tried once with 70 %; a creature
// plays in one slot at most.
void FillGoods(SaveDataManager& save, int placeId, const GoodsOds& goods, std::vector<CharaHashPtr>& free) {
    // An empty list skips the slot before RandomChoice could be asked to pick from nothing.
    for (int slot = 0; slot < goods.CharaNum(); ++slot) {
        if (!save.CanSetPlaying(placeId, slot) || free.empty() || !Util::RandomTrueByPercent(kPlayPercent)) continue;
        CharaHashPtr chara = Util::RandomChoice(free);
        save.SetPlayingChara(placeId, slot, chara,
                             engine::TimeSpan::FromMinutes(Util::RandomFloat(kMinPlayMinutes, kMaxPlayMinutes)), true);
        // The list belongs to SetPlayingCharas and serves every place, so a creature taken here is
        // also gone for the places still to come.
        free.erase(std::find(free.begin(), free.end(), chara));
        // Received creatures are not the player's own and count for no
        // picture-book entry.
        if (save.IsMyHedgehog(chara)) {
            if (const auto kind = save.GetCharaId(chara)) save.AddGoodsCount(kind->CharaId(), goods.GoodsId(), true);
        }
    }
}

// An event creature group may come to the event goods; groups held back by
// play lend their chance to the likeliest candidate.
void VisitEventGoods(SaveDataManager& save, int placeId, const EventGoodsOds& goods, engine::TimeSpan betweenTime) {
    if (!save.CanSetPlaying(placeId, 0)) return;
    std::vector<const EventCharaOds*> candidates;
    std::vector<std::int32_t> weights;
    std::int32_t heldBack = 0;
    for (const EventCharaOds* group : EventCharaOds::GetDataList()) {
        if (!group->EnableChara(goods)) continue;
        if (save.IsPlaying(group)) {
            heldBack += group->Permyriad();
        } else {
            candidates.push_back(group);
            weights.push_back(group->Permyriad());
        }
    }
    // Also protects the step below: max_element of an empty list is its end, which must not be
    // dereferenced.
    if (candidates.empty()) return;
    // Summed before the held-back share is added. With candidates at 2000 and 3000 and 1000 held
    // back, a visit has a chance of 5000 in 10000, and the draw then weighs 2000 against 4000.
    std::int32_t chance = 0;
    for (std::int32_t w : weights) chance += w;
    const auto likeliest = std::max_element(weights.begin(), weights.end());  // the first among equals
    *likeliest += heldBack;
    if (!Util::RandomTrueByPermyriad(chance)) return;
    const std::int32_t index = Util::WeightedChoice(weights);
    if (index < 0 || index >= static_cast<std::int32_t>(candidates.size())) return;
    const EventCharaOds* group = candidates[static_cast<std::size_t>(index)];
    const CharaHashPtr entered = save.EntryRareChara(group, true);
    if (!entered) return;
    engine::TimeSpan stay = group->Time().Ticks() != 0 ? group->Time() : goods.Time();
    // Takes off a random part of the time since the last lottery, as if the group had come during
    // it; the first lottery has a zero gap and keeps the full stay. The result can fall below
    // zero: 30 minutes less half of a two-hour gap is -30.
    if (betweenTime.Ticks() > 0) stay = stay - Util::Multiple(betweenTime, Util::RandomFloat(1.0f));
    save.SetPlayingChara(placeId, 0, entered, stay, true);
    for (int kind : group->Charas()) save.AddGoodsCount(kind, goods.GoodsId(), true);
}

std::string NormalPath(const std::filesystem::path& path) {
    // Gives one spelling per file, so that paths can be compared as text: "/tmp/a/../b.png" and
    // "/tmp/b.png" both become "/tmp/b.png". If the absolute path cannot be had, the path as given
    // is normalised instead.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal().string();
}

}  // namespace

void LoadingScene::Start() {
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    if (TimeUtil::IsExpired()) {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(kNetworkText, true);
        dialog->SetOnDestroy([] {
            TimeUtil::Load();
            SceneLoader::LoadScene(StagioScene::Title, SceneLoader::defaultTransitionTime);
        });
        dialog->Show();
        return;
    }
    // Stands after the expired branch because that one returns without reaching MoveScene, which
    // switches the loader on again.
    PauseLoader::Instance()->SetEnabled(false);
    SetPlayingCharas();
    LoadingSceneServices::clearIllustrationDetail();
    // Started without a token, so the deletion is not tied to this scene's end; it is static and
    // touches no member.
    RemoveExpiredPhotosAsync().Forget();
    CheckGuest(LoadingSceneServices::mivi, FlowerKindOds::MivijarashiId);
    CheckGuest(LoadingSceneServices::garuno, FlowerKindOds::FourLeafCloverId);
    LoadingSceneServices::choiceFreeChara();
    SaveDataManager* save = SaveDataManager::Instance();
    save->OrganizeCharaData(true);
    save->RestoreRooms(GameConst::MaxRoomLength(), true);
    // This task uses the slider and other members, so it takes the token that is cancelled when
    // the object is destroyed.
    WaitLoad(kLoadTime, engine::GetCancellationTokenOnDestroy(this)).Forget();
}

bool LoadingScene::CheckBetweenTime(engine::TimeSpan& betweenTime) {
    const engine::DateTime last = SaveDataManager::Instance()->GetLastLotteryGoodsTime();
    if (last == engine::DateTime::MinValue()) {
        betweenTime = engine::TimeSpan();
        return true;
    }
    // A clock set back since the last lottery gives a negative span, which fails the test too, so
    // no lottery runs.
    betweenTime = TimeUtil::GetCheckedCurrentTime(false) - last;
    return betweenTime > engine::TimeSpan::FromMinutes(5);
}

void LoadingScene::SetPlayingCharas() {
    engine::TimeSpan betweenTime;
    if (!CheckBetweenTime(betweenTime)) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    save.CheckPlayingTime(true);
    // Places are served in turn from one shrinking list of free creatures; a random order keeps
    // the same places from choosing first each time.
    std::vector<int> places = save.GetPlayingPlaceIds();
    Util::Shuffle(places);
    std::vector<CharaHashPtr> free;
    for (CharaHashPtr& chara : save.GetFieldCharaList(false)) {
        if (!save.IsPlaying(chara)) free.push_back(std::move(chara));
    }
    for (int placeId : places) {
        // A null row, or one of another type, fails both casts, and the place is passed over.
        const IGoodsOds* row = GoodsLists::GetGoodsData(save.GetPlaceGoods(placeId));
        if (const auto* goods = dynamic_cast<const GoodsOds*>(row)) {
            if (goods->CharaNum() > 0) FillGoods(save, placeId, *goods, free);
        } else if (const auto* eventGoods = dynamic_cast<const EventGoodsOds*>(row)) {
            VisitEventGoods(save, placeId, *eventGoods, betweenTime);
        }
    }
    // Recorded even when no creature was placed, so the wait starts anew after each lottery that
    // ran, but not after one refused above.
    save.SetLastLotteryGoodsTime(true);
}

void LoadingScene::CheckGuest(const LoadingSceneServices::Guest& guest, int flowerId) {
    if (!guest.generate && !guest.remove) return;
    const int count = SaveDataManager::Instance()->GetCharaFlowerCount(flowerId, {});
    // Four flowers give 20 %, eight would give 40 and are held to 30, and none gives 0.
    const int percent = std::clamp(count * kGuestPercentPerFlower, 0, kGuestPercentMax);
    // A successful roll never falls through to remove, even when the guest has no generate
    // function.
    if (Util::RandomTrueByPercent(percent)) {
        if (guest.generate) guest.generate();
    } else if (guest.remove) {
        guest.remove();
    }
}

engine::Task<void> LoadingScene::RemoveExpiredPhotosAsync(engine::CancellationToken token) {
    std::set<std::string> keep;
    for (const auto& gift : SaveDataManager::Instance()->GetShareHistory()) {
        if (gift && SharePicture::CanReshare(*gift)) keep.insert(NormalPath(SharePicture::PhotoPath(*gift)));
    }
    // Collected first and deleted afterwards, so that the folder does not change while the
    // iterator walks it.
    std::vector<std::filesystem::path> expired;
    std::error_code error;
    // The error_code forms do not throw on file system errors: a folder that cannot be opened or
    // read on just ends the loop.
    for (std::filesystem::directory_iterator it(AppPath::GetTmpDirectory(), error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() != ".png" || !SharePicture::IsPictureName(file.filename().string())) continue;
        if (!keep.count(NormalPath(file))) expired.push_back(file);
    }
    for (const auto& file : expired) {
        if (engine::FileSystem::Current().Unlink(file) != 0) co_return;
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
}

engine::Task<void> LoadingScene::WaitLoad(float loadTime, engine::CancellationToken token) {
    // With the maximum set to the load time, the bar's value is simply the elapsed seconds.
    if (slider) slider->SetMaxValue(loadTime);
    // Counts from the scene's load, not from this call, so time spent in Start shortens the wait.
    while (engine::Time::timeSinceLevelLoad() < loadTime) {
        co_await engine::NextFrame(engine::FramePhase::Update, token);
        if (slider) slider->SetValue(engine::Time::timeSinceLevelLoad());
    }
    MoveScene();
}

void LoadingScene::MoveScene() {
    PauseLoader::Instance()->SetEnabled(true);
    SceneLoader::LoadScene(StagioScene::Garden, SceneLoader::defaultTransitionTime);
}

}  // namespace LocalApplication
