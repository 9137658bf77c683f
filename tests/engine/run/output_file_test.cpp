#include "engine/run/output_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <filesystem>
#include <vector>

#include "engine/files/io_error.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Exists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// B goes in before A, while the expected text has A first, so a match also shows that the lines
// are written sorted and not in order of insertion.
engine::AwardList TwoLines() {
  engine::AwardList list;
  list.Insert("B", false);
  list.Insert("A", true);
  return list;
}

#ifndef _WIN32
const std::string kTooLongNameMessage = "Invalid filename";
#else
const std::string kTooLongNameMessage;  // any
#endif

constexpr const char* kTwoLines = "A     - Confirm.\r\nB     - Worked\r\n";

TEST(AppendLines, CreatesOrAppends) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // With tail100 after it, the Ctrl-Z is 101 bytes from the end, inside the 128 that count. In
  // `far` 200 letters and CR LF follow it, which puts it 203 bytes from the end, so it stays as
  // data.
  const std::string tail100(100, 't');
  const std::string far = "x\x1A" + std::string(200, 'y') + "\r\n";
  // Where a Ctrl-Z is followed by "a" or "b" the literal is split, because both are hex digits and
  // would be read as part of the \x1A escape.
  const Case cases[] = {
      {"empty file", "", kTwoLines},
      {"ends with CR LF", "old\r\n", std::string("old\r\n") + kTwoLines},
      {"ends with LF", "old\n", std::string("old\n") + kTwoLines},
      {"ends inside a line", "old", std::string("old\r\n") + kTwoLines},
      {"Ctrl-Z at the end", "old\r\n\x1A", std::string("old\r\n") + kTwoLines},
      {"Ctrl-Z with text after it", "old\r\n\x1A" + tail100, std::string("old\r\n") + kTwoLines},
      {"first Ctrl-Z of the tail",
       "old\x1A"
       "a\x1A"
       "b",
       std::string("old\r\n") + kTwoLines},
      {"Ctrl-Z further than 128 bytes from the end stays", far, far + kTwoLines},
      {"only a Ctrl-Z", "\x1A", kTwoLines},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.File("out.txt"), c.before);
    engine::AppendLines(dir.File("out.txt"), TwoLines());
    EXPECT_EQ(ReadFile(dir.File("out.txt")), c.after) << c.name;
  }
  // Here the file does not exist at all, unlike the "empty file" case, where WriteFile makes it
  // first.
  TempDir dir;
  engine::AppendLines(dir.File("new.txt"), TwoLines());
  EXPECT_EQ(ReadFile(dir.File("new.txt")), kTwoLines);
}

TEST(AppendLines, OpenErrors) {
  TempDir dir;
  WriteFile(dir.File("plain"), "x");
  const std::pair<std::string, std::string> cases[] = {
      {dir.path(), "File access denied"},
      {dir.File("plain/out.txt"), "Invalid filename"},
      {dir.File("no/such/folder/out.txt"), "Invalid filename"},
      // A name longer than the system takes; which error Windows reports for it depends on the
      // version (and Wine reports another), so there only the failure is checked.
      {dir.File(std::string(300, 'n')), kTooLongNameMessage},
  };
  for (const auto& [path, message] : cases) {
    try {
      engine::AppendLines(path, TwoLines());
      FAIL() << path;
    } catch (const engine::IoError& e) {
      if (!message.empty()) {
        EXPECT_EQ(e.what(), message) << path;
      }
    }
  }
  // Nothing was created: the folder holds only the file that was there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_EQ(ReadFile(dir.File("plain")), "x");
}

// A stop while the list is sorted or written, at every question asked: the file is as it was (a
// new one is not there); going on every time writes what the append without questions writes.
TEST(AppendLines, AStopWhileSortingOrWritingLeavesTheFileAsItWas) {
  engine::AwardList many;
  for (int i = 0; i < 30000; ++i)
    many.Insert("VALUE" + std::to_string(i), i % 3 == 0);
  TempDir dir;
  engine::AppendLines(dir.File("plain.txt"), many);
  const std::string lines = ReadFile(dir.File("plain.txt"));
  const std::string before = "kept line\r\n\x1A";
  // How many questions a whole append asks, and how many of them while writing (the list
  // sorted already asks none before the file is opened).
  int questions = 0;
  EXPECT_TRUE(engine::AppendLines(dir.File("counted.txt"), many, nullptr, [&](size_t) {
    ++questions;
    return true;
  }));
  EXPECT_EQ(ReadFile(dir.File("counted.txt")), lines);
  ASSERT_GT(questions, 2);  // the list was sorted above: these are the write's
  std::filesystem::remove(dir.File("counted.txt"));
  WriteFile(dir.File("out.txt"), before);
  for (int stopAt = 1; stopAt <= questions; ++stopAt) {
    for (const std::string& name : {std::string("out.txt"), std::string("new.txt")}) {
      int asked = 0;
      EXPECT_FALSE(engine::AppendLines(dir.File(name), many, nullptr, [&](size_t) {
        return ++asked < stopAt;
      })) << stopAt;
      EXPECT_EQ(asked, stopAt);
    }
    EXPECT_EQ(ReadFile(dir.File("out.txt")), before) << stopAt;
    EXPECT_FALSE(Exists(dir.File("new.txt"))) << stopAt;
  }
  // A stop during the sort of a list not sorted yet: the file is not even opened.
  engine::AwardList unsorted = many;
  unsorted.Insert("ONE MORE", false);
  for (const std::string& name : {std::string("out.txt"), std::string("new.txt")}) {
    EXPECT_FALSE(
        engine::AppendLines(dir.File(name), unsorted, nullptr, [](size_t) { return false; }));
  }
  EXPECT_EQ(ReadFile(dir.File("out.txt")), before);
  EXPECT_FALSE(Exists(dir.File("new.txt")));
}

#ifndef _WIN32  // resource limits, signals and links of POSIX systems
TEST(AppendLines, LinkToAFileNotYetThereCreatesIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name, its target
    std::string created;
  };
  const Case cases[] = {
      {"a link in the same folder", {{"out.txt", "target.txt"}}, "target.txt"},
      {"a link into another folder", {{"out.txt", "sub/target.txt"}}, "sub/target.txt"},
      {"a link to a link", {{"out.txt", "sub/middle"}, {"sub/middle", "../end.txt"}}, "end.txt"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("sub"));
    for (const auto& [link, target] : c.links)
      std::filesystem::create_symlink(target, dir.File(link));
    engine::AppendLines(dir.File("out.txt"), TwoLines());
    EXPECT_EQ(ReadFile(dir.File(c.created)), kTwoLines) << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("out.txt"))) << c.what;
  }
  // A link absolute to its target, whose folder is missing, gives the missing folder's message.
  TempDir dir;
  std::filesystem::create_symlink(dir.File("missing/target.txt"), dir.File("out.txt"));
  try {
    engine::AppendLines(dir.File("out.txt"), TwoLines());
    FAIL();
  } catch (const engine::IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid filename");
  }
}
#endif

#ifndef _WIN32  // resource limits, signals and links of POSIX systems
// Runs `body` with the file size limit set to `limit` bytes and SIGXFSZ ignored.
template <typename F>
void WithFileSizeLimit(rlim_t limit, F body) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit lowered = old;
  lowered.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &lowered);
  body();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
}

TEST(AppendLines, FailedWriteRestoresTheFile) {
  engine::AwardList many;
  // The names alone take at least 6 bytes each, 120,000 in all, so the list cannot fit under the
  // limit of 100,000.
  for (int i = 0; i < 20000; ++i)
    many.Insert("VALUE" + std::to_string(i), false);
  TempDir dir;
  // An append cuts the file at this Ctrl-Z, so restoring it means putting the cut bytes back, not
  // just shortening the file to its old length.
  const std::string before =
      "kept line\r\n\x1A"
      "after ctrl-z";
  WriteFile(dir.File("out.txt"), before);
  // FAIL() inside the lambda returns only from the lambda, so the old limit is still put back.
  WithFileSizeLimit(100'000, [&] {
    try {
      engine::AppendLines(dir.File("out.txt"), many);
      FAIL();
    } catch (const engine::IoError& e) {
      EXPECT_EQ(e.code(), EFBIG);
      EXPECT_EQ(std::string(e.what()), "I/O error " + std::to_string(EFBIG));
    }
    try {
      engine::AppendLines(dir.File("fresh.txt"), many);
      FAIL();
    } catch (const engine::IoError&) {
    }
  });
  EXPECT_EQ(ReadFile(dir.File("out.txt")), before);
  EXPECT_FALSE(Exists(dir.File("fresh.txt")));
}

TEST(AppendLines, FailedWriteThroughALinkRemovesOnlyTheCreatedTarget) {
  engine::AwardList many;
  for (int i = 0; i < 20000; ++i)
    many.Insert("VALUE" + std::to_string(i), false);
  TempDir dir;
  std::filesystem::create_symlink("target.txt", dir.File("out.txt"));
  WithFileSizeLimit(100'000, [&] {
    EXPECT_THROW(engine::AppendLines(dir.File("out.txt"), many), engine::IoError);
  });
  EXPECT_FALSE(Exists(dir.File("target.txt")));
  // is_symlink looks at the link itself, so it holds even though the target is gone.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("out.txt")));
}

#endif

}  // namespace
