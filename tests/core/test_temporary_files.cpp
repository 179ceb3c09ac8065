// An interrupt while a file is being replaced: the new file goes, the old stays, and the
// program ends as the signal ends it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/core/team_data_file.h"
#include "editor/core/temporary_files.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

class Interrupted : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zor_temporary_files_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(GetParam()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "Braves.txt") << "old";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `body` in a child that has the handler, and gives back how the child ended.
  template <typename Body>
  int inChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
      removeTemporaryFilesOnInterrupt();
      body();
      _exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return status;
  }

  fs::path dir_;
};

TEST_P(Interrupted, RemovesTheNewFileAndEndsByTheSignal) {
  const int signal = GetParam();
  const int status = inChild([&] {
    auto replacement = diskDataFiles().startReplacing((dir_ / "Braves.txt").string());
    if (!replacement || (*replacement)->write("new, half")) _exit(3);
    ::kill(::getpid(), signal);
    _exit(4);  // not reached: the signal ends the program
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), signal);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"Braves.txt"});
  std::ifstream in(dir_ / "Braves.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_P(Interrupted, LeavesACommittedFileAndASignalTheProgramIgnores) {
  const int signal = GetParam();
  const int status = inChild([&] {
    auto replacement = diskDataFiles().startReplacing((dir_ / "Braves.txt").string());
    if (!replacement || (*replacement)->write("new") || (*replacement)->commit()) _exit(3);
    ::signal(signal, SIG_IGN);
    removeTemporaryFilesOnInterrupt();  // started ignoring it: stays ignored
    ::kill(::getpid(), signal);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(dir_ / "Braves.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace zor
