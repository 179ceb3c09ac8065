#pragma once
// Which key presses type a character. The splash window and the grid cells go by the same rule.

#include <QString>

class QKeyEvent;

namespace zor::qt {

// The character that `key` types, or an empty text for a key that types none: a key without
// text, Delete, and Alt or logo-key combinations, which are shortcuts whether or not a menu
// takes them. Ctrl+Alt types, for it stands for AltGr on some keyboards; Shift+Tab types a Tab,
// as Tab does. Control characters count: Enter, Escape, Backspace, Tab and Ctrl+letter.
QString typedText(const QKeyEvent& key);

}  // namespace zor::qt
