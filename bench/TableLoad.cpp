#include <benchmark/benchmark.h>

#include "foundation/tables/GameTables.hpp"
#include "foundation/tables/TableSource.hpp"

namespace ozm {
namespace {

/// Every table and text, from the files. The budget is 50 ms.
void loadAllTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameTables::load(TableSource()));
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozm
