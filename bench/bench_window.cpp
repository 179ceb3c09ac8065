// The main window under the offscreen platform: a team button click until every cell holds
// its text; and a team data file with one cell of 16 MiB imported and saved by a window of
// its own, with that program's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "editor/core/team_data_file.h"
#include "editor/qt/form1.h"
#include "editor/qt/grid_cell.h"
#include "tests/support/synthetic_rom.h"

namespace {

class SilentServices : public zor::Services {
 public:
  std::deque<std::string> answers;  // of the Open dialogs, in turn
  int messageBox(const std::string&, int, const std::string&) override { return zor::kAnswerOk; }
  std::optional<std::string> openFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    if (answers.empty()) return std::nullopt;
    std::string next = answers.front();
    answers.pop_front();
    return next;
  }
  std::optional<std::string> saveFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  void setOuterWidthTwips(int) override {}
  void setStaysOnTop(bool) override {}
  void endProgram() override {}
};

void ToolbarClickFillsTheGrid(benchmark::State& state) {
  QTemporaryDir dir;
  SilentServices services;
  const std::string rom = dir.filePath(QStringLiteral("bench.smc")).toStdString();
  zor::testing::writeFile(rom, zor::testing::makeSyntheticImage());
  services.answers.push_back(rom);
  zor::qt::Form1 window(&services);
  window.Form_Load();
  window.show();
  const QString keys[] = {QStringLiteral("Braves"), QStringLiteral("Orioles")};
  int i = 0;
  for (auto _ : state) {
    window.Toolbar1_ButtonClick(keys[i++ % 2]);
    benchmark::DoNotOptimize(window.cell(24, 14)->text());
  }
}
BENCHMARK(ToolbarClickFillsTheGrid)->Unit(benchmark::kMicrosecond);

constexpr std::string_view kImportAndSave = "--import-and-save";

// What the program does when started with kImportAndSave IMAGE FILE: the Braves, the file
// imported and shown, SAVE.
int importAndSave(const std::string& image, const std::string& file) {
  SilentServices services;
  services.answers = {image, file};
  zor::qt::Form1 window(&services);
  window.Form_Load();
  window.show();
  window.Toolbar1_ButtonClick(QStringLiteral("Braves"));
  window.mnuImport_Click();
  QApplication::processEvents();
  window.Command1_Click();
  return 0;
}

// Argument: the column of the long cell in row 2, a batter's; the name stops the save at its
// check, an average is listed as not saved.
void WindowImportsAndSavesASixteenMiBCell(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string image = dir.filePath(QStringLiteral("bench.smc")).toStdString();
  const std::string file = dir.filePath(QStringLiteral("long.txt")).toStdString();
  zor::testing::writeFile(image, zor::testing::makeSyntheticImage());
  zor::GridTexts texts{};
  zor::cell(texts, 1, static_cast<int>(state.range(0))) = std::string(16 << 20, '9');
  std::ofstream(file, std::ios::binary) << zor::exportTeamData(texts);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  long peakKiB = 0;
  for (auto _ : state) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl(self.c_str(), self.c_str(), kImportAndSave.data(), image.c_str(), file.c_str(), nullptr);
      ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the window's run failed");
      break;
    }
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
  }
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
}
BENCHMARK(WindowImportsAndSavesASixteenMiBCell)
    ->ArgName("column")
    ->Arg(zor::col::kName)
    ->Arg(zor::col::kAverage)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 4 && argv[1] == kImportAndSave) return importAndSave(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
