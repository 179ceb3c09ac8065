// The team data file on disk: an import of 25 lines, alone and followed by a long tail
// that the import never reads, and an export, which flushes and renames.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/core/team_data_file.h"
#include "editor/core/team_load.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

GridTexts bravesTexts() {
  return decodeTeamBlock(testing::teamBlock(testing::makeSyntheticImage(), kTeams[0].base));
}

std::string benchPath(const char* name) {
  return (fs::temp_directory_path() / ("zor_bench_team_data_" + std::to_string(::getpid()) + name))
      .string();
}

// Argument: the size of the file in bytes; beyond the 25 lines it is a sparse tail of zeros.
void BM_ImportTeamDataFile(benchmark::State& state) {
  const std::string path = benchPath(".txt");
  std::ofstream(path, std::ios::binary) << exportTeamData(bravesTexts());
  if (state.range(0) > 0) fs::resize_file(path, static_cast<std::uintmax_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readTeamDataFile(path));
  fs::remove(path);
}
BENCHMARK(BM_ImportTeamDataFile)->Arg(0)->Arg(std::int64_t{1} << 30)->Unit(benchmark::kMicrosecond);

// The export flushes to the disk before it reports success, so this measures the disk too.
void BM_ExportTeamDataFile(benchmark::State& state) {
  const std::string path = benchPath(".out.txt");
  const GridTexts texts = bravesTexts();
  for (auto _ : state) benchmark::DoNotOptimize(writeTeamDataFile(path, texts));
  fs::remove(path);
}
BENCHMARK(BM_ExportTeamDataFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zor

BENCHMARK_MAIN();
