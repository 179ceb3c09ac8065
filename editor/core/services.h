#pragma once
// What the editor asks of the desktop: message boxes, file dialogs, the window's
// outer width and the on-top switch. The Qt window implements it; tests script it.

#include <optional>
#include <string>

#include "codecs/message_shower.h"

namespace zor {

class Services : public MessageShower {
 public:
  // A filter "Description (*.ext)|*.ext", a title and the file name offered at first
  // (none when empty); the chosen path, or nothing for Cancel.
  virtual std::optional<std::string> openFileDialog(const std::string& filter,
                                                    const std::string& title,
                                                    const std::string& fileName) = 0;
  // Asks before replacing an existing file.
  virtual std::optional<std::string> saveFileDialog(const std::string& filter,
                                                    const std::string& title,
                                                    const std::string& fileName) = 0;

  // The main window's outer width in twips (1440 to the inch, 15 to the pixel at 96 dpi).
  virtual void setOuterWidthTwips(int twips) = 0;

  // Puts the main window above all others, or back among them, without moving or sizing it.
  virtual void setStaysOnTop(bool onTop) = 0;

  // Ends the program at once: every window goes, no further handler runs.
  virtual void endProgram() = 0;
};

}  // namespace zor
