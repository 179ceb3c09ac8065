#include "editor/qt/typed_key.h"

#include <QKeyEvent>

namespace zor::qt {

QString typedText(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (modifiers & Qt::MetaModifier) return {};
  if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)) return {};
  // X11 gives Delete the text DEL, and Shift+Tab no text at all.
  if (key.key() == Qt::Key_Delete) return {};
  if (key.key() == Qt::Key_Backtab && key.text().isEmpty()) return QStringLiteral("\t");
  return key.text();
}

}  // namespace zor::qt
