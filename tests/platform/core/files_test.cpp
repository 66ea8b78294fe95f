#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/io/files.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("ns_files_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    files = DataFiles((root / "data").string());
    setLogSink([](LogLevel, const std::string&) {});
  }
  void TearDown() override {
    setLogSink({});
    fs::remove_all(root);
  }
  fs::path root;
  DataFiles files;
};

TEST_F(FilesTest, NamesThatCouldLeaveTheFolderAreRefused) {
  struct Case {
    std::string name;
    bool ok;
  };
  for (const Case& c : {Case{"GiftInfo.json", true}, Case{"nail_3.png", true}, Case{".hidden", true},
                        Case{"", false}, Case{".", false}, Case{"..", false}, Case{"../escape", false},
                        Case{"a/b", false}, Case{"/etc/passwd", false}, Case{"a\\b", false},
                        Case{"x..y", false}, Case{std::string("a\0b", 3), false}}) {
    EXPECT_EQ(DataFiles::validName(c.name), c.ok) << c.name;
    EXPECT_EQ(files.writeText(c.name, "x"), c.ok) << c.name;
  }
  EXPECT_FALSE(fs::exists(root / "escape"));
  EXPECT_FALSE(files.readBytes("../data/GiftInfo.json").has_value());
}

TEST_F(FilesTest, BytesTextAndLinesRoundTrip) {
  std::string bytes("\x89PNG\0\r\n\x1a", 8);
  ASSERT_TRUE(files.writeBytes("b.bin", bytes));
  EXPECT_EQ(*files.readBytes("b.bin"), bytes);
  ASSERT_TRUE(files.writeLines("l.txt", {"one", "", "three"}));
  EXPECT_EQ(*files.readLines("l.txt"), (std::vector<std::string>{"one", "", "three"}));
  ASSERT_TRUE(files.writeText("crlf.txt", "a\r\nb"));
  EXPECT_EQ(*files.readLines("crlf.txt"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(files.exists("l.txt"));
  EXPECT_TRUE(files.remove("l.txt"));
  EXPECT_FALSE(files.exists("l.txt"));
  EXPECT_FALSE(files.readText("l.txt").has_value());
  EXPECT_FALSE(files.remove("l.txt"));
}

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporary) {
  ASSERT_TRUE(files.writeText("f.txt", "old"));
  ASSERT_TRUE(files.writeText("f.txt", "new"));
  EXPECT_EQ(*files.readText("f.txt"), "new");
  int count = 0;
  for (auto& e : fs::directory_iterator(root / "data")) count += e.path().filename() == "f.txt.tmp";
  EXPECT_EQ(count, 0);
  // A write into a folder that cannot be created fails and reports it.
  DataFiles bad("/proc/definitely/not/here");
  EXPECT_FALSE(bad.writeText("x", "y"));
}

}  // namespace
