#pragma once
// The controller of "Loading", between the title (or a return from the
// background) and the garden. While the offline clock has run out it only
// says so and goes back to the title. Otherwise it prepares the coming
// visit: the goods-play lottery (at most once in any five minutes of clock
// time), the two collaboration guests, the wandering visitor, the tidy-up
// of creature records and of expired share pictures, all five rooms; then
// a one-second bar fills and the garden is requested. The resume reload is
// off from the start of the visit until that request.
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/device/TimeSpan.h"
#include "engine/ui/Slider.h"
#include "game/core/scenes/LoadingSceneServices.h"

namespace LocalApplication {

class LoadingScene : public engine::Behaviour {
public:
    static constexpr float kLoadTime = 1.0f;
    static constexpr const char* kNetworkText = "通信に失敗しました\n電波環境や端末オプションを\nご確認ください";

    engine::Ref<engine::Slider> slider;

    // The steps of a visit, static so that each can be run on its own.
    // Creatures start playing on placed goods; an event creature may come
    // to event goods. Nothing when the last lottery is 5 minutes or less ago.
    static void SetPlayingCharas();
    // Whether the lottery may run, with the clock time since the last one
    // (zero before the first).
    static bool CheckBetweenTime(engine::TimeSpan& betweenTime);
    // The guest comes with 5 % per bloomed flower of the kind in the garden,
    // at most 30 %; otherwise it is absent.
    static void CheckGuest(const LoadingSceneServices::Guest& guest, int flowerId);
    // Deletes, one a frame, the share pictures of the temporary folder that
    // no gift can be sent with again; an error ends it silently.
    static engine::Task<void> RemoveExpiredPhotosAsync(engine::CancellationToken token = {});

protected:
    void Start() override;

private:
    engine::Task<void> WaitLoad(float loadTime, engine::CancellationToken token);
    void MoveScene();
};

}  // namespace LocalApplication
