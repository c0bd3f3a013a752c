/*
 * Builds a help picture's name from its numbers and returns it only when the atlas has it.
 */
#include "game/data/master/HelpOds.h"

#include <string>

#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {

std::optional<SpriteName> HelpOds::GetHelpSprite(int group, int imageNumber) {
    if (imageNumber < 0) return std::nullopt;
    const std::string name = "help_" + std::to_string(group) + "_" + std::to_string(imageNumber);
    if (!MasterEnvironment::isJapanese()) {
        // Group 2, image 3 tries "help_2_3_e" here; if that is absent, control falls through to
        // "help_2_3" below.
        const std::string english = name + "_e";
        if (MasterEnvironment::hasSprite(atlas, english)) return SpriteName{atlas, english};
    }
    if (!MasterEnvironment::hasSprite(atlas, name)) return std::nullopt;
    return SpriteName{atlas, name};
}

}  // namespace LocalApplication
