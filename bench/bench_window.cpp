// The main window under the offscreen platform: a team button click until every cell holds
// its text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "editor/qt/form1.h"
#include "editor/qt/grid_cell.h"
#include "tests/support/synthetic_rom.h"

namespace {

class SilentServices : public zor::Services {
 public:
  std::string rom;
  int messageBox(const std::string&, int, const std::string&) override { return zor::kAnswerOk; }
  std::optional<std::string> openFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return rom;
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
  services.rom = dir.filePath(QStringLiteral("bench.smc")).toStdString();
  zor::testing::writeFile(services.rom, zor::testing::makeSyntheticImage());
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
