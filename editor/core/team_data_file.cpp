#include "editor/core/team_data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "editor/core/message_titles.h"
#include "editor/core/regular_file.h"
#include "editor/core/rom_image.h"
#include "editor/core/temporary_files.h"
#include "editor/core/utf8_text.h"

namespace zor {
namespace {

class DiskReader final : public DataFileReader {
 public:
  explicit DiskReader(int fd, bool owned = true) : fd_(fd), owned_(owned) {}
  ~DiskReader() override {
    if (owned_) ::close(fd_);
  }
  DiskReader(const DiskReader&) = delete;
  DiskReader& operator=(const DiskReader&) = delete;

  Result<std::size_t> read(char* into, std::size_t length) override {
    for (;;) {
      const ssize_t got = ::read(fd_, into, length);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return Result<std::size_t>::failure(errnoText());
    }
  }

 private:
  int fd_;
  bool owned_;
};

class DiskReplacement final : public DataFileReplacement {
 public:
  DiskReplacement(int fd, std::string newFile, std::string target)
      : fd_(fd), newFile_(std::move(newFile)), target_(std::move(target)) {}
  ~DiskReplacement() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(newFile_.c_str());
    forgetTemporaryFile(newFile_);
  }
  DiskReplacement(const DiskReplacement&) = delete;
  DiskReplacement& operator=(const DiskReplacement&) = delete;

  Failure write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return errnoText();
      if (put == 0) return std::string("nothing was written");
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return std::nullopt;
  }

  Failure flush() override {
    if (::fsync(fd_) != 0) return errnoText();
    return std::nullopt;
  }

  Failure commit() override {
    if (::fchmod(fd_, mode_) != 0) return errnoText();
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return errnoText();
    if (::rename(newFile_.c_str(), target_.c_str()) != 0) return errnoText();
    committed_ = true;
    forgetTemporaryFile(newFile_);
    return std::nullopt;
  }

  const std::string& newFile() const override { return newFile_; }

  // `mode` is what the file gets as it takes the target's place; until then its owner may also
  // read and write it, as a copy that is saved into by name must be.
  Failure keepMode(mode_t mode) {
    mode_ = mode & 07777;
    if (::fchmod(fd_, mode_ | S_IRUSR | S_IWUSR) != 0) return errnoText();
    return std::nullopt;
  }

 private:
  int fd_;
  std::string newFile_;
  std::string target_;
  mode_t mode_ = 0600;
  bool committed_ = false;
};

// The name a write through a path lands on, and what stands there now.
struct WriteTarget {
  std::string path;
  std::optional<struct stat> existing;  // nothing: no file has the name yet
};

// Follows the links at the last name as a shell's ">" would: the last of them may point
// to nothing yet, and a relative target is taken from the link's own folder. Looked at,
// never opened: opening a pipe or a device could wait or act.
Result<WriteTarget> writeTarget(const std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows before ELOOP
  std::filesystem::path name = path;
  for (int links = 0;; ++links) {
    struct stat named {};
    if (::lstat(name.c_str(), &named) != 0) {
      // A missing folder on the way fails later, when the new file is made in it.
      if (errno == ENOENT) return WriteTarget{name.string(), std::nullopt};
      return Result<WriteTarget>::failure(errnoText());
    }
    if (!S_ISLNK(named.st_mode)) return WriteTarget{name.string(), named};
    if (links == kMostLinks) return Result<WriteTarget>::failure(std::strerror(ELOOP));
    std::error_code failed;
    const std::filesystem::path pointsTo = std::filesystem::read_symlink(name, failed);
    if (failed) return Result<WriteTarget>::failure(failed.message());
    name = name.parent_path() / pointsTo;  // an absolute target replaces the whole name
  }
}

// Where the new file of a replacement goes.
struct ReplacementPlace {
  WriteTarget target;
  std::filesystem::path folder;
};

// Refuses what a replacement of `path` would refuse before it makes its new file.
Result<ReplacementPlace> replacementPlace(const std::string& path) {
  using R = Result<ReplacementPlace>;
  if (path.empty()) return R::failure("no file was chosen");
  // Through links the file they lead to is replaced or made, and the links stay.
  Result<WriteTarget> target = writeTarget(path);
  if (!target) return R::failure(target.error());
  const std::optional<struct stat>& old = target->existing;
  if (old && !S_ISREG(old->st_mode)) return R::failure("it is not a regular file");
  // The new file would take the old one's place even where the user may not write to it.
  if (old && ::faccessat(AT_FDCWD, target->path.c_str(), W_OK, AT_EACCESS) != 0) {
    return R::failure(errnoText());
  }
  std::filesystem::path folder = std::filesystem::path(target->path).parent_path();
  if (folder.empty()) folder = ".";
  return ReplacementPlace{std::move(*target), std::move(folder)};
}

class DiskDataFiles final : public DataFiles {
 public:
  Result<std::unique_ptr<DataFileReader>> openForReading(const std::string& path) override {
    using R = Result<std::unique_ptr<DataFileReader>>;
    const Result<int> fd = openRegularFile(path, O_RDONLY);
    if (!fd) return R::failure(fd.error());
    return R(std::make_unique<DiskReader>(*fd));
  }

  Result<std::unique_ptr<DataFileReplacement>> startReplacing(const std::string& path) override {
    using R = Result<std::unique_ptr<DataFileReplacement>>;
    const Result<ReplacementPlace> place = replacementPlace(path);
    if (!place) return R::failure(place.error());
    const std::optional<struct stat>& old = place->target.existing;
    for (int attempt = 0;; ++attempt) {
      const std::string newFile = (place->folder / (".zor-team-data-" + std::to_string(::getpid()) +
                                                    "-" + std::to_string(attempt) + ".tmp"))
                                      .string();
      const InterruptsHeld held;
      const int fd = ::open(newFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0) {
        if (errno == EEXIST && attempt < 100) continue;
        return R::failure(errnoText());
      }
      registerTemporaryFile(newFile);
      auto replacement = std::make_unique<DiskReplacement>(fd, newFile, place->target.path);
      // The old file's mode, or the one the umask gave the new file.
      struct stat made {};
      if (::fstat(fd, &made) != 0) return R::failure(errnoText());
      if (auto failed = replacement->keepMode(old ? old->st_mode : made.st_mode)) return R::failure(*failed);
      return R(std::move(replacement));
    }
  }
};

class ContentReader final : public DataFileReader {
 public:
  explicit ContentReader(std::string_view content) : rest_(content) {}
  Result<std::size_t> read(char* into, std::size_t length) override {
    const std::size_t n = std::min(length, rest_.size());
    std::copy_n(rest_.data(), n, into);
    rest_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view rest_;
};

// The least that a field will hold, from the part of it read so far: a field's text only
// grows as it is read, but for a byte order mark at its start.
std::size_t leastHeld(std::string_view part) {
  const std::size_t start = std::min(part.size(), kByteOrderMark.size());
  return part.substr(0, start) == kByteOrderMark.substr(0, start) ? part.size() - start : part.size();
}

std::string exportFailureMessage(const std::string& path, const std::string& reason) {
  return "Your team data could not be saved to \"" + path + "\": " + reason + ".";
}

}  // namespace

Failure checkReplaceable(const std::string& path) {
  const Result<ReplacementPlace> place = replacementPlace(path);
  if (!place) return place.error();
  // What making the new file in the folder would meet.
  if (::faccessat(AT_FDCWD, place->folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errnoText();
  return std::nullopt;
}

DataFiles& diskDataFiles() {
  static DiskDataFiles files;
  return files;
}

std::unique_ptr<DataFileReader> descriptorReader(int fd) {
  return std::make_unique<DiskReader>(fd, false);
}

std::string exportTeamData(const GridTexts& texts) {
  std::string out;
  for (int row = 0; row < kRows; ++row) {
    for (int column : fieldColumns(row)) {
      out += cell(texts, row, column);
      out += ',';
    }
    out += "\r\n";
  }
  return out;
}

Result<GridTexts> importTeamData(DataFileReader& file) {
  using R = Result<GridTexts>;
  const auto pastTheBound = [] {
    return R::failure("its lines hold more than " + std::to_string(kMaxTeamDataSize) +
                      " bytes together, more than any team data");
  };
  GridTexts texts{};
  std::array<char, kReadChunk> buffer{};
  std::string pending;    // deliberately kept across line ends
  std::size_t held = 0;   // by the fields ended so far, as the bound counts it
  int row = 0, field = 0;
  bool afterCarriageReturn = false;  // whose LF, if it comes next, ends no line of its own
  while (row < kRows) {
    const Result<std::size_t> got = file.read(buffer.data(), buffer.size());
    if (!got) return R::failure(got.error());
    if (*got == 0) break;
    std::string_view chunk(buffer.data(), *got);
    while (!chunk.empty() && row < kRows) {
      if (std::exchange(afterCarriageReturn, false) && chunk.front() == '\n') chunk.remove_prefix(1);
      const std::size_t stop = chunk.find_first_of(",\r\n");
      pending.append(chunk.substr(0, stop));
      if (held + leastHeld(pending) > kMaxTeamDataSize) return pastTheBound();
      if (stop == std::string_view::npos) break;
      const char separator = chunk[stop];
      chunk.remove_prefix(stop + 1);
      if (separator != ',') {
        afterCarriageReturn = separator == '\r';
        ++row;
        field = 0;
        continue;
      }
      // A cell counts as it holds the text; a field after the 14th, and its comma, as read.
      const bool kept = field < kColumns;
      held += kept ? wellFormedUtf8Size(pending) : pending.size() + 1;
      if (held > kMaxTeamDataSize) return pastTheBound();
      if (kept) cell(texts, row, fieldColumns(row)[field]) = wellFormedUtf8(std::move(pending));
      ++field;
      pending.clear();
    }
  }
  return texts;
}

Result<GridTexts> importTeamData(std::string_view content) {
  ContentReader reader(content);
  return importTeamData(reader);
}

Failure writeTeamDataFile(const std::string& path, const GridTexts& texts, DataFiles& files) {
  // Whatever its name, a game image is never replaced by 25 lines of text.
  if (checkImage(path).outcome == CheckOutcome::Accepted) {
    return std::string("it is a game image, not a team data file");
  }
  auto replacement = files.startReplacing(path);
  if (!replacement) return replacement.error();
  if (auto failed = (*replacement)->write(exportTeamData(texts))) return failed;
  if (auto failed = (*replacement)->flush()) return failed;
  return (*replacement)->commit();
}

bool exportTeam(const std::string& path, const GridTexts& texts, MessageShower& shower,
                DataFiles& files) {
  if (const Failure failed = writeTeamDataFile(path, texts, files)) {
    shower.messageBox(exportFailureMessage(path, *failed), kOkOnly, kEditorTitle);
    return false;
  }
  shower.messageBox("Your team data has been saved to " + path, kOkOnly, kEditorTitle);
  return true;
}

Result<GridTexts> readTeamDataFile(const std::string& path, DataFiles& files) {
  auto file = files.openForReading(path);
  if (!file) return Result<GridTexts>::failure(file.error());
  return importTeamData(**file);
}

}  // namespace zor
