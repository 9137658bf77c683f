#include "engine/reading/wide_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

size_t PlainRecordEnd(const std::string& data, size_t from) {
  for (size_t i = from; i + 5 <= data.size(); ++i) {
    if (data[i] == '<' && (data[i + 1] | 0x20) == 'e' && (data[i + 2] | 0x20) == 'o' &&
        (data[i + 3] | 0x20) == 'r' && data[i + 4] == '>') {
      return i;
    }
  }
  return engine::kNoRecordEnd;
}

std::string PlainJoin(const std::string& data) {
  std::string text = " ";
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] == '\n' && i > 0 && data[i - 1] == '\r') continue;
    text += data[i] == '\r' || data[i] == '\n' ? ' ' : data[i];
  }
  return text;
}

// Both widths, on texts of every length around their registers, with what they look for (and
// what nearly is it) at any place: the same as plain loops.
TEST(WideScan, BothWidthsAgreeWithPlainLoops) {
  std::mt19937 random(5);
  const std::string pieces[] = {"<eor>", "<EoR>", "<e0r>", "<eo", "r>", ":3>291", ":3>29",
                                "\r\n",  "\r",    "\n",    "<",   ">",  "e",      "x"};
  for (bool wide : {true, false}) {
    engine::SetWideScansForTesting(wide);
    for (int round = 0; round < 3000; ++round) {
      std::string data;
      const size_t size = round < 100 ? round : random() % 200;
      while (data.size() < size)
        data += random() % 4 == 0 ? pieces[random() % std::size(pieces)] : "abcdefg";
      data.resize(size);
      const size_t from = size == 0 ? 0 : random() % (size + 1);
      ASSERT_EQ(engine::FindRecordEnd(data.data(), from, data.size()), PlainRecordEnd(data, from))
          << wide << testing::PrintToString(data) << " from " << from;
      for (std::string needle : {":3>291", "1", "<eor>", "\r\n<", ""}) {
        ASSERT_EQ(engine::ContainsBytes(data, needle), data.find(needle) != std::string::npos)
            << wide << testing::PrintToString(data) << " " << needle;
      }
      std::string text = "kept";
      engine::JoinLines(data.data(), data.size(), text, text.size());
      ASSERT_EQ(text, "kept" + PlainJoin(data)) << wide << testing::PrintToString(data);
    }
  }
  engine::SetWideScansForTesting(true);
}

}  // namespace
