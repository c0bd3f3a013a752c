#pragma once
// The remote configuration as start-up and the return from the background
// reach it: a fetch started without waiting, with an optional callback when
// it completes. The adverts' configuration plugs its download in when it
// exists; until then nothing is fetched and the callback is not called.
#include <functional>

namespace LocalApplication {

class AdRemoteConfigHook {
public:
    using Download = std::function<void(std::function<void()> onFetchCompleted)>;

    static void SetDownload(Download download);
    // Starts a fetch (the service ignores it while one is running).
    static void StartDownload(std::function<void()> onFetchCompleted = {});
};

}  // namespace LocalApplication
