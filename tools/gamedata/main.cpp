// gamedata_compile SOURCE_FOLDER OUTPUT_FOLDER
// Builds the table assets of the game-data bundle; a broken table stops the
// build with messages that name the row.
#include <filesystem>
#include <iostream>

#include "tools/gamedata/CreatureArtValidator.h"
#include "tools/gamedata/GameDataCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gamedata_compile SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    using LocalApplication::GameDataCompiler;
    std::vector<std::string> errors;
    const auto sources = GameDataCompiler::ReadSources(argv[1], errors);
    auto assets = errors.empty() ? GameDataCompiler::Compile(sources, errors) : std::nullopt;
    if (assets) {
        // The tables against the creature art beside them in the content folder.
        using LocalApplication::CreatureArtValidator;
        std::filesystem::path tables(argv[1]);
        if (!tables.has_filename()) tables = tables.parent_path();
        const auto art = CreatureArtValidator::ReadArt(tables.parent_path(), errors);
        const auto problems = CreatureArtValidator::Validate(sources, art);
        errors.insert(errors.end(), problems.begin(), problems.end());
        if (!errors.empty()) assets.reset();
    }
    if (assets) GameDataCompiler::Write(*assets, argv[2], errors);
    for (const auto& error : errors) std::cerr << "gamedata: error: " << error << "\n";
    return errors.empty() ? 0 : 1;
}
