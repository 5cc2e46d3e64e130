// Cost of the settings store on a real file. The game writes the store on
// its main thread between frames (a coin pickup writes "TotalScore" on each
// step), so one write must stay far below a frame: the goal is under 200 µs.
// Times are wall-clock, since a write mostly waits on the kernel.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWrites = 1000;

// A fresh store file in a folder of its own, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        const char* base = std::getenv("BC_TEST_TMP");
        fs::path root = base && base[0] != '\0' ? fs::path(base) : fs::path("/tmp");
        fs::create_directories(root);
        std::string pattern = (root / "store_bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + root.string());
        folder_ = pattern;
        store_ = bc::SqliteStore::open((folder_ / "settings.db").string(), log_);
        if (!dynamic_cast<bc::SqliteStore*>(store_.get())) throw std::runtime_error("store did not open a file");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    bc::SettingsStore& store() { return *store_; }
    int errors() const { return log_.errorCount(); }

private:
    fs::path folder_;
    bc::DebugLog log_;
    std::unique_ptr<bc::SettingsStore> store_;
};

std::vector<std::string> keys(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("UnlockCar" + std::to_string(i));
    return out;
}

void reportPerWrite(benchmark::State& state, const BenchStore& bench) {
    state.counters["per_write"] = benchmark::Counter(static_cast<double>(state.iterations()) * kWrites,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (bench.errors() > 0) state.SkipWithError("the store logged errors");
}

// 1,000 writes that overwrite a handful of keys, as the game does.
void BM_Write1000Updates(benchmark::State& state) {
    BenchStore bench;
    const std::vector<std::string> names = keys(40);
    int value = 0;
    for (auto _ : state)
        for (int i = 0; i < kWrites; ++i) bench.store().setInt(names[i % names.size()], ++value);
    reportPerWrite(state, bench);
}
BENCHMARK(BM_Write1000Updates)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// 1,000 writes of keys the store has not seen, so every one inserts a row.
void BM_Write1000NewKeys(benchmark::State& state) {
    BenchStore bench;
    const std::vector<std::string> names = keys(kWrites);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::string& name : names) bench.store().deleteKey(name);
        state.ResumeTiming();
        ++round;
        for (const std::string& name : names) bench.store().setInt(name, round);
    }
    reportPerWrite(state, bench);
}
BENCHMARK(BM_Write1000NewKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ReadPresentKey(benchmark::State& state) {
    BenchStore bench;
    const std::vector<std::string> names = keys(40);
    for (const std::string& name : names) bench.store().setInt(name, 7);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().getInt(names[i++ % names.size()]));
    if (bench.errors() > 0) state.SkipWithError("the store logged errors");
}
BENCHMARK(BM_ReadPresentKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadAbsentKey(benchmark::State& state) {
    BenchStore bench;
    for (const std::string& name : keys(40)) bench.store().setInt(name, 7);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().getInt("NeverWritten"));
    if (bench.errors() > 0) state.SkipWithError("the store logged errors");
}
BENCHMARK(BM_ReadAbsentKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
