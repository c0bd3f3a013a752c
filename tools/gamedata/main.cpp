// gamedata_compile SOURCE_FOLDER OUTPUT_FOLDER
// Builds the table assets of the game-data bundle; a broken table stops the
// build with messages that name the row.
#include <iostream>

#include "tools/gamedata/GameDataCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gamedata_compile SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    using LocalApplication::GameDataCompiler;
    std::vector<std::string> errors;
    const auto sources = GameDataCompiler::ReadSources(argv[1], errors);
    const auto assets = errors.empty() ? GameDataCompiler::Compile(sources, errors) : std::nullopt;
    if (assets) GameDataCompiler::Write(*assets, argv[2], errors);
    for (const auto& error : errors) std::cerr << "gamedata: error: " << error << "\n";
    return errors.empty() ? 0 : 1;
}
