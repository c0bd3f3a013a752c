#pragma once
// How many passes a mesh animation plays before it stops on its last frame
// and calls back once. No object at all means endless.
#include <functional>
#include <memory>
#include <utility>

namespace LocalApplication {

class AnimeLoopCount {
public:
    virtual ~AnimeLoopCount() = default;
    int loopCount = 0;
    virtual void OnFinished() = 0;
};

// The callback receives the component that plays the animation.
template <class T>
class AnimeLoopCountOf : public AnimeLoopCount {
public:
    T* target = nullptr;
    std::function<void(T*)> onFinished;

    // Calls back once, then forgets both the target and the callback.
    void OnFinished() override {
        auto callback = std::move(onFinished);
        T* finished = target;
        onFinished = nullptr;
        target = nullptr;
        if (callback) callback(finished);
    }

    // None (endless) for a count of 0 or less.
    static std::shared_ptr<AnimeLoopCountOf> SetLoopCount(int loopCount, std::function<void(T*)> onFinished = {}) {
        if (loopCount <= 0) return nullptr;
        auto count = std::make_shared<AnimeLoopCountOf>();
        count->loopCount = loopCount;
        count->onFinished = std::move(onFinished);
        return count;
    }
    static std::shared_ptr<AnimeLoopCountOf> SetLoopCount(int loopCount, std::function<void()> onFinished) {
        if (!onFinished) return SetLoopCount(loopCount, std::function<void(T*)>{});
        return SetLoopCount(loopCount, std::function<void(T*)>([done = std::move(onFinished)](T*) { done(); }));
    }
};

}  // namespace LocalApplication
