#pragma once
// Hands work from any thread back to the main thread (the thread that runs
// frames): a posted action runs at the start of the next frame, before the
// first phase's listeners. Callbacks of services that report on threads of
// their own (web requests, adverts) come back to game code this way.
#include <functional>

namespace engine {

class MainLoop {
public:
    // Thread-safe. The action runs once, on the main thread, at the start of
    // the next frame, also when posted from the main thread (even from inside
    // a posted action). Actions of one thread run in the order posted.
    // World::Reset drops actions that have not run yet.
    static void Post(std::function<void()> action);

    // True on the thread that runs frames. Before the first frame that is the
    // thread that started the program.
    static bool IsMainThread();

    // Runs the actions posted before this call; the frame loop calls it at
    // the start of every frame, which also makes the calling thread the main
    // thread.
    static void RunPosted();
};

}  // namespace engine
