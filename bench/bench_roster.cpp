// zor-roster's two bulk commands, each beside the least that its work could cost:
// export --all beside writing 28 files of 25 lines, durably as the export writes them, and
// import --all --dry-run beside reading the image once. And the real program importing into a
// large image (as a dry run and into a copy) and importing cells of 16 MiB, with its peak
// memory beside the time.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/cli/commands.h"
#include "editor/cli/team_operands.h"
#include "editor/core/team_data_file.h"
#include "editor/core/team_load.h"
#include "editor/core/team_save.h"
#include "tests/support/roster_runner.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

// A folder with the made-up image and, in teams/, its 28 team data files.
struct Season {
  Season() {
    fs::create_directories(folder / "teams");
    testing::writeFile(image, testing::makeSyntheticImage());
    cli::Console console{quiet, quiet, 0};
    const std::vector<std::string> words{"export", image, "--all", (folder / "teams").string()};
    cli::runRoster(words, console, "bench");
  }
  ~Season() {
    std::fclose(quiet);
    fs::remove_all(folder);
  }
  int run(const std::vector<std::string>& words) {
    cli::Console console{quiet, quiet, 0};
    return cli::runRoster(words, console, "bench");
  }

  fs::path folder = fs::temp_directory_path() / ("zor_bench_roster_" + std::to_string(::getpid()));
  std::string image = (folder / "game.smc").string();
  std::FILE* quiet = std::fopen("/dev/null", "w");
};

void BM_ExportAll(benchmark::State& state) {
  Season season;
  const std::string out = (season.folder / "out").string();
  for (auto _ : state) {
    if (season.run({"export", season.image, "--all", out}) != 0) state.SkipWithError("export failed");
  }
}
BENCHMARK(BM_ExportAll)->Unit(benchmark::kMicrosecond);

// The floor: 28 files of 25 lines made and written, with (argument 1) or without (0) the
// flush to the disk that the export owes before it says the files are saved.
void BM_Floor_Write28Files(benchmark::State& state) {
  Season season;
  const std::string content = exportTeamData(*loadTeamTexts(season.image, kTeams[0].base));
  const fs::path out = season.folder / "floor";
  fs::create_directories(out);
  for (auto _ : state) {
    for (const Team& team : kTeams) {
      const std::string file = (out / (std::string(team.key) + ".txt")).string();
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      benchmark::DoNotOptimize(::write(fd, content.data(), content.size()));
      if (state.range(0)) ::fsync(fd);
      ::close(fd);
    }
  }
}
BENCHMARK(BM_Floor_Write28Files)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ImportAllDryRun(benchmark::State& state) {
  Season season;
  const std::string teams = (season.folder / "teams").string();
  for (auto _ : state) {
    if (season.run({"import", season.image, "--all", teams, "--dry-run"}) != 0) {
      state.SkipWithError("dry run failed");
    }
  }
}
BENCHMARK(BM_ImportAllDryRun)->Unit(benchmark::kMicrosecond);

// The floor: the image read once, whole.
void BM_Floor_ReadTheImage(benchmark::State& state) {
  Season season;
  std::vector<char> bytes(fs::file_size(season.image));
  for (auto _ : state) {
    const int fd = ::open(season.image.c_str(), O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
    ::close(fd);
  }
}
BENCHMARK(BM_Floor_ReadTheImage)->Unit(benchmark::kMicrosecond);

// A floor that also reads the input no dry run can skip: the image once and the 28 team files.
void BM_Floor_ReadTheImageAndTheTeamFiles(benchmark::State& state) {
  Season season;
  std::vector<char> bytes(fs::file_size(season.image));
  std::vector<std::string> files;
  for (const Team& team : kTeams) files.push_back((season.folder / "teams" / (std::string(team.key) + ".txt")).string());
  std::vector<char> text(64 * 1024);
  for (auto _ : state) {
    int fd = ::open(season.image.c_str(), O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
    ::close(fd);
    for (const std::string& file : files) {
      fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(::read(fd, text.data(), text.size()));
      ::close(fd);
    }
  }
}
BENCHMARK(BM_Floor_ReadTheImageAndTheTeamFiles)->Unit(benchmark::kMicrosecond);

// A team data file whose row 2, a batter's, holds 16 MiB in the cell of `column`.
void writeLongCellFile(const fs::path& file, int column) {
  GridTexts texts{};
  cell(texts, 1, column) = std::string(16 << 20, '9');
  std::ofstream(file, std::ios::binary) << exportTeamData(texts);
}

// Runs the real zor-roster as a user would, and reports the largest peak memory of its runs.
void runMeasured(benchmark::State& state, const Season& season, const std::vector<std::string>& words) {
  long peakKiB = 0;
  for (auto _ : state) {
    const testing::RosterRun run = testing::runRoster(words, season.folder.string());
    if (run.status < 0 || run.status == 2) {
      state.SkipWithError("zor-roster failed");
      break;
    }
    peakKiB = std::max(peakKiB, run.peakKiB);
  }
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
}

// Argument: the column of the long cell; the name stops the save at its check, an average is
// listed as not saved.
void BM_ImportASixteenMiBCell(benchmark::State& state) {
  Season season;
  const fs::path file = season.folder / "long.txt";
  writeLongCellFile(file, static_cast<int>(state.range(0)));
  runMeasured(state, season, {"import", season.image, "Braves", file.string()});
}
BENCHMARK(BM_ImportASixteenMiBCell)
    ->ArgName("column")
    ->Arg(col::kName)
    ->Arg(col::kAverage)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A season folder of three team files, each with an average of 16 MiB.
void BM_ImportAllThreeSixteenMiBCells(benchmark::State& state) {
  Season season;
  const fs::path teams = season.folder / "long season";
  fs::create_directories(teams);
  for (const Team& team : {kTeams[0], kTeams[1], kTeams[2]}) {
    writeLongCellFile(teams / cli::teamFileName(team), col::kAverage);
  }
  runMeasured(state, season, {"import", season.image, "--all", teams.string()});
}
BENCHMARK(BM_ImportAllThreeSixteenMiBCells)->UseRealTime()->Unit(benchmark::kMillisecond);

// One team file with a changed name imported into an image of argument 0 MiB (0: the made-up
// image as it is; more: the same, grown to that size with a hole), as a dry run (argument 1
// is 0) or into a copy (1). The counter is the program's peak memory.
void BM_ImportIntoALargeImage(benchmark::State& state) {
  Season season;
  if (state.range(0) > 0) {
    fs::resize_file(season.image, static_cast<std::uintmax_t>(state.range(0)) << 20);
  }
  GridTexts texts = *loadTeamTexts(season.image, kTeams[0].base);
  cell(texts, 0, col::kName) = "Z.ZED";
  const std::string file = (season.folder / "edited.txt").string();
  if (writeTeamDataFile(file, texts)) state.SkipWithError("the team file could not be written");
  std::vector<std::string> words{"import", season.image, std::string(kTeams[0].key), file};
  if (state.range(1) == 0) {
    words.push_back("--dry-run");
  } else {
    words.insert(words.end(), {"--output", (season.folder / "copy.smc").string()});
  }
  runMeasured(state, season, words);
}
BENCHMARK(BM_ImportIntoALargeImage)
    ->ArgNames({"MiB", "copy"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportIntoALargeImage)
    ->ArgNames({"MiB", "copy"})
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zor

BENCHMARK_MAIN();
