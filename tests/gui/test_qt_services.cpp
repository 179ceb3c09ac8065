// The Qt side of the services: filters, the window's width and the on-top switch.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "editor/qt/metrics.h"
#include "editor/qt/qt_services.h"

namespace zor::testing {
namespace {

TEST(QtServices, FiltersBecomeQtFilters) {
  EXPECT_EQ(qt::qtFilter("SNES File (*.smc)|*.smc"), QStringLiteral("SNES File (*.smc)"));
  EXPECT_EQ(qt::qtFilter("ZOR Team Data File (*.txt)|*.txt"), QStringLiteral("ZOR Team Data File (*.txt)"));
  EXPECT_EQ(qt::qtFilter("Text|*.txt|All|*.*"), QStringLiteral("Text (*.txt);;All (*.*)"));
}

TEST(QtServices, WidthIsTheOuterWidthInTwips) {
  QMainWindow window;
  window.resize(441, 650);
  window.show();
  qt::QtServices services(&window);
  services.setOuterWidthTwips(qt::kWideWidthTwips);
  EXPECT_EQ(window.frameGeometry().width(), qt::px(qt::kWideWidthTwips));
  EXPECT_EQ(window.height(), 650) << "the height never changes";
  services.setOuterWidthTwips(qt::kNarrowWidthTwips);
  EXPECT_EQ(window.frameGeometry().width(), 447);
}

TEST(QtServices, OnTopSwitchKeepsPlaceAndSize) {
  QMainWindow window;
  window.setGeometry(100, 120, 441, 650);
  window.show();
  qt::QtServices services(&window);
  const QRect before = window.geometry();
  services.setStaysOnTop(true);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), before);
  services.setStaysOnTop(false);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window.geometry(), before);
}

}  // namespace
}  // namespace zor::testing
