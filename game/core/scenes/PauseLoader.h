#pragma once
// Restarts the game through "Loading" whenever the app returns from the
// background, so the clock check, the goods lottery and the garden's
// start-of-day run again. It lives from the first "Loading" on (which makes
// it) until the title destroys it; while there is none a return from the
// background does nothing at all.
//
// Its enabled flag decides the reload: flows that send the player out of the
// app on the system's account, or that a reload must not cut short, switch
// it off first and on again after. Switched off or not, a return refreshes
// the remote configuration, and IsPausing follows the app.
#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class PauseLoader : public Singleton<PauseLoader> {
public:
    // The app is in the background (between a pause and the next resume).
    static bool IsPausing() { return isPausing_; }
    // The live loader, or null; unlike Instance() it makes none.
    static PauseLoader* Existing();
    // Switches the live loader on or off; nothing when there is none.
    static void SetEnabledIfExisting(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPause(bool paused);

    engine::EventHandlerId pauseHandler_ = 0;
    static inline bool isPausing_ = false;
};

}  // namespace LocalApplication
