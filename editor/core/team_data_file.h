#pragma once
// The team data file: one team as 25 lines of 14 comma-terminated fields, the
// texts of the grid's rows in on-screen order. Export and import only move text
// between the grid and the file; they never touch the ROM image.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "codecs/message_shower.h"
#include "editor/core/grid_texts.h"
#include "editor/core/result.h"

namespace zor {

// Column (1-based, Text1..Text14) of each of a line's 14 fields, in field order.
// A pitcher line carries the ERA right after the hand, as the grid shows it.
inline constexpr std::array<int, kColumns> kBatterFieldColumns{1, 2,  3,  4,  5,  6,  7,
                                                               8, 9, 10, 11, 12, 13, 14};
inline constexpr std::array<int, kColumns> kPitcherFieldColumns{1, 2,  3,  4,  9,  5,  6,
                                                                7, 8, 10, 11, 12, 13, 14};

inline constexpr const std::array<int, kColumns>& fieldColumns(int row) {
  return isBatterRow(row) ? kBatterFieldColumns : kPitcherFieldColumns;
}

// The most that the fields of one import may hold together, each cell counted as it holds
// its text. The commas and line ends between them do not count, so that every grid that an
// import fills exports to a file that imports back. No team data file comes near it; a file
// past it is refused whole.
inline constexpr std::size_t kMaxTeamDataSize = 16 * 1024 * 1024;
// The import reads at most this much beyond the lines it uses.
inline constexpr std::size_t kReadChunk = 4096;

// A team data file open for reading; closed when the object goes.
class DataFileReader {
 public:
  virtual ~DataFileReader() = default;
  // Up to `length` bytes, going on from the last read; 0 once the file has ended.
  virtual Result<std::size_t> read(char* into, std::size_t length) = 0;
};

// New contents for a file, written into a file of their own beside it and put in its
// place by `commit`. Dropped before `commit`, it takes its file away again, and the old
// file stays as it was.
class DataFileReplacement {
 public:
  virtual ~DataFileReplacement() = default;
  virtual Failure write(std::string_view bytes) = 0;  // all of them, or fails
  virtual Failure flush() = 0;                        // every written byte on the disk
  virtual Failure commit() = 0;                       // renames the new file over the old
  // The new file's name, for a writer that fills it through a file of its own.
  virtual const std::string& newFile() const = 0;
};

// The file system as the team data file uses it; tests wrap it to make a step fail.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  // An existing regular file, opened without blocking; a device, pipe or folder is refused.
  virtual Result<std::unique_ptr<DataFileReader>> openForReading(const std::string& path) = 0;
  // Refuses a `path` that exists and is not a regular file, or that the user may not
  // write, as a shell's ">" would; otherwise starts its replacement in the same folder. Through links, the file the last one points to is
  // replaced or made, and the links stay.
  virtual Result<std::unique_ptr<DataFileReplacement>> startReplacing(const std::string& path) = 0;
};

// The files on disk.
DataFiles& diskDataFiles();

// Fails as the disk's startReplacing(`path`) would, and where it could not make its new file,
// without making anything.
Failure checkReplaceable(const std::string& path);

// Reads from a descriptor that stays open and the caller's, such as standard input.
std::unique_ptr<DataFileReader> descriptorReader(int fd);

// The file's contents: 25 lines, each field followed by ",", each line by CR LF.
// Texts are written byte for byte as the cells hold them.
std::string exportTeamData(const GridTexts& texts);

// Reads lines into an empty grid. A "," ends a field; fields after the 14th are
// dropped. Text after a line's last comma is not lost at the line end but begins the
// next row's first field (after line 25 it is dropped). A line ends at CR LF, a CR
// alone or a LF alone; a last line without a line end still counts. Rows without a
// line stay empty; nothing after the 25th line is read. Each cell's bytes are read as
// UTF-8 as the window reads them (wellFormedUtf8), so both faces hold the same texts. A
// read error, or fields that hold more than kMaxTeamDataSize together (a dropped field
// with its comma), fail the whole import.
Result<GridTexts> importTeamData(DataFileReader& file);
Result<GridTexts> importTeamData(std::string_view content);

// Replaces the file's contents as a whole: on failure the reason is returned and a file
// that stood at `path` is left as it was.
Failure writeTeamDataFile(const std::string& path, const GridTexts& texts,
                          DataFiles& files = diskDataFiles());

// The export as the user sees it: writes the file, then confirms, or says why not.
// True when the file was written.
[[nodiscard]] bool exportTeam(const std::string& path, const GridTexts& texts, MessageShower& shower,
                              DataFiles& files = diskDataFiles());

// Reads and imports the file. On failure the caller keeps its grid as it is.
Result<GridTexts> readTeamDataFile(const std::string& path, DataFiles& files = diskDataFiles());

}  // namespace zor
