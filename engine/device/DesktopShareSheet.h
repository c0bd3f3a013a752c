#pragma once
// The desktop has no share sheet: each post becomes a folder of the outbox
// ("share-outbox" in the data folder) named by the UTC time of the post to
// the millisecond and its target, "20250203-050509_123-mail", holding
// text.txt (for a mail also subject.txt and to.txt) and a copy of the
// picture under its own name. The newest 50 posts are kept. The result
// (success, or an error when the post could not be written) comes on the
// next frame, as the player's return from a real sheet would.
#include <cstddef>
#include <filesystem>

#include "engine/device/IShareSheet.h"

namespace engine {

class DesktopShareSheet final : public IShareSheet {
public:
    static constexpr std::size_t KeptPosts = 50;

    // Empty: the outbox of the data folder, looked up at each post.
    explicit DesktopShareSheet(std::filesystem::path outbox = {});

    void Share(const SharePost& post, ShareCallback done) override;

    std::filesystem::path Outbox() const;

private:
    ShareResult Write(const SharePost& post) const;
    void DropOldPosts(const std::filesystem::path& outbox) const;

    std::filesystem::path outbox_;
};

}  // namespace engine
