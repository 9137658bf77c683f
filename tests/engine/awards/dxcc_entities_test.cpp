#include "engine/awards/dxcc_entities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Name = std::optional<std::string_view>;

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  return lines;
}

TEST(DxccEntities, ReadsTheLogsValueAsACode) {
  const std::pair<const char*, std::optional<int>> cases[] = {{"291", 291},
                                                              {"0291", 291},
                                                              {" 6 ", 6},
                                                              {"\t110\r\n", 110},
                                                              {"0", 0},
                                                              {"000", 0},
                                                              {"", {}},
                                                              {"  ", {}},
                                                              {"K", {}},
                                                              {"29 1", {}},
                                                              {"-1", {}},
                                                              {"+1", {}},
                                                              {"1.0", {}},
                                                              {"0000000001234567890", {}},
                                                              {"0000000000123456789", 123456789}};
  for (const auto& [value, code] : cases)
    EXPECT_EQ(engine::ReadDxccCode(value), code) << value;
}

TEST(DxccEntities, TheNamesOfTheCountryList) {
  const std::vector<std::string> lines = {
      "\xEF\xBB\xBF    0 None (the contacted station is known to not be within a DXCC entity)",
      "    1 CANADA",
      "    1 CANADA AGAIN",  // the first line of a code wins
      "    2 ABU AIL IS. (deleted)",
      "    8 ALDABRA (Deleted)  ",
      "  012 ANGUILLA",  // leading zeros in the list too
      "   13   ANTARCTICA  \r",
      "   14",             // no name
      "15ASIATIC RUSSIA",  // no blank after the code
      "CANADA 1",
      "",
      "  291 UNITED STATES OF AMERICA"};
  const engine::DxccEntities entities(lines);
  const std::pair<const char*, Name> cases[] = {{"1", "CANADA"},
                                                {"0001", "CANADA"},
                                                {"2", "ABU AIL IS. (deleted)"},
                                                {"8", "ALDABRA (Deleted)"},
                                                {"12", "ANGUILLA"},
                                                {"13", "ANTARCTICA"},
                                                {"291", "UNITED STATES OF AMERICA"},
                                                {"0", {}},
                                                {"00", {}},
                                                {"14", {}},
                                                {"15", {}},
                                                {"3", {}},
                                                {"CANADA", {}},
                                                {"", {}}};
  for (const auto& [value, name] : cases)
    EXPECT_EQ(entities.NameOf(value), name) << value;
  EXPECT_EQ(
      entities.Current().Items(),
      (std::vector<std::string>{"ANGUILLA", "ANTARCTICA", "CANADA", "UNITED STATES OF AMERICA"}));
}

TEST(DxccEntities, TheProgramsCountryList) {
  const engine::DxccEntities entities(LinesOf(COUNTRY_LIST_DIR "/adifDXCC.txt"));
  const auto& current = entities.Current().Items();
  EXPECT_EQ(current.size(), 340u);
  EXPECT_TRUE(std::is_sorted(current.begin(), current.end()));
  EXPECT_EQ(std::adjacent_find(current.begin(), current.end()), current.end());
  for (const std::string& name : current)
    EXPECT_FALSE(engine::IsDeletedEntity(name)) << name;
  EXPECT_EQ(entities.NameOf("1"), Name("CANADA"));
  EXPECT_EQ(entities.NameOf("006"), Name("ALASKA"));
  EXPECT_EQ(entities.NameOf("110"), Name("HAWAII"));
  EXPECT_EQ(entities.NameOf("291"), Name("UNITED STATES OF AMERICA"));
  EXPECT_EQ(entities.NameOf("2"), Name("ABU AIL IS. (deleted)"));
  EXPECT_EQ(entities.NameOf("0"), std::nullopt);
  EXPECT_EQ(entities.NameOf("999"), std::nullopt);
  EXPECT_NE(entities.Current().PositionOf("CANADA"), std::nullopt);
  EXPECT_EQ(entities.Current().PositionOf("ABU AIL IS. (deleted)"), std::nullopt);
}

}  // namespace
