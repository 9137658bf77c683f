#include "engine/line_count.h"

#include <gtest/gtest.h>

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

}  // namespace
