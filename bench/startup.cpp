// Start-up as a player meets it, headless: the program from its launch to
// the first drawn logo frame (nothing waits for the bundles there), and to
// the title's first frames once the logos have played. Each run starts the
// real program on a fresh data folder, so the times include the process's
// own start and its orderly exit (stores written, loaders joined).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool RunGame(int frames) {
    const auto folder = std::filesystem::temp_directory_path() / ("pomelin-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::string> arguments = {POMELIN_EXECUTABLE, "--headless", "--offline", "--now",
                                          "2023-12-21T03:00:00Z", "--frames", std::to_string(frames),
                                          "--data-dir", folder.string()};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned) waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Frame 1 draws the logo scene built at the end of the first frame's update.
void BM_StartToFirstLogoFrame(benchmark::State& state) {
    for (auto _ : state)
        if (!RunGame(1)) state.SkipWithError("the game did not run");
}
BENCHMARK(BM_StartToFirstLogoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// By frame 90 the logos have played and the title is on screen.
void BM_StartToTitle(benchmark::State& state) {
    for (auto _ : state)
        if (!RunGame(90)) state.SkipWithError("the game did not run");
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
