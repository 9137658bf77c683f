#include "engine/awards/field_value.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace {

struct LengthCase {
  std::string record;  // the tag "<CNTY:" starts at index 0
  std::string value;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.record));
}

class FieldLengthForms : public testing::TestWithParam<LengthCase> {};

TEST_P(FieldLengthForms, GivesValue) {
  EXPECT_EQ(engine::ExtractFieldValue(GetParam().record, "<CNTY:", 0), GetParam().value)
      << GetParam().record;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldLengthForms,
    testing::Values(
        LengthCase{"<CNTY:5>ABCDEFG", "ABCDE"}, LengthCase{"<CNTY:05>ABCDEFG", "ABCDE"},
        LengthCase{"<CNTY:+5>ABCDEFG", "ABCDE"}, LengthCase{"<CNTY: 5>ABCDEFG", "ABCDE"},
        LengthCase{"<CNTY:$5>ABCDEFG", "ABCDE"}, LengthCase{"<CNTY:x5>ABCDEFG", "ABCDE"},
        LengthCase{"<CNTY:X5>ABCDEFG", "ABCDE"}, LengthCase{"<CNTY:-5>ABCDE", ""},
        LengthCase{"<CNTY:0>", ""}, LengthCase{"<CNTY:0>ABC", ""},
        LengthCase{"<CNTY:12>AB", "AB"},  // beyond the end: shorter
        LengthCase{"<CNTY:3", ""},        // the value starts past the end
        LengthCase{"<CNTY:3>", ""}, LengthCase{"<CNTY:3?ABCD", "ABC"},  // nothing checks the ">"
        // Three or more digits are read whole.
        LengthCase{"<CNTY:012>ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
        LengthCase{"<CNTY:100>" + std::string(120, 'Q'), std::string(100, 'Q')},
        LengthCase{"<CNTY:99999999999999999999999>AB", "AB"},
        // A data type indicator is skipped.
        LengthCase{"<CNTY:3:S>ABCD", "ABC"}, LengthCase{"<CNTY:03:s>ABCD", "ABC"},
        LengthCase{"<CNTY:010:S>ABCDEFGHIJK", "ABCDEFGHIJ"}, LengthCase{"<CNTY:3:S", ""}));

struct BadLengthCase {
  std::string record;
  std::string message;
};

void PrintTo(const BadLengthCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.record));
}

class FieldLengthErrors : public testing::TestWithParam<BadLengthCase> {};

TEST_P(FieldLengthErrors, StopWithTheLengthText) {
  try {
    engine::ExtractFieldValue(GetParam().record, "<CNTY:", 0);
    FAIL() << GetParam().record;
  } catch (const engine::AppError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldLengthErrors,
    testing::Values(BadLengthCase{"<CNTY:X>ABC", "'X' is not a valid integer value"},
                    BadLengthCase{"<CNTY:A5>ABCDE", "'A5' is not a valid integer value"},
                    BadLengthCase{"<CNTY:>ABC", "'>' is not a valid integer value"},
                    BadLengthCase{"<CNTY:", "'' is not a valid integer value"},
                    BadLengthCase{"<CNTY: >AB", "' ' is not a valid integer value"},
                    BadLengthCase{"<CNTY:+>AB", "'+' is not a valid integer value"},
                    BadLengthCase{"<CNTY:$", "'$' is not a valid integer value"},
                    BadLengthCase{"<CNTY:-", "'-' is not a valid integer value"},
                    BadLengthCase{"<CNTY:x:S>AB", "'x' is not a valid integer value"}));

}  // namespace
