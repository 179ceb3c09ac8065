/*
 * Builds a test image in memory: every byte gets a position-derived filler, the check byte is set,
 * then each team block gets its player records from putPlayer. Each field is a modular function of
 * team and row, so values vary between teams and rows yet stay in range, and the same image comes
 * out every time. Scratch paths and whole-file read and write serve tests that need real files.
 */
#include "tests/support/synthetic_rom.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/core/rom_layout.h"

namespace zor::testing {
namespace {

// Picked by (team * 7 + row) % 12, so neighbouring rows and teams get different names; none
// exceeds eight letters, so none is cut.
constexpr std::array<const char*, 12> kSurnames{"SMITH", "JONES", "GARCIA", "MILLER", "DAVIS",
                                                "LOPEZ", "WILSON", "TAYLOR", "MOORE", "WHITE",
                                                "HARRIS", "CLARK"};

// Letters count up from 0x0B, so 'A' gives 0x0B and 'C' gives 0x0D; only blanks and capitals map
// sensibly.
std::uint8_t letterCode(char c) { return c == ' ' ? 0x00 : static_cast<std::uint8_t>(0x0B + (c - 'A')); }

void putPlayer(std::vector<std::uint8_t>& image, std::int64_t base, int team, int row) {
  // `base` is 1-based, hence the -1.
  std::uint8_t* r = image.data() + (base - 1) + row * kRecordSize;
  // Name: initial, then a surname of up to eight letters, blanks after it.
  r[0] = letterCode(static_cast<char>('A' + (team + row) % 26));
  const std::string surname = kSurnames[(team * 7 + row) % kSurnames.size()];
  for (int k = 0; k < 8; ++k) r[1 + k] = k < static_cast<int>(surname.size()) ? letterCode(surname[k]) : 0x00;
  r[rec::kPosition] = static_cast<std::uint8_t>(2 * ((team + row) % 12));
  r[rec::kNumber] = static_cast<std::uint8_t>((team * 5 + row * 3) % 100);
  // Each nibble holds one decimal digit from 0 to 9.
  r[rec::kRatings1] = static_cast<std::uint8_t>(((row % 10) << 4) | ((team + row) % 10));
  const int stanceHigh = (team + row) % 6, stanceLow = row % 8;
  // stanceHigh runs 0..5 and stanceLow 0..7; the body bytes shift both within the same ranges.
  r[rec::kFace] = static_cast<std::uint8_t>(stanceHigh << 4 | stanceLow);
  r[rec::kBody] = static_cast<std::uint8_t>(((stanceHigh + 1) % 6) << 4 | ((stanceLow + 3) % 8));
  r[rec::kLegs] = static_cast<std::uint8_t>(row % 2 == 0 ? row % 5 : 0x10 + row % 5);
  if (isBatterRow(row)) {
    r[rec::kRatings2] = static_cast<std::uint8_t>(((team % 10) << 4) | (row % 10));
    r[rec::kBatterHand] = std::array<std::uint8_t, 3>{0x00, 0x11, 0x20}[row % 3];
    // Team 1, row 2 gives 180 + 37 = 217, so low byte 0xD9 and high byte 0x30.
    const int average = 180 + (team * 11 + row * 13) % 200;  // .180 .. .379
    r[rec::kAverageLow] = static_cast<std::uint8_t>(average & 0xFF);
    r[rec::kAverageHigh] = static_cast<std::uint8_t>(0x30 + (average >> 8));
    r[rec::kHomeRuns] = static_cast<std::uint8_t>((team + row * 2) % 45);
    r[rec::kRunsBattedIn] = static_cast<std::uint8_t>((team * 3 + row * 9) % 130);
  } else {
    // Team 1, row 1 gives 20, stored as 0x20.
    const int fa = (team * 13 + row * 7) % 100;  // Fa - 1, stored as two decimal digits
    r[rec::kRatings2] = static_cast<std::uint8_t>((fa / 10) << 4 | (fa % 10));
    const bool left = row % 3 == 0;
    r[rec::kPitcherSFlag] = row % 2;
    r[rec::kPitcherHand] = static_cast<std::uint8_t>((left ? 0x10 : 0x00) | stanceHigh);
    r[rec::kThrowStyle] = static_cast<std::uint8_t>(((row % 3) << 4) | (row % 2));
    r[rec::kWins] = static_cast<std::uint8_t>((team + row) % 22);
    r[rec::kLosses] = static_cast<std::uint8_t>((team * 2 + row) % 18);
    // Team 0, row 0 gives 150, stored as 0x96 and 0x20; the top value 499 gives 0xF3 and 0x21.
    const int era = 150 + (team * 17 + row * 23) % 350;  // 1.50 .. 4.99
    r[rec::kEraLow] = static_cast<std::uint8_t>(era & 0xFF);
    r[rec::kEraHigh] = static_cast<std::uint8_t>(0x20 + (era >> 8));
    // Only row 24 carries saves, 30 plus the team index.
    r[rec::kSaves] = static_cast<std::uint8_t>(row == 24 ? 30 + team : 0);
  }
}

}  // namespace

std::vector<std::uint8_t> makeSyntheticImage() {
  std::vector<std::uint8_t> image(kSyntheticImageSize);
  // i * 31 is cut to a byte; at i = 1 this gives 0xA5 ^ 0x1F = 0xBA.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 31));
  // kCheckPosition is 1-based.
  image[kCheckPosition - 1] = kCheckByte;
  for (int t = 0; t < static_cast<int>(kTeams.size()); ++t) {
    for (int row = 0; row < kRows; ++row) putPlayer(image, kTeams[t].base, t, row);
  }
  return image;
}

std::array<std::uint8_t, kBlockSize> teamBlock(const std::vector<std::uint8_t>& image, std::int64_t base) {
  std::array<std::uint8_t, kBlockSize> block;
  // No bounds check: base - 1 + kBlockSize must lie inside `image`.
  std::copy_n(image.begin() + (base - 1), kBlockSize, block.begin());
  return block;
}

ScratchFile::ScratchFile() {
  // Shared by every ScratchFile in the process; together with the process id it keeps paths apart
  // across tests and across test processes.
  static std::atomic<int> counter{0};
  path_ = (std::filesystem::temp_directory_path() /
           ("zor_scratch_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
              .string();
}

ScratchFile::~ScratchFile() {
  // The error_code form keeps the destructor from throwing when the file was never made.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream keeps its failure state, so a failed open or write also gives false here.
  return static_cast<bool>(out.flush());
}

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zor::testing
