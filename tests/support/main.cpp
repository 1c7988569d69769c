// The game starts only once in a process, so each test gets its own: this program runs itself once for each.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool PassesAlone(const std::string& test) {
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + test;
  std::string brief = "--gtest_brief=1";
  const std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};
  std::printf("[ RUN      ] %s\n", test.c_str());
  std::fflush(stdout);
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

/// Takes over the run as soon as it is known that the filter has chosen more than one test.
class OneProcessEach : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& all) override {
    if (all.test_to_run_count() <= 1) return;
    std::vector<std::string> failed;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *all.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
        if (suite.GetTestInfo(t)->should_run() && !PassesAlone(name)) failed.push_back(name);
      }
    }
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    std::printf("%zu of %d tests failed.\n", failed.size(), all.test_to_run_count());
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
