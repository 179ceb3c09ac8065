#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "editor/core/temporary_files.h"
#include "editor/qt/form1.h"
#include "editor/qt/frm_splash.h"

namespace {

constexpr const char* kUsage =
    "Usage: zor-editor [IMAGE]\n"
    "Edit the team rosters of a Vandrel Jr. Baseball SNES ROM image.\n"
    "\n"
    "  IMAGE        the ROM image (.smc) to open at start-up, in place of the Open dialog\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n";

struct Arguments {
  std::optional<std::string> image;
  std::optional<int> exitNow;  // the status to end with at once, without a window
};

// What --help and --version end with: a full disk or a closed pipe is no success.
int printed() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "zor-editor: standard output: %s\n", std::strerror(errno));
  return 2;
}

int usageError(const std::string& what) {
  std::fprintf(stderr, "zor-editor: %s\n%s", what.c_str(), kUsage);
  return 2;
}

// Read before Qt starts, so that --help and --version need no display. Qt's own options
// are not taken: a file name is never read as one.
Arguments parseArguments(int argc, char** argv) {
  Arguments args;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      std::fputs(kUsage, stdout);
      args.exitNow = printed();
      return args;
    } else if (options && arg == "--version") {
      std::printf("zor-editor %s\n", ZOR_VERSION);
      args.exitNow = printed();
      return args;
    } else if (options && arg.size() > 1 && arg.front() == '-') {
      args.exitNow = usageError("unknown option '" + std::string(arg) + "'");
      return args;
    } else if (args.image) {
      args.exitNow = usageError("only one IMAGE may be given");
      return args;
    } else {
      args.image = std::string(arg);
    }
  }
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args = parseArguments(argc, argv);
  if (args.exitNow) return *args.exitNow;
  if (args.image && !args.image->empty()) {
    // The image stays the same file whatever the program's folder is later.
    std::error_code unknown;
    const std::filesystem::path absolute = std::filesystem::absolute(*args.image, unknown);
    if (!unknown) args.image = absolute.string();
  }

  // An export killed half way leaves no file of its own behind.
  zor::removeTemporaryFilesOnInterrupt();
  int qtArgc = 1;  // the arguments are ours alone
  QApplication app(qtArgc, argv);
  // Qt names the windows' class after the application.
  QApplication::setApplicationName(QStringLiteral(ZOR_WM_CLASS));
  QApplication::setApplicationVersion(QStringLiteral(ZOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOR_APP_ID));
  // The hidden splash window must not keep the program alive once the main window is closed.
  QApplication::setQuitOnLastWindowClosed(true);
  // The editor keeps no settings: what Qt's own dialogs would remember goes to a scratch
  // folder that is removed at exit.
  QTemporaryDir scratch;
  if (scratch.isValid()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
  zor::qt::frmSplash splash([&args] {
    auto form1 = std::make_unique<zor::qt::Form1>();
    if (args.image) form1->setStartUpImage(*args.image);
    return form1;
  });
  splash.show();
  splash.activateWindow();
  return QApplication::exec();
}
