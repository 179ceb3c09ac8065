#include "editor/core/temporary_files.h"

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace zor {
namespace {

constexpr std::array kInterrupts{SIGINT, SIGTERM, SIGHUP};

// An export writes one file at a time; a few slots leave room to spare. The handler reads
// them without a lock, so a slot's name is whole before it is marked in use.
struct Slot {
  std::array<char, PATH_MAX> name{};
  std::atomic<bool> used{false};
};
std::array<Slot, 8> slots;
std::mutex registering;

// Only async-signal-safe calls: unlink, sigaction, raise, sigprocmask.
void onInterrupt(int signal) {
  for (Slot& slot : slots) {
    if (slot.used.load()) ::unlink(slot.name.data());
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
  sigset_t pending;
  sigemptyset(&pending);
  sigaddset(&pending, signal);
  ::sigprocmask(SIG_UNBLOCK, &pending, nullptr);
}

sigset_t interrupts() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kInterrupts) sigaddset(&set, signal);
  return set;
}

}  // namespace

void removeTemporaryFilesOnInterrupt() {
  for (int signal : kInterrupts) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = onInterrupt;
    handler.sa_mask = interrupts();  // one handler at a time removes the files
    ::sigaction(signal, &handler, nullptr);
  }
}

InterruptsHeld::InterruptsHeld() {
  const sigset_t held = interrupts();
  ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

InterruptsHeld::~InterruptsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void registerTemporaryFile(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  const std::lock_guard<std::mutex> hold(registering);
  for (Slot& slot : slots) {
    if (slot.used.load()) continue;
    std::memcpy(slot.name.data(), path.c_str(), path.size() + 1);
    slot.used.store(true);
    return;
  }
}

void forgetTemporaryFile(const std::string& path) {
  const std::lock_guard<std::mutex> hold(registering);
  for (Slot& slot : slots) {
    if (slot.used.load() && path == slot.name.data()) {
      slot.used.store(false);
      return;
    }
  }
}

}  // namespace zor
