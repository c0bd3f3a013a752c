#pragma once
// The pictures of the first scene. They are drawn at build time like the
// other art and ride in the title bundle's file, but the first scene shows
// before any bundle has arrived, so it reads them from that file itself,
// when it is built. The file is small: the title's textures and these.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace LocalApplication {

class LogoArt {
public:
    static constexpr const char* kBundleName = "titleseason";

    // The textures of those names from the bundle file, each as a sprite of
    // its whole picture named after it, in the order asked; null for a name
    // the file lacks, and all null when the file is missing or damaged.
    static std::vector<std::shared_ptr<engine::Sprite>> Read(const std::vector<std::string>& names);
};

}  // namespace LocalApplication
