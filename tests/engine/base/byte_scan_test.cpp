#include "engine/base/byte_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ContainsExact, AgreesWithAPlainSearch) {
  // Needles at every place of haystacks longer and shorter than one block of sixteen.
  const std::string needles[] = {":3>291", "1", "<EOR>", ">", "abcdefghijklmnopqrstu"};
  for (const std::string& needle : needles) {
    for (size_t size = 0; size < 70; ++size) {
      for (size_t at = 0; at + needle.size() <= size; ++at) {
        std::string hay(size, '.');
        hay.replace(at, needle.size(), needle);
        EXPECT_TRUE(engine::ContainsExact(hay, needle)) << hay << " / " << needle;
        // One byte changed anywhere in the needle's place: no match.
        for (size_t j = 0; j < needle.size(); ++j) {
          std::string miss = hay;
          miss[at + j] = '#';
          EXPECT_EQ(engine::ContainsExact(miss, needle), miss.find(needle) != std::string::npos);
        }
      }
      EXPECT_EQ(engine::ContainsExact(std::string(size, '.'), needle), false);
    }
  }
  EXPECT_TRUE(engine::ContainsExact("anything", ""));
  EXPECT_FALSE(engine::ContainsExact(":3>29", ":3>291"));
}

TEST(ForEachByte, VisitsEveryPlaceInOrder) {
  std::string text(50, 'x');
  const std::vector<size_t> places = {0, 7, 15, 16, 31, 32, 49};
  for (size_t p : places)
    text[p] = '<';
  std::vector<size_t> seen;
  engine::ForEachByte(text.data(), text.size(), '<', [&](size_t at) {
    seen.push_back(at);
    return true;
  });
  EXPECT_EQ(seen, places);
  seen.clear();
  engine::ForEachByte(text.data(), text.size(), '<', [&](size_t at) {
    seen.push_back(at);
    return seen.size() < 3;  // stops when asked
  });
  EXPECT_EQ(seen, (std::vector<size_t>{0, 7, 15}));
}

TEST(FindFirstOf3, FirstOfAnyOfThree) {
  for (size_t size = 0; size < 40; ++size) {
    for (size_t at = 0; at < size; ++at) {
      for (char c : {'\r', '\n', '\x1A'}) {
        std::string text(size, 'y');
        text[at] = c;
        if (at + 3 < size) text[at + 3] = '\n';
        EXPECT_EQ(engine::FindFirstOf3(text.data(), size, '\r', '\n', '\x1A'), at);
      }
    }
    EXPECT_EQ(engine::FindFirstOf3(std::string(size, 'y').data(), size, '\r', '\n', '\x1A'), size);
  }
}

}  // namespace
