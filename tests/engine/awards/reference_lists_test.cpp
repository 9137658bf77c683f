#include "engine/awards/reference_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/awards/dxcc_entities.h"

namespace {

using engine::ReferenceListOf;

std::vector<std::string> Numbers(int most) {
  std::vector<std::string> numbers;
  for (int i = 1; i <= most; ++i)
    numbers.push_back(std::to_string(i));
  return numbers;
}

TEST(ReferenceLists, EachAwardsListInItsOrder) {
  const std::vector<std::string> lines = {"    0 None", "    1 CANADA",
                                          "    2 ABU AIL IS. (deleted)", "    6 ALASKA",
                                          "  291 UNITED STATES OF AMERICA"};
  const engine::DxccEntities entities(lines);
  struct Case {
    const char* award;
    size_t size;
    std::vector<std::string> start;  // the first items, in order
    std::string last;
  };
  const Case cases[] = {
      {"DXCC_ENTITY",
       3,
       {"ALASKA", "CANADA", "UNITED STATES OF AMERICA"},
       "UNITED STATES OF AMERICA"},
      {"WAS", 50, {"AK", "AL", "AR", "AZ", "CA"}, "WY"},
      {"USACA",
       3077,
       {"AK,FIRST JD (SE)", "AK,FOURTH JD (C)", "AK,SECOND JD (NW)", "AK,THIRD JD (SC)",
        "AL,AUTAUGA"},
       "WY,WESTON"},
      {"WAZ", 40, Numbers(40), "40"},
      {"ITU", 75, Numbers(75), "75"},
      {"WAC", 6, {"AF", "AS", "EU", "NA", "OC", "SA"}, "SA"},
      {"RAC",
       13,
       {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"},
       "YT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.award);
    const engine::ReferenceList* list = ReferenceListOf(c.award, entities);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Size(), c.size);
    const auto& items = list->Items();
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + c.start.size()), c.start);
    EXPECT_EQ(items.back(), c.last);
    for (size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(list->PositionOf(items[i]), i) << items[i];
  }
  // Zones by number, not as text; DC is no state of WAS; AN is never needed.
  EXPECT_EQ(ReferenceListOf("WAZ", entities)->PositionOf("3"), 2u);
  EXPECT_EQ(ReferenceListOf("ITU", entities)->PositionOf("76"), std::nullopt);
  EXPECT_EQ(ReferenceListOf("WAS", entities)->PositionOf("DC"), std::nullopt);
  EXPECT_EQ(ReferenceListOf("WAC", entities)->PositionOf("AN"), std::nullopt);
  EXPECT_EQ(ReferenceListOf("RAC", entities)->PositionOf("PQ"), std::nullopt);
  EXPECT_EQ(ReferenceListOf("USACA", entities)->PositionOf("AL,ST CLAIR"), std::nullopt);
  EXPECT_EQ(ReferenceListOf("DXCC_ENTITY", entities)->PositionOf("ABU AIL IS. (deleted)"),
            std::nullopt);
}

TEST(ReferenceLists, AwardsWithoutAList) {
  const engine::DxccEntities entities;
  for (const char* award : {"LOGGER32_CNTY", "LOGGER32_USER_2", "LOGGER32_USER_3", "IOTA", "VUCC",
                            "POTA", "SOTA", "WWFF", "DOK", "WPX", "STATE", "was", ""})
    EXPECT_EQ(ReferenceListOf(award, entities), nullptr) << award;
  // DXCC entities from an empty country list: a list with nothing to need.
  ASSERT_NE(ReferenceListOf("DXCC_ENTITY", entities), nullptr);
  EXPECT_EQ(ReferenceListOf("DXCC_ENTITY", entities)->Size(), 0u);
}

TEST(ReferenceLists, TheEntitiesEachAwardKeepsTo) {
  using Codes = std::vector<int>;
  auto scope = [](const char* award) {
    const auto codes = engine::AwardEntityScope(award);
    return Codes(codes.begin(), codes.end());
  };
  EXPECT_EQ(scope("WAS"), (Codes{291, 6, 110}));
  EXPECT_EQ(scope("USACA"), (Codes{291, 6, 110}));
  EXPECT_EQ(scope("RAC"), Codes{1});
  for (const char* award : {"DXCC_ENTITY", "WAC", "WAZ", "ITU", "IOTA", "LOGGER32_CNTY", "STATE"})
    EXPECT_EQ(scope(award), Codes{}) << award;
}

TEST(ReferenceLists, ContinentsAndProvincesAsCounted) {
  struct Case {
    const char* value;
    std::optional<std::string> counted;
  };
  const Case continents[] = {{"EU", "EU"}, {" na ", "NA"}, {"an", "AN"}, {"Oc", "OC"},
                             {"", {}},     {"EUR", {}},    {"E U", {}},  {"XX", {}}};
  for (const Case& c : continents)
    EXPECT_EQ(engine::ContinentValue(c.value), c.counted) << c.value;
  const Case provinces[] = {{"ON", "ON"}, {" qc ", "QC"}, {"PQ", "QC"}, {"pq", "QC"},
                            {"NF", "NL"}, {"nl", "NL"},   {"ny", "NY"}, {"  ", {}}};
  for (const Case& c : provinces)
    EXPECT_EQ(engine::CanadianProvinceValue(c.value), c.counted) << c.value;
}

}  // namespace
