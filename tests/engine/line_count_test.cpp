#include "engine/line_count.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/errors.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;
using testing_support::TempDir;
using testing_support::WriteFile;

struct CountCase {
  std::string bytes;
  std::int64_t lines;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.bytes));
}

class LineCount : public testing::TestWithParam<CountCase> {};

TEST_P(LineCount, Counts) {
  TempDir dir;
  WriteFile(dir.File("in"), GetParam().bytes);
  EXPECT_EQ(engine::CountLines(dir.File("in")), GetParam().lines) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Rules, LineCount,
                         testing::Values(CountCase{"", 0}, CountCase{"a", 1}, CountCase{"a\r\n", 1},
                                         CountCase{"a\r\nb", 2}, CountCase{"a\nb\n", 2},
                                         CountCase{"a\rb\r", 2}, CountCase{"\r\n\r\n", 2},
                                         CountCase{"\n\r", 2}, CountCase{"a\0b\nc\n"s, 1},
                                         CountCase{"\0"s, 0}, CountCase{"a\x1A\r\nb", 2}));

TEST(LineCount, CrLfSplitBetweenBlocks) {
  TempDir dir;
  WriteFile(dir.File("in"), std::string((1 << 20) - 1, 'x') + "\r\n" + "y\r\n");
  EXPECT_EQ(engine::CountLines(dir.File("in")), 2);
}

TEST(LineCount, UnopenableSourceNamesThePath) {
  TempDir dir;
  for (const std::string& path : {dir.File("missing.adi"), dir.path()}) {
    try {
      engine::CountLines(path);
      FAIL() << path;
    } catch (const engine::AppError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
    }
  }
}

// A plain count of the rules, byte by byte.
std::int64_t PlainCount(const std::string& bytes) {
  std::int64_t lines = 0;
  bool open = false;
  for (size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
    const char c = bytes[i];
    if (c == '\r' || (c == '\n' && (i == 0 || bytes[i - 1] != '\r'))) ++lines;
    open = c != '\r' && c != '\n';
  }
  return lines + (open ? 1 : 0);
}

// Files counted in two halves at once: CR LF pairs and zero bytes on either side of the middle
// and at its very place, halves that are empty or end in a zero byte.
TEST(LineCount, InTwoHalvesAsAtOnce) {
  TempDir dir;
  const std::string path = dir.File("in");
  std::mt19937 random(3);
  const std::string bytes = "ab\r\n\r\n\0";
  auto count = [&](std::int64_t splitFrom) {
    return engine::CountLines(
               path, [](size_t) { return true; }, splitFrom)
        .value();
  };
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const size_t size = round < 40 ? round : random() % 3000;
    for (size_t i = 0; i < size; ++i) {
      // Zero bytes are rare, so that most files are counted to their end.
      text += random() % 50 == 0 ? '\0' : bytes[random() % (bytes.size() - 1)];
    }
    WriteFile(path, text);
    ASSERT_EQ(count(1), PlainCount(text)) << testing::PrintToString(text);
    ASSERT_EQ(count(engine::kSplitCountFrom), PlainCount(text));
  }
  // Halves larger than a block.
  const std::string big = std::string(300'000, 'x') + "\r" + "\n" + std::string(300'000, 'y');
  WriteFile(path, big);
  EXPECT_EQ(count(1), 2);
  WriteFile(path, std::string(300'001, '\n') + '\0' + std::string(300'000, '\n'));
  EXPECT_EQ(count(1), 300'001);
}

TEST(LineCount, StopsWhenAskedWhileCountingInHalves) {
  TempDir dir;
  WriteFile(dir.File("in"), std::string(2'000'000, '\n'));
  for (int stopAt : {1, 3, 9}) {
    int blocks = 0;
    EXPECT_FALSE(engine::CountLines(
        dir.File("in"), [&](size_t) { return ++blocks < stopAt; }, 1));
    EXPECT_EQ(blocks, stopAt);
  }
}

}  // namespace
