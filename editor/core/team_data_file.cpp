#include "editor/core/team_data_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace zor {
namespace {

// Hands out the lines of `content` without their line ends.
class LineReader {
 public:
  explicit LineReader(std::string_view content) : rest_(content) {}

  std::optional<std::string_view> next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      const std::string_view line = rest_;
      rest_ = {};
      return line;
    }
    const std::string_view line = rest_.substr(0, end);
    const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crLf ? 2 : 1));
    return line;
  }

 private:
  std::string_view rest_;
};

std::string withReason(std::string what, int error) {
  if (error != 0) {
    what += ": ";
    what += std::strerror(error);
  }
  return what;
}

}  // namespace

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

GridTexts importTeamData(std::string_view content) {
  GridTexts texts{};
  LineReader lines(content);
  std::string pending;  // deliberately kept across line ends
  for (int row = 0; row < kRows; ++row) {
    const std::optional<std::string_view> line = lines.next();
    if (!line) break;
    const auto& order = fieldColumns(row);
    int field = 0;
    for (char c : *line) {
      if (c != ',') {
        pending += c;
        continue;
      }
      if (field < kColumns) cell(texts, row, order[field]) = pending;
      ++field;
      pending.clear();
    }
  }
  return texts;
}

Failure writeTeamDataFile(const std::string& path, const GridTexts& texts) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return withReason("Cannot open " + path + " for writing", errno);
  const std::string content = exportTeamData(texts);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.flush();
  const bool written = static_cast<bool>(out);
  const int error = errno;
  out.close();
  if (!written || out.fail()) return withReason("Cannot write " + path, error);
  return std::nullopt;
}

Result<GridTexts> readTeamDataFile(const std::string& path) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<GridTexts>::failure(withReason("Cannot open " + path, errno));
  std::string content;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  // Reading a directory, for one, opens fine and only fails here.
  if (in.bad()) return Result<GridTexts>::failure(withReason("Cannot read " + path, errno));
  return importTeamData(content);
}

}  // namespace zor
