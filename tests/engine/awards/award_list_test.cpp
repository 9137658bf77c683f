#include "engine/awards/award_list.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(AwardList, SortedBlindToCaseAndUnique) {
  engine::AwardList list;
  EXPECT_TRUE(list.Add("beta"));
  EXPECT_TRUE(list.Add("Alpha"));
  EXPECT_TRUE(list.Add("GAMMA"));
  EXPECT_FALSE(list.Add("ALPHA"));  // the line added first stays
  EXPECT_TRUE(list.Add("alpha2"));
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.LineAt(0), "Alpha");
  EXPECT_EQ(list.LineAt(1), "alpha2");
  EXPECT_EQ(list.LineAt(2), "beta");
  EXPECT_EQ(list.LineAt(3), "GAMMA");
  EXPECT_TRUE(list.Present("BETA"));
  EXPECT_FALSE(list.Present("bet"));
}

TEST(AwardList, RemoveAndClear) {
  engine::AwardList list;
  list.Add("One");
  list.Add("Two");
  EXPECT_EQ(list.LineAt(1), "Two");
  EXPECT_TRUE(list.Remove("ONE"));
  EXPECT_FALSE(list.Remove("ONE"));
  EXPECT_EQ(list.LineAt(0), "Two");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_FALSE(list.Present("Two"));
}

TEST(AwardList, BytesBeyondAsciiKeepTheirCase) {
  engine::AwardList list;
  EXPECT_TRUE(list.Add("\xE9t\xE9"));
  EXPECT_TRUE(list.Add("\xC9T\xC9"));  // only a-z fold
  EXPECT_FALSE(list.Add("\xE9T\xE9"));
  EXPECT_EQ(list.Count(), 2u);
}

// Every byte value at every place of a word, lines of many lengths, removals and the growth of
// the table on the way: the list agrees with a plain map keyed on the line folded byte by byte.
TEST(AwardList, AgreesWithAPlainMapOverManyChanges) {
  auto fold = [](std::string line) {
    for (char& c : line) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return line;
  };
  std::mt19937 random(7);
  // Lines of up to 40 bytes, any byte among them, and the bytes on either side of each case's
  // letters; picked again and again with the case of their letters changed.
  const std::string edges = "aAzZ@[`{\x7F\x80\xE1\xC1\xFA\xDA";
  std::vector<std::string> pool(400);
  for (std::string& line : pool) {
    const size_t size = random() % 41;
    for (size_t i = 0; i < size; ++i) {
      line +=
          random() % 4 == 0 ? static_cast<char>(random() % 256) : edges[random() % edges.size()];
    }
  }
  engine::AwardList list;
  std::map<std::string, std::string> model;  // folded line -> line
  for (int step = 0; step < 20000; ++step) {
    std::string line = pool[random() % pool.size()];
    for (char& c : line) {
      if (random() % 2 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
    }
    const std::string key = fold(line);
    switch (random() % 3) {
      case 0:
        EXPECT_EQ(list.Add(line), model.emplace(key, line).second) << line;
        break;
      case 1:
        EXPECT_EQ(list.Remove(line), model.erase(key) == 1) << line;
        break;
      default:
        EXPECT_EQ(list.Present(line), model.count(key) == 1) << line;
    }
  }
  ASSERT_EQ(list.Count(), model.size());
  size_t index = 0;
  for (const auto& [key, line] : model)
    EXPECT_EQ(list.LineAt(index++), line);
}

}  // namespace
