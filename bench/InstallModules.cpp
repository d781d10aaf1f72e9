// The benchmarks run with the client's modules installed (resets, scenes, templates), as the
// client does before its first run: installed in main, after static initialisation, since the
// hooks a module sets are variables of other translation units that it could still reset.
#include <benchmark/benchmark.h>

#include "app/ClientModules.h"

int main(int argc, char** argv) {
  ClientModules::Install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
