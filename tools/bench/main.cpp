/*
 * Runs the benchmarks that the command line chooses, or a single probe when the arguments are
 * exactly --probe and its name.
 */
#include <benchmark/benchmark.h>

#include "bench/Measuring.h"

int main(int count, char** arguments) {
    if (count == 3 && std::string_view(arguments[1]) == "--probe") return wm::bench::RunProbe(arguments[2]);
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
