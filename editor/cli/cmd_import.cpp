#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "editor/cli/arguments.h"
#include "editor/cli/commands.h"
#include "editor/cli/memory_image.h"
#include "editor/cli/save_lines.h"
#include "editor/cli/team_operands.h"
#include "editor/core/regular_file.h"
#include "editor/core/team_data_file.h"
#include "editor/core/team_save.h"

namespace zor::cli {
namespace {

struct TeamFile {
  const Team* team;
  std::string path;  // "-" for standard input
  GridTexts texts;
};

// Reads a team data file, "-" standing for standard input; says why not when it cannot.
std::optional<GridTexts> readTeamFile(Console& console, const std::string& path) {
  const bool standardInput = path == "-";
  // A game image named in a data file's place would be read as 25 lines of garbage and saved.
  if (!standardInput && checkImage(path).outcome == CheckOutcome::Accepted) {
    fileFailure(console, path, "it is a game image, not a team data file");
    return std::nullopt;
  }
  Result<GridTexts> read =
      standardInput ? importTeamData(*descriptorReader(console.in)) : readTeamDataFile(path);
  if (read) return std::move(*read);
  fileFailure(console, standardInput ? "standard input" : path, read.error());
  return std::nullopt;
}

// The team files of a folder in toolbar order. Any other name in it stops everything: a
// misspelt file would otherwise leave its team silently as it was.
std::optional<std::vector<TeamFile>> readTeamFolder(Console& console, const std::string& folder) {
  std::error_code failed;
  std::vector<const Team*> present;
  for (std::filesystem::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    const std::string name = it->path().filename().string();
    const Team* team = nullptr;
    for (const Team& candidate : kTeams) {
      if (teamFileName(candidate) == name) team = &candidate;
    }
    if (!team) {
      fileFailure(console, it->path().string(),
                  "no team's data file: the names are the keys of 'zor-roster teams' and .txt, "
                  "such as Braves.txt or Red Sox.txt");
      return std::nullopt;
    }
    present.push_back(team);
  }
  if (failed) {
    fileFailure(console, folder, failed.message());
    return std::nullopt;
  }
  std::vector<TeamFile> files;
  files.reserve(present.size());
  for (const Team& team : kTeams) {
    if (std::find(present.begin(), present.end(), &team) == present.end()) continue;
    std::string path = (std::filesystem::path(folder) / teamFileName(team)).string();
    auto texts = readTeamFile(console, path);
    if (!texts) return std::nullopt;
    files.push_back({&team, std::move(path), std::move(*texts)});
  }
  if (files.empty()) {
    fileFailure(console, folder, "it holds no team data file (such as Braves.txt)");
    return std::nullopt;
  }
  return files;
}

std::string joinKeys(const std::vector<const Team*>& teams) {
  std::string keys;
  for (const Team* team : teams) keys += (keys.empty() ? "" : ", ") + std::string(team->key);
  return keys;
}

// Puts the image with every save applied at `copy`, whole or not at all.
Failure writeCopy(const std::string& copy, const MemoryImage& image) {
  auto replacement = diskDataFiles().startReplacing(copy);
  if (!replacement) return replacement.error();
  const auto& bytes = image.bytes();
  if (auto failed = (*replacement)->write({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
    return failed;
  }
  if (auto failed = (*replacement)->flush()) return failed;
  return (*replacement)->commit();
}

}  // namespace

int cmdImport(Words words, Console& console) {
  Arguments args;
  if (auto done = parseCommand("import", words, {.all = true, .dryRun = true, .output = true},
                               console, args)) {
    return *done;
  }
  const std::size_t wanted = args.all ? 2 : 3;
  if (args.operands.size() != wanted) {
    return usageFailure(console, "import",
                        args.operands.size() < wanted ? "too few arguments" : "too many arguments");
  }
  const std::string& image = args.operands[0];
  const Team* team = args.all ? nullptr : teamOrComplain(console, args.operands[1]);
  if (!args.all && !team) return kExitTrouble;
  if (!acceptedOrComplain(console, image)) return kExitTrouble;
  std::error_code unknown;
  if (args.output && std::filesystem::equivalent(image, *args.output, unknown)) {
    return fileFailure(console, *args.output, "it is the image itself; --output needs another file");
  }

  std::vector<TeamFile> files;
  if (args.all) {
    auto read = readTeamFolder(console, args.operands[1]);
    if (!read) return kExitTrouble;
    files = std::move(*read);
  } else {
    auto texts = readTeamFile(console, args.operands[2]);
    if (!texts) return kExitTrouble;
    files.push_back({team, args.operands[2], std::move(*texts)});
  }
  // The copy must not take the place of a file the user edited and is importing.
  for (const TeamFile& file : files) {
    if (args.output && file.path != "-" && std::filesystem::equivalent(file.path, *args.output, unknown)) {
      return fileFailure(console, *args.output, "it is a team data file being imported; --output needs another file");
    }
  }

  // A dry run and a copy save into the image's bytes in memory; only an import in place
  // opens the image for writing.
  std::optional<MemoryImage> memory;
  ImageOpener opener = openImageFile;
  if (args.dryRun || args.output) {
    Result<MemoryImage> read = MemoryImage::read(image);
    if (!read) return fileFailure(console, image, read.error());
    memory.emplace(std::move(*read));
    // What the save in place would meet when it opens the image for writing.
    if (!args.output && ::faccessat(AT_FDCWD, image.c_str(), W_OK, AT_EACCESS) != 0) {
      memory->refuseWriting(errnoText());
    }
    opener = memory->opener();
  }
  const SaveLines::Success success = args.dryRun  ? SaveLines::Success::DryRun
                                     : args.output ? SaveLines::Success::Hold
                                                   : SaveLines::Success::Print;

  int status = kExitOk;
  std::vector<const Team*> saved;
  std::vector<std::string> held;
  for (const TeamFile& file : files) {
    SaveLines lines(console, std::string(file.team->key), success);
    const SaveOutcome outcome = saveTeam(file.texts, image, file.team->base, lines, opener);
    held.insert(held.end(), lines.held().begin(), lines.held().end());
    if (outcome == SaveOutcome::WriteFailed) {
      if (args.output) return fileFailure(console, *args.output, "not written");
      if (args.all && !args.dryRun) {
        fileFailure(console, image, "stopped at " + std::string(file.team->key) + "; " +
                                        (saved.empty() ? "no team was written"
                                                       : "teams written: " + joinKeys(saved)));
      }
      return kExitTrouble;
    }
    if (outcome == SaveOutcome::NameTooLong || lines.saidMore()) status = kExitSome;
    if (outcome == SaveOutcome::Saved) saved.push_back(file.team);
  }

  if (args.output && !args.dryRun) {
    if (const Failure failed = writeCopy(*args.output, *memory)) {
      return fileFailure(console, *args.output, *failed);
    }
    for (const std::string& line : held) printLine(console, line);
  }
  return status;
}

}  // namespace zor::cli
