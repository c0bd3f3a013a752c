// gardens_compile GARDENS GAMEDATA SPRITES_JSON NAVMESH_OUT GAMEDATA_OUT [--strict-atlases]
// Compiles the garden layouts and the room settings and checks them against
// the tables and the sprite catalogue; a broken layout stops the build with
// messages that name it. Sprites the catalogue does not list yet are
// reported, and stop the build only with --strict-atlases.
#include <cstring>
#include <iostream>

#include "tools/gardens/GardenSources.h"

int main(int argc, char** argv) {
    const bool strict = argc == 7 && std::strcmp(argv[6], "--strict-atlases") == 0;
    if (argc != 6 && !strict) {
        std::cerr << "usage: gardens_compile GARDENS GAMEDATA SPRITES_JSON NAVMESH_OUT GAMEDATA_OUT "
                     "[--strict-atlases]\n";
        return 2;
    }
    namespace GardenSources = LocalApplication::GardenSources;
    using LocalApplication::GardenContentValidator;
    std::vector<std::string> errors;
    const auto sources = GardenSources::ReadFolder(argv[1], errors);
    const auto content = sources ? GardenSources::Parse(*sources, errors) : GardenContentValidator::Content{};
    const auto tables = GardenSources::ReadTables(argv[2], errors);
    const auto catalogue = GardenSources::ReadCatalogue(argv[3], errors);
    if (errors.empty() && tables) {
        auto findings = GardenContentValidator::Validate(*tables, content, catalogue);
        errors = std::move(findings.errors);
        for (const auto& sprite : findings.missingSprites) {
            (strict ? errors : findings.errors).push_back("the sprite catalogue lists no " + sprite);
        }
        if (!strict && !findings.missingSprites.empty()) {
            std::cerr << "gardens: " << findings.missingSprites.size()
                      << " sprites named by the layouts and tables are not in the catalogue yet:";
            for (const auto& sprite : findings.missingSprites) std::cerr << " " << sprite;
            std::cerr << "\n";
        }
    }
    if (errors.empty()) GardenSources::Write(content, argv[4], argv[5], errors);
    for (const auto& error : errors) std::cerr << "gardens: error: " << error << "\n";
    return errors.empty() ? 0 : 1;
}
