/*
 * Writes team grid texts out of an image as team data. One team goes to a named file or to
 * standard output; with --all, every team goes into a folder, one file each, named by
 * teamFileName. The image must pass the acceptance check first, and each failure goes through
 * fileFailure with exit 2.
 */
#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/cli/arguments.h"
#include "editor/cli/commands.h"
#include "editor/cli/team_operands.h"
#include "editor/core/team_data_file.h"
#include "editor/core/team_load.h"

namespace zor::cli {
namespace {

int exportOne(Console& console, const std::string& image, const Team& team, const std::string& file) {
  const Result<GridTexts> texts = loadTeamTexts(image, team.base);
  if (!texts) return fileFailure(console, image, texts.error());
  // A file operand of "-", or no file operand at all, sends the data to standard output with no
  // saved message, so that output holds only the data.
  if (file == "-") {
    const std::string content = exportTeamData(*texts);
    std::fwrite(content.data(), 1, content.size(), console.out);
    return kExitOk;
  }
  if (const Failure failed = writeTeamDataFile(file, *texts)) return fileFailure(console, file, *failed);
  printLine(console, std::string(team.key) + ": Your team data has been saved to " + file);
  return kExitOk;
}

// Every team is loaded before the first file is written, so an image that cannot be read
// leaves the folder as it was. A write that fails part way says which files were written.
int exportAll(Console& console, const std::string& image, const std::string& folder) {
  std::vector<GridTexts> teams;
  for (const Team& team : kTeams) {
    Result<GridTexts> texts = loadTeamTexts(image, team.base);
    if (!texts) return fileFailure(console, image, texts.error());
    teams.push_back(std::move(*texts));
  }
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) return fileFailure(console, folder, failed.message());
  std::string written;
  for (std::size_t i = 0; i < kTeams.size(); ++i) {
    const std::string file = (std::filesystem::path(folder) / teamFileName(kTeams[i])).string();
    if (const Failure failure = writeTeamDataFile(file, teams[i])) {
      return fileFailure(console, file,
                         *failure + "; " + (written.empty() ? "no file was written" : "files written: " + written));
    }
    // Builds the list of names reported if a later write fails, such as "Braves.txt, Red Sox.txt".
    written += (written.empty() ? "" : ", ") + teamFileName(kTeams[i]);
  }
  printLine(console, "Your team data has been saved to " + folder + " (" + std::to_string(kTeams.size()) +
                         " files)");
  return kExitOk;
}

}  // namespace

int cmdExport(Words words, Console& console) {
  Arguments args;
  if (auto done = parseCommand("export", words, {.all = true}, console, args)) return *done;
  const std::size_t given = args.operands.size();
  // With --all, exactly IMAGE and FOLDER are taken; otherwise IMAGE, TEAM and an optional FILE.
  // Example: four operands without --all give "too many arguments".
  if (args.all ? given != 2 : given < 2 || given > 3) {
    return usageFailure(console, "export", given < 2 ? "too few arguments" : "too many arguments");
  }
  const std::string& image = args.operands[0];
  // The team is resolved before the image is checked, so a bad team name is reported without the
  // image being read.
  const Team* team = args.all ? nullptr : teamOrComplain(console, args.operands[1]);
  if (!args.all && !team) return kExitTrouble;
  if (!acceptedOrComplain(console, image)) return kExitTrouble;
  if (args.all) return exportAll(console, image, args.operands[1]);
  return exportOne(console, image, *team, given == 3 ? args.operands[2] : "-");
}

}  // namespace zor::cli
