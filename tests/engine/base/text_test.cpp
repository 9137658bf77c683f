#include "engine/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainsNoCase, FindsTheMarkAnywhereInAnyCase) {
  const std::pair<const char*, bool> cases[] = {
      {"<EOR>", true},  {"<eor>", true},   {"x <EoR> y", true}, {"<eor> <CALL:1>A", true},
      {"<<eor>", true}, {"<e<eor>", true}, {"<eo", false},      {"eor>", false},
      {"", false},      {"< eor>", false}, {"<EOH>", false},    {"<eor", false},
  };
  for (const auto& [text, found] : cases) {
    EXPECT_EQ(engine::ContainsNoCase(text, "<eor>"), found) << text;
  }
}

TEST(TrimmedControls, DropsBytesUpTo32AtBothEnds) {
  const std::pair<std::string, std::string> cases[] = {
      {" \t\r\n abc \x01\x1F ", "abc"}, {"a b", "a b"}, {"   ", ""},
      {"\xA0x\xA0", "\xA0x\xA0"},  // bytes above 127 stay
      {std::string("\0x\0", 3), "x"},
  };
  for (const auto& [text, trimmed] : cases) {
    EXPECT_EQ(engine::TrimmedControls(text), trimmed);
  }
}

}  // namespace
