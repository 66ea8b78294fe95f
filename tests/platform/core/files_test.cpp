/*
 * Runs the file layer against a real folder: name checks, round trips, planted links, competing
 * writers, read caps and the folder lock. The fixture builds a fresh tree for each test, with
 * "data" as the folder that DataFiles manages and its parent as the outside, where an escaped
 * write would show. DataFiles takes bare names, while readFile and writeFileAtomic take full paths
 * and serve to prepare or inspect files directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path, so it is emptied both before and after each.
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
  // Sorted because directory iteration has no fixed order. Dot files are included, so the lock
  // file and leftover temporaries show up too.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(root / "data")) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path root;
  DataFiles files;
};

TEST_F(FilesTest, NamesThatCouldLeaveTheFolderAreRefused) {
  struct Case {
    std::string name;
    bool ok;
  };
  // The last name needs its explicit length of 3; without it the string would end at the zero byte
  // and become the valid name "a".
  for (const Case& c : {Case{"GiftInfo.json", true}, Case{"nail_3.png", true}, Case{".hidden", true},
                        Case{"", false}, Case{".", false}, Case{"..", false}, Case{"../escape", false},
                        Case{"a/b", false}, Case{"/etc/passwd", false}, Case{"a\\b", false},
                        Case{"x..y", false}, Case{std::string("a\0b", 3), false}}) {
    EXPECT_EQ(DataFiles::validName(c.name), c.ok) << c.name;
    // Writing has to apply the same check itself, since callers need not ask validName first.
    EXPECT_EQ(files.writeText(c.name, "x"), c.ok) << c.name;
  }
  EXPECT_FALSE(fs::exists(root / "escape"));
  // This path resolves to a file the loop has just written, so an empty result means the name was
  // refused, not that the file is missing.
  EXPECT_FALSE(files.readBytes("../data/GiftInfo.json").has_value());
}

TEST_F(FilesTest, BytesTextAndLinesRoundTrip) {
  // The length is given because the data contains a zero byte. The line-ending bytes must also
  // survive unchanged.
  std::string bytes("\x89PNG\0\r\n\x1a", 8);
  ASSERT_TRUE(files.writeBytes("b.bin", bytes));
  EXPECT_EQ(*files.readBytes("b.bin"), bytes);
  ASSERT_TRUE(files.writeLines("l.txt", {"one", "", "three"}));
  EXPECT_EQ(*files.readLines("l.txt"), (std::vector<std::string>{"one", "", "three"}));
  // Reading lines drops the carriage return and still returns the last line, which has no newline
  // after it.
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
  EXPECT_EQ(entries(), std::vector<std::string>{"f.txt"});
  // A write into a folder that cannot be created fails and reports it.
  DataFiles bad("/proc/definitely/not/here");
  EXPECT_FALSE(bad.writeText("x", "y"));
}

TEST_F(FilesTest, AWriteNeverFollowsALinkWhereItsFilesGo) {
  // Links planted at the old fixed temporary name and at the target itself.
  for (const char* planted : {"f.txt.tmp", "f.txt"}) {
    SCOPED_TRACE(planted);
    // Starts each round with an empty folder, so the second link is not planted over the file
    // saved in the first round.
    fs::remove_all(root / "data");
    fs::create_directories(root / "data");
    std::string victim = (root / "victim").string();
    ASSERT_TRUE(writeFileAtomic(victim, "keep me"));
    fs::create_symlink(victim, root / "data" / planted);
    ASSERT_TRUE(files.writeText("f.txt", "saved"));
    // A write that opened the link would have changed this file outside the folder.
    EXPECT_EQ(*readFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(root / "data" / "f.txt")) << "the link itself is replaced";
    EXPECT_EQ(*files.readText("f.txt"), "saved");
    // Exactly owner read and write is expected; the mask leaves only the nine permission bits to
    // compare.
    EXPECT_EQ(fs::status(root / "data" / "f.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(FilesTest, WritersOfOnePathAtOnceEachLandWhole) {
  // Two copies of the game saving the same file: every save succeeds and the file is one of them.
  constexpr int kWriters = 4, kWrites = 40;
  std::vector<std::string> contents;
  // Each writer fills 64 KiB with its own letter, so a file mixed from two saves would equal none
  // of the contents.
  for (int w = 0; w < kWriters; ++w) contents.push_back(std::string(64 * 1024, char('a' + w)));
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  // The writer number is captured by value because the loop changes it while threads run. The
  // locals captured by reference stay alive until the join below.
  for (int w = 0; w < kWriters; ++w)
    threads.emplace_back([&, w] {
      for (int i = 0; i < kWrites; ++i)
        if (!files.writeBytes("shared.dat", contents[size_t(w)])) ++failed;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failed, 0);
  auto text = files.readBytes("shared.dat");
  ASSERT_TRUE(text);
  EXPECT_NE(std::find(contents.begin(), contents.end(), *text), contents.end()) << "a save of one writer, whole";
  EXPECT_EQ(entries(), std::vector<std::string>{"shared.dat"}) << "no temporary file is left";
}

TEST_F(FilesTest, ReadsStopAtTheirCap) {
  ASSERT_TRUE(files.writeBytes("big", std::string(3000, 'x')));
  std::string path = *files.pathOf("big");
  bool tooLarge = false;
  // The cap is inclusive: 3000 bytes pass a cap of 3000 and fail one of 2999.
  EXPECT_EQ(readFile(path, 3000, &tooLarge)->size(), 3000u);
  EXPECT_FALSE(tooLarge);
  EXPECT_FALSE(readFile(path, 2999, &tooLarge));
  EXPECT_TRUE(tooLarge);
  // The flag is still true from the call above, so this also proves that each read resets it.
  EXPECT_FALSE(readFile((root / "missing").string(), 10, &tooLarge));
  EXPECT_FALSE(tooLarge) << "a missing file is not a large one";
}

TEST_F(FilesTest, ADataFolderIsLockedForOneProcessAtATime) {
  std::string dir = (root / "data").string(), error;
  // A write killed before its rename leaves its temporary file; names of other files stay.
  for (const char* name : {"settings.dat.4242.7.00c0ffee.tmp", "notes.tmp", "a.1.2.xyz.tmp", "keep.dat"})
    ASSERT_TRUE(writeFileAtomic(dir + "/" + name, "x"));
  // Taking the lock also sweeps the folder: the name with two numbers and a hexadecimal part goes,
  // while the two other .tmp names lack that form and stay.
  ASSERT_TRUE(lockDataDir(dir, error)) << error;
  EXPECT_EQ(entries(), (std::vector<std::string>{".nailsalon.lock", "a.1.2.xyz.tmp", "keep.dat", "notes.tmp"}));
  // flock locks belong to the open file, so a second open here stands in for a second process.
  EXPECT_FALSE(lockDataDir(dir, error));
  EXPECT_NE(error.find("another copy of the game"), std::string::npos) << error;
  // Emptied so that the last check proves the call below left no message of its own.
  error.clear();
  EXPECT_TRUE(lockDataDir("/proc/definitely/not/here", error)) << "a folder that cannot be locked still runs";
  EXPECT_TRUE(error.empty());
}

}  // namespace
