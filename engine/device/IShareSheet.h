#pragma once
// What the share-sheet service does: hand a post to the system (its chooser
// or one social target) and report one result for it. The player is outside
// the game meanwhile, so the result comes later; a caller still starts its
// wait before it calls Share, as some platforms answer inside the call.
// The desktop writes posts into an outbox folder (DesktopShareSheet); tests
// use FakeShareSheet.
#include "engine/device/ShareSheetPost.h"

namespace engine {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    // done is called once, normally on a later frame.
    virtual void Share(const SharePost& post, ShareCallback done) = 0;
};

}  // namespace engine
