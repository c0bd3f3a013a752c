// The Pomelin Garden program: reads the command line, sets up the device
// services, builds the first scene and runs the frame loop in a window or
// headless.
#include <cstdio>
#include <string>

#include "app/GameStartup.h"
#include "engine/device/AppInfo.h"
#include "engine/device/DataFolderLock.h"
#include "engine/device/Paths.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DeviceSetup.h"

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "pomelin";
    const engine::CommandLine::Result parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n%s", program, parsed.error.c_str(),
                     engine::CommandLine::Usage(program).c_str());
        return 2;
    }
    const engine::AppOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(engine::CommandLine::Usage(program).c_str(), stdout);
        return 0;
    }

    engine::AppInfo::Set({"Pomelin Garden", "pomelin", POMELIN_APP_VERSION, "Pomelin", "org.pomelin.garden"});
    auto headlessClock = engine::DeviceSetup::Apply(options);
    // One running copy per data folder: two would write over each other's
    // files. The lock has already said why on standard error. A folder that
    // cannot be written is reported the same way, and the game still runs.
    if (engine::DataFolderLock::AcquireForProcess(engine::Paths::PersistentDataPath()) ==
        engine::DataFolderLock::Result::InUse)
        return 1;
    engine::AppRunner runner(options, headlessClock);
    std::string error;
    if (!runner.Open(&error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    GameStartup::Install(options);
    const bool ran = runner.Run();
    GameStartup::Shutdown();
    if (!ran) {
        std::fprintf(stderr, "%s: %s\n", program, runner.Error().c_str());
        return 1;
    }
    return 0;
}
