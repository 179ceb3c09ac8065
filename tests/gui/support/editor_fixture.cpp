/*
 * Writes made-up images into the fixture's temporary folder and starts the main window, with the
 * start-up dialog's answer queued in the fake services beforehand.
 */
#include "tests/gui/support/editor_fixture.h"

#include "tests/support/synthetic_rom.h"

namespace zor::testing {

std::string EditorFixture::writeImage(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
  EXPECT_TRUE(writeFile(path, bytes));
  return path;
}

std::string EditorFixture::validImage(const std::string& name) { return writeImage(name, makeSyntheticImage()); }

qt::Form1& EditorFixture::startWith(std::optional<std::string> path) {
  // Queued before the window is made and loaded, so the answer is waiting for the start-up dialog.
  services.dialogAnswers.push_back(std::move(path));
  window = std::make_unique<qt::Form1>(&services);
  window->Form_Load();
  return *window;
}

qt::Form1& EditorFixture::startWithTeam(const QString& key) {
  qt::Form1& w = startWith(validImage());
  w.Toolbar1_ButtonClick(key);
  return w;
}

}  // namespace zor::testing
