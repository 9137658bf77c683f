#include "engine/reading/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/io_error.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// Reads every line the way the record loop does: read first, then ask for the end.
std::vector<std::string> ReadAll(const std::string& path) {
  engine::LineReader reader(path);
  std::vector<std::string> lines;
  do {
    lines.emplace_back(reader.ReadLine());
  } while (!reader.AtEnd());
  return lines;
}

struct ByteCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

void PrintTo(const ByteCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.name));
}

class LineReaderBytes : public testing::TestWithParam<ByteCase> {};

TEST_P(LineReaderBytes, SplitsLines) {
  TempDir dir;
  WriteFile(dir.File("in.txt"), GetParam().bytes);
  EXPECT_EQ(ReadAll(dir.File("in.txt")), GetParam().lines);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Rules, LineReaderBytes,
    testing::Values(ByteCase{"Empty", "", {""}}, ByteCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    ByteCase{"LoneCr", "a\rb\r", {"a", "b"}},
                    ByteCase{"LoneLf", "a\nb\n", {"a", "b"}},
                    ByteCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                    ByteCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                    ByteCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
                    ByteCase{"EmptyLines", "\r\n\r\nx", {"", "", "x"}},
                    ByteCase{"ZeroByteBelongsToLine", "a\0b\r\nc"s, {"a\0b"s, "c"}},
                    ByteCase{"CtrlZEndsData",
                             "a\r\nb\x1A"
                             "c\r\nd",
                             {"a", "b"}},
                    ByteCase{"CtrlZAtLineStart", "a\r\n\x1Azzz", {"a"}},
                    ByteCase{"CtrlZFirst",
                             "\x1A"
                             "abc",
                             {""}},
                    ByteCase{"HighBytesKept", "\xE9\xFF\r\n", {"\xE9\xFF"}}),
    [](const auto& info) { return info.param.name; });

TEST(LineReader, LinesAcrossBlockBoundaries) {
  // A long line crossing several read blocks, and a CR LF split between two blocks.
  const std::string longLine(3'000'000, 'x');
  const std::string first((1 << 20) - 1, 'y');
  TempDir dir;
  WriteFile(dir.File("in.txt"), first + "\r\n" + longLine + "\nend");
  const auto lines = ReadAll(dir.File("in.txt"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], longLine);
  EXPECT_EQ(lines[2], "end");
}

TEST(LineReader, ReadPastTheEndGivesEmptyLines) {
  TempDir dir;
  WriteFile(dir.File("in.txt"), "a");
  engine::LineReader reader(dir.File("in.txt"));
  EXPECT_EQ(reader.ReadLine(), "a");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "");
}

TEST(LineReader, ReadingsAtOffsetsDontMoveIt) {
  // Its file read at offsets of their own between its lines and raw blocks: the reader goes on
  // where it was.
  std::string text;
  for (int i = 0; i < 40000; ++i)
    text += "line " + std::to_string(i) + "\r\n";
  TempDir dir;
  WriteFile(dir.File("in.txt"), text);
  engine::LineReader reader(dir.File("in.txt"), 4096);
  std::vector<char> elsewhere(1000);
  std::string read;
  for (int i = 0; i < 2000; ++i) {
    reader.file().ReadAt(elsewhere.data(), elsewhere.size(), (i * 7919) % 100000);
    read += std::string(reader.ReadLine()) + "\r\n";
  }
  std::vector<char> block(3000);
  while (read.size() <= text.size()) {  // a reader sent back would never end
    reader.file().ReadAt(elsewhere.data(), elsewhere.size(), 0);
    const size_t n = reader.ReadRaw(block.data(), block.size());
    if (n == 0) break;
    read.append(block.data(), n);
  }
  EXPECT_EQ(read, text);
  EXPECT_EQ(reader.Position(), static_cast<std::int64_t>(text.size()));
  // And again from the start.
  reader.Rewind();
  reader.file().ReadAt(elsewhere.data(), elsewhere.size(), 50000);
  EXPECT_EQ(reader.ReadLine(), "line 0");
}

TEST(LineReader, OpenErrors) {
  TempDir dir;
  WriteFile(dir.File("file"), "x");
  try {
    engine::LineReader reader(dir.File("missing"));
    FAIL();
  } catch (const engine::IoError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  try {
    engine::LineReader reader(dir.File("file/inside"));
    FAIL();
  } catch (const engine::IoError& e) {
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
}

}  // namespace
