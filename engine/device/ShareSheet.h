#pragma once
// The share sheet as game code reaches it. The desktop outbox answers until
// a test installs another sheet through SetBackend.
#include <memory>

#include "engine/device/IShareSheet.h"

namespace engine {

class ShareSheet {
public:
    // See IShareSheet: done is called once, normally on a later frame.
    static void Share(const SharePost& post, ShareCallback done);

    // Null goes back to the desktop outbox.
    static void SetBackend(std::shared_ptr<IShareSheet> backend);
};

}  // namespace engine
