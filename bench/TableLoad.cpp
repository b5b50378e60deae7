/*
 * Times the loading of the game's tables and texts, averaged over ten loads, and holds the average
 * against a target.
 */
#include <benchmark/benchmark.h>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "foundation/tables/GameTables.hpp"
#include "foundation/tables/TableSource.hpp"

namespace ozm {
namespace {

constexpr int kLoads = 10;

/// Every table and text, from the files.
void loadAllTables(benchmark::State& state) {
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        // The source and the tables are made anew in each pass and destroyed within it, so the
        // time includes freeing them.
        for (auto _ : state) benchmark::DoNotOptimize(GameTables::load(TableSource()));
    });
    bench::targets().heading("the game's tables");
    bench::targets().atMost("every table and text loaded, ms", spent / state.iterations(), 50);
}
BENCHMARK(loadAllTables)->Iterations(kLoads);

}  // namespace
}  // namespace ozm
