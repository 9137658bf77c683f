#include "extractor/country_search.h"

#include <gtest/gtest.h>

namespace {

TEST(FindCountryTest, ByCodeOrByName) {
  const QStringList lines = {
      "",      "    1 CANADA", "  291 UNITED STATES", "   29 CANARY IS.", "\t 50 MEXICO",
      "  999", "  123 -"};
  struct Case {
    const char* typed;
    int found;
  };
  const Case cases[] = {
      {"", -1},     {"1", 1},  // the first code that starts with it, in file order
      {"29", 2},               // "291" comes before "29"
      {"5", 4},                // blanks before the code are passed over
      {"999", 5},              // a line with a code and no name
      {"can", 1},              // names without regard to case
      {"CANAR", 3}, {"united s", 2}, {"mex", 4},
      {"x", -1},    {"12a", -1},  // not all digits: a name, and none starts so
      {"-", 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extractor::FindCountry(lines, c.typed), c.found) << c.typed;
}

}  // namespace
