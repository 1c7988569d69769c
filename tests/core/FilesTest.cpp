/*
 * Checks that files survive failed writes and moves, and which reading errors throw. SetUp starts
 * the driver first, and the tests then work with short names that IoUtils resolves in its own data
 * folder.
 */
#include <csignal>
#include <system_error>

#include <sys/resource.h>

#include "core/utils/IoUtils.h"
#include "tests/core/CoreTest.h"

namespace {

class FilesTest : public CoreTest {
  void SetUp() override { Driver(); }
};

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
  IoUtils::WriteJsonFile("data", 7);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The soft limit drops to 1 MiB, below the 2 MiB text. The hard limit stays, so that the old
  // value can be put back.
  const rlimit nearlyFull{1 << 20, limit.rlim_max};
  // A write past the limit would otherwise end the process with this signal instead of returning
  // an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const std::string large(2 << 20, 'x');
  IoUtils::WriteJsonFile("data", large);
  Finish(IoUtils::WriteJsonFileAsync("data", large));
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(Finish(IoUtils::ReadJsonFileAsync<int>("data")), 7);
}

TEST_F(FilesTest, MovingReplacesTheDestinationOnlyWhenItCan) {
  IoUtils::WriteTextFile("dest", "old");
  EXPECT_THROW(IoUtils::MoveFile("src", "dest"), std::system_error);
  EXPECT_EQ(IoUtils::ReadTextFile("dest"), "old");

  IoUtils::WriteTextFile("src", "new");
  IoUtils::MoveFile("src", "dest");
  EXPECT_EQ(IoUtils::ReadTextFile("dest"), "new");
  EXPECT_FALSE(IoUtils::IsExists("src"));
}

TEST_F(FilesTest, OnlyTextThatDoesNotDecodeIsAnError) {
  IoUtils::WriteTextFile("empty", "");
  IoUtils::WriteTextFile("word", R"("seven")");
  std::optional<int> value;
  EXPECT_FALSE(IoUtils::ReadJsonFile<int>("missing"));
  EXPECT_FALSE(IoUtils::ReadJsonFile<int>("empty"));
  // The file is valid JSON but holds a string, not an int. ReadJsonFile throws, whereas
  // TryReadJsonFile answers false.
  EXPECT_THROW(IoUtils::ReadJsonFile<int>("word"), nlohmann::json::exception);
  EXPECT_FALSE(IoUtils::TryReadJsonFile("word", value));
}

TEST_F(FilesTest, ADownloadIsVerifiedBySizeAndBase64Digest) {
  IoUtils::WriteTextFile("file", "abc");
  const std::string path = IoUtils::PersistentDataPathCombine("file");
  // The same 16 digest bytes as the hex text below, in Base64. VerificateFile refuses the hex
  // form, even with the right size of 3.
  const std::string base64 = "kAFQmDzST7DWlj99KOF/cg==";
  EXPECT_EQ(IoUtils::Md5(path), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(Finish(IoUtils::VerificateFile(path, 3, base64)));
  EXPECT_FALSE(Finish(IoUtils::VerificateFile(path, 4, base64)));
  EXPECT_FALSE(Finish(IoUtils::VerificateFile(path, 3, IoUtils::Md5(path))));
  EXPECT_THROW(Finish(IoUtils::ComputeFileMd5Async(path + ".gone")), std::system_error);
}

}  // namespace
