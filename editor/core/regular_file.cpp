#include "editor/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zor {

std::string errnoText() { return std::strerror(errno); }

Result<int> openRegularFile(const std::string& path, int flags) {
  if (path.empty()) return Result<int>::failure("no file was chosen");
  // Looked at before it is opened: opening a device can already act on it.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return Result<int>::failure(errnoText());
  if (!S_ISREG(named.st_mode)) return Result<int>::failure("it is not a regular file");
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Result<int>::failure(errnoText());
  // The name may have been given to another file in between.
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    ::close(fd);
    return Result<int>::failure("it is not a regular file");
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
    const std::string reason = errnoText();
    ::close(fd);
    return Result<int>::failure(reason);
  }
  return fd;
}

}  // namespace zor
