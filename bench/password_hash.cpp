// One transfer password hashed as a record stores it (PBKDF2-HMAC-SHA256,
// 100,000 iterations, a fresh 16-byte salt) and checked against it.
#include <benchmark/benchmark.h>

#include "game/share/transfer/BackupDatastore.h"

using LocalApplication::NCMBVK::DataTransfer::BackupDatastore;

namespace {

void BM_PasswordHash(benchmark::State& state) {
    for (auto _ : state) {
        auto stored = BackupDatastore::HashPassword("pomelin1234");
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond);

void BM_PasswordCheck(benchmark::State& state) {
    const std::string stored = BackupDatastore::HashPassword("pomelin1234");
    for (auto _ : state) {
        const bool ok = BackupDatastore::VerifyPassword("pomelin1234", stored);
        if (!ok) state.SkipWithError("the password did not check");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

}  // namespace
