#pragma once
// A main window over scripted services, and a folder of made-up images to open.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/qt/form1.h"
#include "tests/gui/support/fake_services.h"

namespace zor::testing {

class EditorFixture : public ::testing::Test {
 protected:
  // A file in the test's folder holding `bytes`.
  std::string writeImage(const std::string& name, const std::vector<std::uint8_t>& bytes);
  // A made-up image that the check accepts.
  std::string validImage(const std::string& name = "game.smc");
  // A main window whose start-up dialog chose `path`; nothing for Cancel.
  qt::Form1& startWith(std::optional<std::string> path);
  // Start-up with a valid image, then a click on the team button `key`.
  qt::Form1& startWithTeam(const QString& key = QStringLiteral("Braves"));

  QTemporaryDir dir;
  FakeServices services;
  std::unique_ptr<qt::Form1> window;
};

}  // namespace zor::testing
