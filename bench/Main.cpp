// Runs the cases of this program. Each prints its own figures beside their targets, so the reporter
// only adds the cases that could not be measured.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "common/Targets.hpp"

namespace ozm {
namespace {

class FailuresOnly : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) bench::targets().failed(run.benchmark_name(), run.error_message);
        }
    }
};

}  // namespace
}  // namespace ozm

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    ozm::FailuresOnly reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ozm::bench::targets().printMisses();
}
