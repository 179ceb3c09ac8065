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
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Result<int>::failure(errnoText());
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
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
