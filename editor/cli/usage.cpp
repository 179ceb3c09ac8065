/*
 * Keeps each command's usage forms and help text in one fixed table and builds usage lines and
 * help pages from it. prefixed puts "Usage: " and the program name before a command's first form
 * and indents any later forms to line up under it. usageLine and helpText look a command up by its
 * exact name. They fall back to the generic usage and the program's whole help when the name is
 * empty or unknown.
 */
#include "editor/cli/usage.h"

#include <array>

#include "editor/cli/console.h"

namespace zor::cli {
namespace {

// One command's entry; all three fields are literals, so the whole table can be constexpr.
struct CommandHelp {
  std::string_view name;
  std::string_view usage;        // after "Usage: zor-roster "; one line per form
  std::string_view description;  // what follows the usage in the command's help
};

// The five names are the ones runRoster dispatches. The lookup compares the text here, so a name
// spelled differently here gets the program's help instead of the command's.
constexpr std::array<CommandHelp, 5> kCommands{{
    {"teams", "teams\n",
     "Lists the 28 teams in toolbar order, one a line: the key, a tab and the full name.\n"},
    {"check", "check IMAGE\n",
     "Says whether the editor accepts IMAGE: it does when its byte at offset 988296 (0xF1488),\n"
     "counting from 0, is 0x3C.\n"
     "Exit status: 0 accepted, 1 not accepted.\n"},
    {"export", "export IMAGE TEAM [FILE]\nexport IMAGE --all DIR\n",
     "Writes TEAM's team data file, exactly as the editor exports the team after loading it:\n"
     "to FILE, or to standard output when FILE is - or left out. With --all, writes the 28\n"
     "teams as DIR/KEY.txt (the key as 'zor-roster teams' spells it), making DIR if missing.\n"
     "Exit status: 0 written, 2 on failure.\n"},
    {"import", "import IMAGE TEAM FILE [--dry-run] [--output COPY]\n"
               "import IMAGE --all DIR [--dry-run] [--output COPY]\n",
     "Reads FILE (- for standard input) as the editor imports a team data file, then saves it\n"
     "into TEAM's block of IMAGE as the editor's SAVE does, all or nothing. With --all, does\n"
     "so for every DIR/KEY.txt in toolbar order; a file in DIR that is no team's KEY.txt\n"
     "stops the command before anything is written, and names that begin with . are passed\n"
     "over, as the shell's * does.\n"
     "The save's messages go to standard error, each line after the team's key; its success\n"
     "message goes to standard output.\n"
     "\n"
     "  --dry-run      plan and report every save exactly as it would go; write nothing\n"
     "  --output COPY  leave IMAGE as it is and write IMAGE with the saves to COPY, whole or\n"
     "                 not at all; COPY may not be IMAGE or a FILE being imported\n"
     "\n"
     "Exit status: 0 every save was plain, 1 some save said more (a letter not recognised,\n"
     "an average too high, cells not saved) or stopped on a name too long, 2 nothing could\n"
     "be done or a write failed.\n"},
    {"diff", "diff IMAGE_A IMAGE_B [TEAM...]\n",
     "Prints one line per cell whose text differs between the two images, for every team or\n"
     "those named: the key, the cell's name (\"Batter 3 HR\"), the text in IMAGE_A and the\n"
     "text in IMAGE_B, separated by tabs.\n"
     "Exit status: 0 no cell differs, 1 some do, 2 on failure.\n"},
}};

// The match is exact and case-sensitive; null means no command has the name, and callers then fall
// back to the program's texts.
const CommandHelp* find(std::string_view command) {
  for (const CommandHelp& help : kCommands) {
    if (help.name == command) return &help;
  }
  return nullptr;
}

// Each line of `usage` after "Usage: zor-roster " or its indent.
std::string prefixed(std::string_view usage) {
  // The first line's prefix, whose length also sets the indent of every later line.
  const std::string first = std::string("Usage: ") + kProgram + " ";
  std::string text;
  bool firstLine = true;
  while (!usage.empty()) {
    // Each usage in the table ends in '\n', so each pass takes one whole form together with its
    // newline.
    const std::size_t end = usage.find('\n');
    // For export, the "--all" form gets as many spaces as "Usage: " plus the program name plus
    // one, so both forms start in the same column.
    text += firstLine ? first : std::string(first.size(), ' ');
    text += usage.substr(0, end + 1);
    usage.remove_prefix(end + 1);
    firstLine = false;
  }
  return text;
}

// The program's help, shown after the generic usage line; it repeats each command's forms in short
// and adds the options that no single command owns.
constexpr std::string_view kProgramHelp =
    "Prints and applies the team rosters of a Vandrel Jr. Baseball SNES ROM image without a\n"
    "window, with the loads, saves and team data files of ZOR EDITOR.\n"
    "\n"
    "Commands:\n"
    "  teams                           list the 28 teams: key, a tab, full name\n"
    "  check IMAGE                     say whether the editor accepts IMAGE\n"
    "  export IMAGE TEAM [FILE]        write TEAM's team data file (- for standard output)\n"
    "  export IMAGE --all DIR          write every team as DIR/KEY.txt\n"
    "  import IMAGE TEAM FILE [--dry-run] [--output COPY]\n"
    "                                  save FILE (- for standard input) into TEAM\n"
    "  import IMAGE --all DIR [--dry-run] [--output COPY]\n"
    "                                  save every DIR/KEY.txt into its team\n"
    "  diff IMAGE_A IMAGE_B [TEAM...]  list the cells whose text differs\n"
    "\n"
    "Options:\n"
    "  --dry-run       plan and report every save, write nothing\n"
    "  --output COPY   write the saves into COPY, a copy of IMAGE; IMAGE stays as it is\n"
    "  -h, --help      this help; after a command, the command's help\n"
    "  --version       the program's version\n"
    "\n"
    "TEAM is a key of the team table, such as Braves or \"Red Sox\", in any case.\n"
    "Exit status: 0 success, 1 not accepted, differences or a save that said more,\n"
    "2 trouble. 'zor-roster COMMAND --help' tells more.\n";

}  // namespace

std::string usageLine(std::string_view command) {
  if (const CommandHelp* help = find(command)) return prefixed(help->usage);
  // An empty or unknown command gets the generic "COMMAND [ARGUMENTS]" form.
  return prefixed("COMMAND [ARGUMENTS]\n");
}

std::string helpText(std::string_view command) {
  if (const CommandHelp* help = find(command)) {
    // A blank line separates the usage forms from the description.
    return prefixed(help->usage) + "\n" + std::string(help->description);
  }
  // With no known command, the help opens with the generic usage line.
  return usageLine({}) + "\n" + std::string(kProgramHelp);
}

}  // namespace zor::cli
