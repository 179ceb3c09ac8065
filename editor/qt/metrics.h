#pragma once
// Twips and the Windows system colours that the window's design is given in.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QWidget>

namespace zor::qt {

// 1440 twips to the inch, 15 to the pixel at 96 dpi; Qt scales pixels for high-dpi screens.
inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

// The window's two outer widths.
inline constexpr int kNarrowWidthTwips = 6705;  // the grid alone
inline constexpr int kWideWidthTwips = 9990;    // the grid and one picture panel

// Default values of the system colours, by their GetSysColor index.
namespace syscolor {
inline const QColor kAppWorkspace{171, 171, 171};   // 12
inline const QColor kHighlight{0, 120, 215};        // 13
inline const QColor kWindow{255, 255, 255};         // 5
inline const QColor kWindowFrame{0, 0, 0};          // 6
inline const QColor kCaptionText{0, 0, 0};          // 9
inline const QColor kInactiveBorder{244, 247, 252}; // 11
inline const QColor kInfoBk{255, 255, 225};         // 24
inline const QColor kButtonShadow{160, 160, 160};   // 16
}  // namespace syscolor

// Fills `w` with `background`, and writes in `text` when one is given.
inline void paint(QWidget* w, const QColor& background, const QColor* text = nullptr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::Base, background);
  if (text) {
    p.setColor(QPalette::WindowText, *text);
    p.setColor(QPalette::Text, *text);
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Gives `w` the application's colours as its own, every role set, so that its parent's colours
// do not reach it.
inline void usePlatformColours(QWidget* w) {
  QPalette own = QApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      if (role == QPalette::NoRole) continue;
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      own.setBrush(g, r, own.brush(g, r));
    }
  }
  w->setPalette(own);
}

// Arial bold, the font of the grid and its captions.
inline QFont arialBold(int points) {
  QFont f(QStringLiteral("Arial"), points);
  f.setBold(true);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

}  // namespace zor::qt
