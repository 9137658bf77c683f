// How the texts of the settings and of the window's chooser name an award or a field.
#include "engine/awards/award_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The id or the field's name a text means, or "-" for none.
std::string Meaning(const std::optional<engine::AwardChoice>& choice) {
  if (!choice) return "-";
  return choice->award ? std::string(choice->award->id) : "field " + choice->field;
}

TEST(AwardTable, TextsAndWhatTheyMean) {
  struct Case {
    const char* text;
    const char* settings;  // ParseAwardChoice: what a stored text means
    const char* chooser;   // ChosenAward: what a typed text means
  };
  const Case cases[] = {
      // Ids and field names mean the same in both.
      {"WAZ", "WAZ", "WAZ"},
      {" waz ", "WAZ", "WAZ"},
      {"LOGGER32_CNTY", "LOGGER32_CNTY", "LOGGER32_CNTY"},
      {"sig_info", "field SIG_INFO", "field SIG_INFO"},
      {"STATE", "field STATE", "field STATE"},  // the field, not the award that reads it
      // The names an award is shown by and known by are the chooser's alone.
      {"CQ zones", "-", "WAZ"},
      {"cq-zones", "-", "WAZ"},
      {"USA-CA", "-", "USACA"},
      {"usa - ca", "-", "USACA"},
      {"US counties", "-", "USACA"},
      {"Parks on the Air", "-", "POTA"},
      {"Prefixes", "field PREFIXES", "WPX"},  // a stored field keeps meaning the field
      // A name in angle brackets is always the field of that name.
      {"<WWFF>", "field WWFF", "field WWFF"},
      {"< iota >", "field IOTA", "field IOTA"},
      {"<Prefixes>", "field PREFIXES", "field PREFIXES"},
      // Neither an award nor a field's name.
      {"", "-", "-"},
      {"   ", "-", "-"},
      {"my grid", "-", "-"},
      {"MY-GRIDSQUARE", "-", "-"},
      {"<my grid>", "-", "-"},
      {"<>", "-", "-"},
      {"<WWFF", "-", "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Meaning(engine::ParseAwardChoice(c.text)), c.settings) << '"' << c.text << '"';
    EXPECT_EQ(Meaning(engine::ChosenAward(c.text)), c.chooser) << '"' << c.text << '"';
  }
}

TEST(AwardTable, EveryAwardIsKnownByItsCommonName) {
  for (const char* name :
       {"USA-CA", "WAS", "WAZ", "ITU", "IOTA", "VUCC", "POTA", "SOTA", "WWFF", "DOK", "WPX"}) {
    const std::optional<engine::AwardChoice> choice = engine::ChosenAward(name);
    ASSERT_TRUE(choice && choice->award) << name;
    // And every award by the name the window shows.
    EXPECT_EQ(engine::ChosenAward(choice->award->name), choice) << name;
  }
}

TEST(AwardTable, WhatTheSettingsAndTheChooserShowReadsBackTheSame) {
  for (const char* text : {"WAS", "LOGGER32_USER_3", "<WWFF>", "<IOTA>", "<prefixes>", "STATE",
                           "APP_N1MM_MISCTEXT", "<USACA>"}) {
    const std::optional<engine::AwardChoice> choice = engine::ChosenAward(text);
    ASSERT_TRUE(choice) << text;
    EXPECT_EQ(engine::ParseAwardChoice(engine::SettingsText(*choice)), choice) << text;
    EXPECT_EQ(engine::ChosenAward(engine::ChooserText(*choice)), choice) << text;
  }
  // Brackets only where the bare name would mean an award.
  EXPECT_EQ(engine::SettingsText(*engine::ChosenAward("<WWFF>")), "<WWFF>");
  EXPECT_EQ(engine::SettingsText(*engine::ChosenAward("<prefixes>")), "PREFIXES");
  EXPECT_EQ(engine::ChooserText(*engine::ChosenAward("<prefixes>")), "<PREFIXES>");
  EXPECT_EQ(engine::SettingsText(*engine::ChosenAward("state")), "STATE");
  EXPECT_EQ(engine::ChooserText(*engine::ChosenAward("state")), "STATE");
  EXPECT_EQ(engine::SettingsText(*engine::ChosenAward("us states")), "WAS");
  EXPECT_EQ(engine::ChooserText(*engine::ChosenAward("was")), "US states");
}

}  // namespace
