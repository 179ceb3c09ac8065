#pragma once
// Temporary files that an interrupt must not leave behind: while one is registered here, SIGINT,
// SIGTERM or SIGHUP removes it before the program ends as the signal ends it.

#include <csignal>
#include <string>

namespace zor {

// Installs the handler for the three signals; a signal the program was started ignoring stays
// ignored. Without it, registered files are simply not looked at.
void removeTemporaryFilesOnInterrupt();

// Holds the three signals back in this thread while it lives, so that a file is registered
// as soon as it is made, before an interrupt can end the program.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t before_;
};

// A name too long or one past the few that can be held at once is not registered.
void registerTemporaryFile(const std::string& path);
// Once the file has been removed or renamed.
void forgetTemporaryFile(const std::string& path);

}  // namespace zor
