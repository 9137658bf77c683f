#include "engine/awards/award_list.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Lines(const engine::AwardList& list) {
  std::vector<std::string> lines;
  for (const std::string* line : list.Sorted())
    lines.push_back(*line);
  return lines;
}

TEST(AwardList, SortedBlindToCaseAndUnique) {
  engine::AwardList list;
  EXPECT_TRUE(list.Insert("beta", false));
  EXPECT_TRUE(list.Insert("Alpha", false));
  EXPECT_TRUE(list.Insert("GAMMA", true));
  EXPECT_FALSE(list.Insert("ALPHA", false));  // the value added first stays
  EXPECT_TRUE(list.Insert("alpha2", false));
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.ConfirmedCount(), 1u);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"Alpha     - Worked", "alpha2     - Worked",
                                                   "beta     - Worked", "GAMMA     - Confirm."}));
  EXPECT_EQ(list.LineAt(3), "GAMMA     - Confirm.");
  EXPECT_TRUE(list.Present("BETA     - WORKED"));
  EXPECT_FALSE(list.Present("beta     - Confirm."));
  EXPECT_FALSE(list.Present("bet     - Worked"));
  EXPECT_FALSE(list.Present("beta"));
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_FALSE(list.Present("beta     - Worked"));
}

TEST(AwardList, AConfirmationReplacesTheWorkedLineAndStays) {
  engine::AwardList list;
  list.SetLabels("QSO", "QSL");
  EXPECT_TRUE(list.Insert("ma", false));
  EXPECT_TRUE(list.Insert("Ma", true));    // confirmed: this spelling
  EXPECT_FALSE(list.Insert("MA", true));   // the first confirmed spelling stays
  EXPECT_FALSE(list.Insert("mA", false));  // worked adds nothing beside confirmed
  EXPECT_EQ(Lines(list), std::vector<std::string>{"Ma     - QSL"});
  EXPECT_EQ(list.ConfirmedCount(), 1u);
  // Labels alike without regard to case: the first line of a value stays, whatever follows.
  list.SetLabels("Worked", "WORKED");
  EXPECT_TRUE(list.Insert("x", false));
  EXPECT_FALSE(list.Insert("X", true));
  EXPECT_EQ(Lines(list), std::vector<std::string>{"x     - Worked"});
  EXPECT_TRUE(list.Present("X     - WORKED"));
}

TEST(AwardList, SortedByTheWholeLine) {
  // A value that begins another sorts by the label against the rest of the other: the separator's
  // space comes after a tab and before a digit.
  engine::AwardList list;
  list.Insert("AB", false);
  list.Insert("AB\t", false);
  list.Insert("AB1", false);
  EXPECT_EQ(Lines(list),
            (std::vector<std::string>{"AB\t     - Worked", "AB     - Worked", "AB1     - Worked"}));
}

TEST(AwardList, BytesBeyondAsciiKeepTheirCase) {
  engine::AwardList list;
  EXPECT_TRUE(list.Insert("\xE9t\xE9", false));
  EXPECT_TRUE(list.Insert("\xC9T\xC9", false));  // only a-z fold
  EXPECT_FALSE(list.Insert("\xE9T\xE9", false));
  EXPECT_EQ(list.Count(), 2u);
}

// Every byte value at every place of a word, values of many lengths, confirmations and the
// growth of the table on the way, and a list merged from two halves of the inserts: each agrees
// with a plain map keyed on the value folded byte by byte.
TEST(AwardList, AgreesWithAPlainMapOverManyInserts) {
  auto fold = [](std::string value) {
    for (char& c : value) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return value;
  };
  std::mt19937 random(7);
  // Values of up to 40 bytes, any byte among them, and the bytes on either side of each case's
  // letters; picked again and again with the case of their letters changed.
  const std::string edges = "aAzZ@[`{\x7F\x80\xE1\xC1\xFA\xDA";
  std::vector<std::string> pool(400);
  for (std::string& value : pool) {
    const size_t size = random() % 41;
    for (size_t i = 0; i < size; ++i) {
      value +=
          random() % 4 == 0 ? static_cast<char>(random() % 256) : edges[random() % edges.size()];
    }
  }
  engine::AwardList list, firstHalf, secondHalf;
  std::map<std::string, std::pair<std::string, bool>> model;  // folded value -> line, confirmed
  constexpr int kSteps = 20000;
  for (int step = 0; step < kSteps; ++step) {
    std::string value = pool[random() % pool.size()];
    for (char& c : value) {
      if (random() % 2 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
    }
    const bool confirmed = random() % 5 == 0;
    const std::string key = fold(value);
    auto found = model.find(key);
    const bool changes = found == model.end() || (confirmed && !found->second.second);
    if (changes) model[key] = {value, confirmed};
    EXPECT_EQ(list.Insert(value, confirmed), changes) << value;
    (step < kSteps / 2 ? firstHalf : secondHalf).Insert(value, confirmed);
    if (step % 7 == 0) {
      EXPECT_TRUE(
          list.Present(model[key].first + "     - " + (model[key].second ? "Confirm." : "Worked")));
    }
  }
  ASSERT_EQ(list.Count(), model.size());
  std::vector<std::string> expected;
  for (const auto& [key, entry] : model)
    expected.push_back(entry.first + "     - " + (entry.second ? "Confirm." : "Worked"));
  // The model's order is the folded values'; the list's the folded lines'. They differ only
  // where one value begins another, which the sort below settles as the list does.
  std::sort(expected.begin(), expected.end(),
            [&](const std::string& a, const std::string& b) { return fold(a) < fold(b); });
  EXPECT_EQ(Lines(list), expected);
  firstHalf.Merge(secondHalf);
  EXPECT_EQ(Lines(firstHalf), expected);
  EXPECT_EQ(firstHalf.ConfirmedCount(), list.ConfirmedCount());
}

}  // namespace
