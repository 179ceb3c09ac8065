#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "editor/cli/arguments.h"
#include "editor/cli/commands.h"
#include "editor/cli/dry_run_image.h"
#include "editor/cli/image_copy.h"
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
  // Standard input's texts, read once; a file's are read again when its turn comes, so
  // that a folder's files are not all held at once.
  std::optional<GridTexts> texts;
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

// The team files of a folder in toolbar order, each read once to see that it can be. Any other
// name in it stops everything: a misspelt file would otherwise leave its team silently as it
// was. Names that begin with "." are passed over, as the shell's * does.
std::optional<std::vector<TeamFile>> readTeamFolder(Console& console, const std::string& folder) {
  std::error_code failed;
  std::vector<const Team*> present;
  for (std::filesystem::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.')) continue;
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
    if (!readTeamFile(console, path)) return std::nullopt;
    files.push_back({&team, std::move(path), std::nullopt});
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

// What --all says when it stops at `team`, truthful in a dry run too.
std::string stoppedAt(const Team& team, const std::vector<const Team*>& saved, bool dryRun) {
  const std::string stop = "stopped at " + std::string(team.key) + "; ";
  if (saved.empty()) return stop + "no team was written";
  if (dryRun) {
    return stop + "teams the real run would have written: " + joinKeys(saved) +
           " (dry run: nothing was written)";
  }
  return stop + "teams written: " + joinKeys(saved);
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

  // A copy is made in a new file beside COPY, saved into and then put in COPY's place. A dry
  // run reads the image itself and writes nowhere, after meeting what the real run would.
  ImageOpener opener = openImageFile;
  std::unique_ptr<DataFileReplacement> copy;
  if (args.output && args.dryRun) {
    if (const Failure failed = checkReplaceable(*args.output)) {
      return fileFailure(console, *args.output, *failed);
    }
  } else if (args.output) {
    auto replacement = diskDataFiles().startReplacing(*args.output);
    if (!replacement) return fileFailure(console, *args.output, replacement.error());
    copy = std::move(*replacement);
    if (const auto failed = copyImage(image, copy->newFile())) {
      return fileFailure(console, failed->reading ? image : *args.output, failed->reason);
    }
    opener = [copied = copy->newFile()](const std::string&, OpenMode mode) {
      return openImageFile(copied, mode);
    };
  }
  if (args.dryRun) {
    std::optional<std::string> refusal;
    if (!args.output && ::faccessat(AT_FDCWD, image.c_str(), W_OK, AT_EACCESS) != 0) {
      refusal = errnoText();  // what the save in place would meet opening the image
    }
    opener = dryRunOpener(std::move(refusal));
  }
  const SaveLines::Success success = args.dryRun  ? SaveLines::Success::DryRun
                                     : args.output ? SaveLines::Success::Hold
                                                   : SaveLines::Success::Print;

  int status = kExitOk;
  std::vector<const Team*> saved;
  std::vector<std::string> held;
  for (TeamFile& file : files) {
    std::optional<GridTexts> texts = std::move(file.texts);
    if (!texts) texts = readTeamFile(console, file.path);
    SaveOutcome outcome = SaveOutcome::WriteFailed;
    bool saidMore = false;
    if (texts) {  // a file changed since it was first read may not be readable now
      SaveLines lines(console, std::string(file.team->key), success);
      outcome = saveTeam(*texts, image, file.team->base, lines, opener);
      saidMore = lines.saidMore();
      held.insert(held.end(), lines.held().begin(), lines.held().end());
    }
    if (outcome == SaveOutcome::WriteFailed) {
      if (args.output) return fileFailure(console, *args.output, "not written");
      if (args.all) fileFailure(console, image, stoppedAt(*file.team, saved, args.dryRun));
      return kExitTrouble;
    }
    if (outcome == SaveOutcome::NameTooLong || saidMore) status = kExitSome;
    if (outcome == SaveOutcome::Saved) saved.push_back(file.team);
  }

  if (copy) {
    Failure failed = copy->flush();
    if (!failed) failed = copy->commit();
    if (failed) return fileFailure(console, *args.output, *failed);
    for (const std::string& line : held) printLine(console, line);
  }
  return status;
}

}  // namespace zor::cli
