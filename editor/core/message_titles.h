#pragma once
// Titles of the editor's message boxes.

namespace zor {

// The team load's and the save's messages.
inline constexpr const char* kEditorTitle = "ZOR EDITOR";

}  // namespace zor
