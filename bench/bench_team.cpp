// Team load and save: the pure decode and plan, and one team against an image on disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "editor/core/team_load.h"
#include "editor/core/team_save.h"
#include "tests/support/synthetic_rom.h"

namespace zor {
namespace {

constexpr std::size_t kImageSize = 2 * 1024 * 1024;

const Team& braves() { return kTeams[0]; }

std::array<std::uint8_t, kBlockSize> bravesBlock() {
  return testing::teamBlock(testing::makeSyntheticImage(), braves().base);
}

class QuietShower : public MessageShower {
 public:
  int messageBox(const std::string&, int, const std::string&) override { return kAnswerOk; }
};

// A 2 MiB image on disk for the duration of one benchmark.
class ImageOnDisk {
 public:
  ImageOnDisk()
      : path_((std::filesystem::temp_directory_path() /
               ("zor_bench_team_" + std::to_string(::getpid()) + ".smc"))
                  .string()) {
    auto image = testing::makeSyntheticImage();
    image.resize(kImageSize, 0xA5);
    testing::writeFile(path_, image);
  }
  ~ImageOnDisk() { std::filesystem::remove(path_); }
  ImageOnDisk(const ImageOnDisk&) = delete;
  ImageOnDisk& operator=(const ImageOnDisk&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_DecodeTeamBlock(benchmark::State& state) {
  const auto block = bravesBlock();
  for (auto _ : state) benchmark::DoNotOptimize(decodeTeamBlock(block));
}
BENCHMARK(BM_DecodeTeamBlock);

void BM_PlanTeamSave(benchmark::State& state) {
  const GridTexts texts = decodeTeamBlock(bravesBlock());
  for (auto _ : state) benchmark::DoNotOptimize(planTeamSave(texts, braves().base));
}
BENCHMARK(BM_PlanTeamSave);

void BM_DecodeAndPlan(benchmark::State& state) {
  const auto block = bravesBlock();
  for (auto _ : state) {
    benchmark::DoNotOptimize(planTeamSave(decodeTeamBlock(block), braves().base));
  }
}
BENCHMARK(BM_DecodeAndPlan);

// Everything a save does before it touches the disk: the grid's texts planned as bytes and
// applied to the block as read.
void BM_DecodePlanAndApply(benchmark::State& state) {
  const auto block = bravesBlock();
  const WriteFence fence{braves().base, braves().base + kBlockSize - 1};
  for (auto _ : state) {
    const SavePlan plan = planTeamSave(decodeTeamBlock(block), braves().base);
    std::vector<std::uint8_t> bytes(block.begin(), block.end());
    benchmark::DoNotOptimize(applyWrites(bytes, fence, plan.writes));
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_DecodePlanAndApply);

void BM_LoadTeamFromDisk(benchmark::State& state) {
  ImageOnDisk image;
  for (auto _ : state) benchmark::DoNotOptimize(loadTeamTexts(image.path(), braves().base));
}
BENCHMARK(BM_LoadTeamFromDisk)->Unit(benchmark::kMicrosecond);

// The save flushes to the disk before it reports success, so this measures the disk too. Each
// save changes one number, so that there is something to write.
void BM_SaveTeamToDisk(benchmark::State& state) {
  ImageOnDisk image;
  GridTexts texts = *loadTeamTexts(image.path(), braves().base);
  QuietShower shower;
  bool odd = false;
  for (auto _ : state) {
    cell(texts, 0, col::kNumber) = (odd = !odd) ? "98" : "99";
    benchmark::DoNotOptimize(saveTeam(texts, image.path(), braves().base, shower));
  }
}
BENCHMARK(BM_SaveTeamToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadAndSaveTeamOnDisk(benchmark::State& state) {
  ImageOnDisk image;
  QuietShower shower;
  for (auto _ : state) {
    const GridTexts texts = *loadTeamTexts(image.path(), braves().base);
    benchmark::DoNotOptimize(saveTeam(texts, image.path(), braves().base, shower));
  }
}
BENCHMARK(BM_LoadAndSaveTeamOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zor

BENCHMARK_MAIN();
