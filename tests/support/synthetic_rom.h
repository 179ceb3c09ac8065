#pragma once
// A made-up ROM image for tests and for trying the editor without the game:
// the check byte in place and 28 teams of invented players.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/rom_layout.h"

namespace zor::testing {

// Large enough to hold every team block (the last ends at position 1289664).
inline constexpr std::size_t kSyntheticImageSize = 0x140000;

// Every byte outside the team blocks is filler (a pattern, so that stray writes show);
// inside, each team holds 15 batters and 10 pitchers with valid values.
std::vector<std::uint8_t> makeSyntheticImage();

// The 800 bytes of the team block at 1-based `base` of `image`.
std::array<std::uint8_t, kBlockSize> teamBlock(const std::vector<std::uint8_t>& image, std::int64_t base);

// A path of its own in the temporary folder for one test; the file is removed with the object.
class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Writes `bytes` to `path`, replacing it; false on failure.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readFile(const std::string& path);

}  // namespace zor::testing
