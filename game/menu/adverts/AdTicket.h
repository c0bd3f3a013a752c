#pragma once
// The golden flower: now and then it stands at one of the garden
// background's ticket spots, and a tap on it offers a rewarded advert worth
// a few gold petals. One advert uses one of the day's advert tickets and
// pays at most once; an advert that cannot be had (offline, nothing loaded,
// a failed show) spends nothing and leaves the flower for another try.
//
// While its advert is loading (IsLoading) the garden rests: the scene base
// ignores touches and the back key, and the resume loader is off.
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/device/TimeSpan.h"
#include "game/core/scenes/LoadingScene.h"
#include "game/menu/adverts/AdType.h"

namespace LocalApplication {

class AdTicket : public engine::Behaviour {
public:
    // Gold petals for one advert.
    static constexpr int reward = 2;
    // The longest wait for an advert to arrive, for each attempt.
    static constexpr double kTimeoutSeconds = 20.0;
    static engine::TimeSpan timeout() { return engine::TimeSpan::FromSeconds(kTimeoutSeconds); }
    // A new flower leans back this far about x, standing up to the camera.
    static constexpr float kRotDegrees = 30.0f;
    static engine::Quaternion rot() { return engine::Quaternion::Euler(kRotDegrees, 0.0f, 0.0f); }

    static constexpr const char* kOfferText =
        "金の花を発見しました\n動画を見ると\n金の花びらが{0}枚手に入ります\n広告を視聴しますか?";
    // The network message, as the loading scene shows it.
    static constexpr const char* kNetworkText = LoadingScene::kNetworkText;
    static constexpr const char* kLoadFailedText = "広告の読み込みに失敗しました";
    static constexpr const char* kReceivedText = "金の花びらを{0}枚受け取りました";

    // An advert is on its way: from the request until it is on screen or
    // has failed.
    static bool IsLoading() { return isLoading_; }
    // Places a flower on a random ticket spot of the current background;
    // nothing when the background has none or a flower already stands.
    static void Create();
    // The flower in the scene, or null.
    static AdTicket* Existing();

    // After a background change: to a random spot of the new background,
    // or gone when it has none.
    void OrganizePosition();
    // The tap on the flower.
    void Click();

protected:
    void OnDestroy() override;

private:
    // Settles one advert's close at most once, whatever reports follow.
    struct Closing;

    void Seat(engine::Vector3 spot);
    void Request();
    engine::Task<void> RewardVideoAsync(std::shared_ptr<Closing> closing);
    engine::Task<void> LocalAdAsync(AdType channel, std::shared_ptr<Closing> closing);
    void ShowLocalAdvert(const std::shared_ptr<Closing>& closing);
    void LoadFailed();
    void EndLoading();
    static void Close(const std::shared_ptr<Closing>& closing, bool earned);

    engine::Ref<engine::GameObject> loadingPanel_;
    static inline bool isLoading_ = false;
};

}  // namespace LocalApplication
