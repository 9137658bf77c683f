#include "engine/awards/tag_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// What the matcher must give: the text in upper case begins with the tag.
bool Reference(std::string_view tag, std::string_view text) {
  if (tag.empty() || text.size() < tag.size()) return false;
  for (size_t i = 0; i < tag.size(); ++i) {
    const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 32) : text[i];
    if (c != tag[i]) return false;
  }
  return true;
}

bool Matches(std::string_view tag, std::string_view text) {
  return engine::TagMatcher(tag).At(text.data(), text.size());
}

TEST(TagMatcher, LettersInEitherCaseEveryOtherByteExactly) {
  struct Case {
    std::string tag, text;
    bool found;
  };
  const Case cases[] = {
      {"<CNTY:", "<cnty:5>", true},
      {"<CNTY:", "<CnTy:", true},                 // as long as the tag: no byte after it is read
      {"<CNTY:", "<CNTY", false},                 // shorter than the tag
      {"<QSL_RCVD:", "<QSL\x7FRCVD:1>Y", false},  // '_' is not DEL in another case
      {"<QSL_RCVD:", "<qsl_rcvd:1>Y", true},
      {"<DXCC:3>291", "<dxcc:3>291", true},
      {"<DXCC:3>291", "<dxcc:3>29", false},
      {"<dxcc:3>291", "<dxcc:3>291", false},  // a lower-case letter in the tag matches nowhere
      {"<DXCC:3>@", "<DXCC:3>`", false},      // '@' and '`' differ by the case bit only
      {"<", "<", true},
      {"", "<", false},
      {"<APP_LOGGER32_USER_2:", "<App_Logger32_User_2:3>abc", true},
      {"<APP_LOGGER32_USER_2:", "<App_Logger32_User_3:3>abc", false},
      {std::string("<DXCC:40>") + std::string(40, '7'), "<dxcc:40>" + std::string(40, '7'), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Matches(c.tag, c.text), c.found) << c.tag << " in " << c.text;
    EXPECT_EQ(Reference(c.tag, c.text), c.found) << c.tag << " in " << c.text;
  }
}

// Tags of every length up to past the word-wise limit, compared at every place of texts made of
// the bytes around both cases' letters, agree with the plain comparison.
TEST(TagMatcher, AgreesWithAPlainComparison) {
  std::mt19937 random(11);
  const std::string bytes = "aAzZ@[`{_\x7F<:>0\x80\xE1\xC1";
  for (int round = 0; round < 3000; ++round) {
    std::string tag = "<";
    const size_t size = random() % 40;
    for (size_t i = 0; i < size; ++i) {
      char c = bytes[random() % bytes.size()];
      if (c >= 'a' && c <= 'z' && random() % 8 != 0) c = static_cast<char>(c - 32);
      tag += c;
    }
    std::string text;
    for (int i = 0; i < 3; ++i) {  // the tag in mixed case, with some bytes changed
      for (char c : tag) {
        if (random() % 2 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
        if (random() % 60 == 0) c = bytes[random() % bytes.size()];
        text += c;
      }
    }
    const engine::TagMatcher matcher(tag);
    for (size_t at = 0; at <= text.size(); ++at) {
      const std::string_view rest = std::string_view(text).substr(at);
      ASSERT_EQ(matcher.At(rest.data(), rest.size()), Reference(tag, rest))
          << tag << " in " << rest;
      if (!rest.empty() && rest[0] == '<' && rest.size() > 1 && Reference(tag, rest)) {
        EXPECT_EQ(matcher.SecondSlot(), tag.size() < 2 ? -1 : engine::TagMatcher::Slot(rest[1]));
      }
    }
  }
}

}  // namespace
