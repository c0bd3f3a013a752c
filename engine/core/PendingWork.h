#pragma once
// Counts work running off the main thread whose result the main loop polls
// (asset loading). A headless run waits for it between frames, so that what a
// run shows at a given frame does not depend on the machine's speed.
namespace engine {

class PendingWork {
public:
    // Thread-safe; every Begin is matched by one End.
    static void Begin();
    static void End();
    // Blocks until no work is pending or maxSeconds have passed; true when idle.
    static bool WaitIdle(double maxSeconds);
};

}  // namespace engine
