#include "data/settings.h"

#include <optional>

#include "engine/awards/award_table.h"
#include "engine/files/file_system.h"
#include "engine/files/io_error.h"

namespace data {
namespace {

constexpr const char* kFiles = "Files";
constexpr const char* kAwards = "Awards";
constexpr const char* kAppend = "Append";
constexpr const char* kQsosInfo = "QSOs info";
constexpr const char* kKeysRead[3] = {"CNTY", "User2", "User3"};
constexpr const char* kKeysWritten[3] = {"CNTY", "USER2", "USER3"};
constexpr const char* kFallbackCaptions[3] = {"CNTY", "User2", "User3"};
constexpr const char* kConfirmedBy = "Confirmed by";
constexpr const char* kSourceKeys[3] = {"QSL card", "LoTW", "eQSL"};
constexpr const char* kFilter = "Filter";
constexpr const char* kFields = "Fields";
constexpr const char* kAllEntities = "All entities";
// [Awards] Needed is the tick that lists the items still needed, [QSOs info] Needed their word.
constexpr const char* kNeeded = "Needed";
constexpr const char* kReplace = "Replace";
constexpr const char* kResultWindow = "Result window";
constexpr const char* kProgram = "Program";
constexpr const char* kLanguage = "Language";

}  // namespace

void SettingsFile::Load(Settings& s) {
  loaded_ = true;
  if (ini_.Exists()) {
    s.sourcePath = ini_.ReadString(kFiles, "ADIF file", s.sourcePath);
    s.outputPath = ini_.ReadString(kFiles, "Tovrek file", s.outputPath);
    s.replaceFile = ini_.ReadBool(kFiles, kReplace, s.replaceFile);
    for (int i = 0; i < 3; ++i)
      s.captions[i] = ini_.ReadString(kAwards, kKeysRead[i], s.captions[i]);
    for (int i = 0; i < 3; ++i)
      s.switches[i] = ini_.ReadBool(kAppend, kKeysRead[i], s.switches[i]);
    s.country = ini_.ReadInteger(kAwards, "Country", s.country);
    for (int i = 0; i < 3; ++i) {
      if (s.captions[i].empty()) s.captions[i] = kFallbackCaptions[i];
    }
    s.workedLabel = ini_.ReadString(kQsosInfo, "Worked", s.workedLabel);
    s.confirmedLabel = ini_.ReadString(kQsosInfo, "Confirmed", s.confirmedLabel);
    s.neededLabel = ini_.ReadString(kQsosInfo, kNeeded, s.neededLabel);
    for (int i = 0; i < 3; ++i)
      s.confirmedBy[i] = ini_.ReadBool(kConfirmedBy, kSourceKeys[i], s.confirmedBy[i]);
    s.band = ini_.ReadString(kFilter, "Band", s.band);
    s.mode = ini_.ReadString(kFilter, "Mode", s.mode);
    s.allEntities = ini_.ReadInteger(kAwards, kAllEntities, s.allEntities ? 1 : 0) == 1;
    s.listNeeded = ini_.ReadBool(kAwards, kNeeded, s.listNeeded);
    for (int i = 0; i < 3; ++i)
      s.awards[i] = ini_.ReadString(kFields, kKeysWritten[i], s.awards[i]);
    s.resultWidth = ini_.ReadInteger(kResultWindow, "Width", s.resultWidth);
    s.resultHeight = ini_.ReadInteger(kResultWindow, "Height", s.resultHeight);
    s.language = ini_.ReadString(kProgram, kLanguage, s.language);
  }
  if (s.resultWidth <= 0 || s.resultHeight <= 0) s.resultWidth = s.resultHeight = 0;
  // An award that is neither an id of the table nor a field's name stays as typed: the window
  // shows it as such, and a run refuses it while its box is ticked.
  for (int i = 0; i < 3; ++i) {
    const std::optional<engine::AwardChoice> choice = engine::ParseAwardChoice(s.awards[i]);
    if (choice) s.awards[i] = engine::SettingsText(*choice);
  }
  if (s.workedLabel.empty()) s.workedLabel = "Worked";
  if (s.confirmedLabel.empty()) s.confirmedLabel = "Confirm.";
  if (s.neededLabel.empty()) s.neededLabel = "Needed";
}

std::string SettingsFile::Language() const {
  return ini_.Exists() ? ini_.ReadString(kProgram, kLanguage, "") : std::string();
}

void SettingsFile::Save(const Settings& s) {
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  std::vector<IniFile::Entry> entries = {
      {kFiles, "ADIF file", s.sourcePath},
      {kFiles, "Tovrek file", s.outputPath},
      {kFiles, kReplace, flag(s.replaceFile)},
  };
  for (int i = 0; i < 3; ++i)
    entries.push_back({kAwards, kKeysWritten[i], s.captions[i]});
  for (int i = 0; i < 3; ++i)
    entries.push_back({kAppend, kKeysWritten[i], flag(s.switches[i])});
  entries.push_back({kAwards, "Country", std::to_string(s.country)});
  entries.push_back({kAwards, kAllEntities, flag(s.allEntities)});
  entries.push_back({kAwards, kNeeded, flag(s.listNeeded)});
  entries.push_back({kQsosInfo, "Worked", s.workedLabel});
  entries.push_back({kQsosInfo, "Confirmed", s.confirmedLabel});
  entries.push_back({kQsosInfo, kNeeded, s.neededLabel});
  for (int i = 0; i < 3; ++i)
    entries.push_back({kConfirmedBy, kSourceKeys[i], flag(s.confirmedBy[i])});
  entries.push_back({kFilter, "Band", s.band});
  entries.push_back({kFilter, "Mode", s.mode});
  for (int i = 0; i < 3; ++i) {
    const std::optional<engine::AwardChoice> choice = engine::ParseAwardChoice(s.awards[i]);
    const std::string kept = choice                ? engine::SettingsText(*choice)
                             : s.awards[i].empty() ? engine::DefaultAward(i).Text()
                                                   : s.awards[i];
    entries.push_back({kFields, kKeysWritten[i], kept});
  }
  // Only once the result window was shown: the file stays as it was for those who never open it.
  if (s.resultWidth > 0 && s.resultHeight > 0) {
    entries.push_back({kResultWindow, "Width", std::to_string(s.resultWidth)});
    entries.push_back({kResultWindow, "Height", std::to_string(s.resultHeight)});
  }
  // Only when one was set: the file stays as it was for those who never chose one.
  if (!s.language.empty()) entries.push_back({kProgram, kLanguage, s.language});
  try {
    engine::files::CreateFolders(folder_);
  } catch (const engine::IoError&) {
    throw engine::AppError(
        engine::Text::Of(ENGINE_TEXT("engine", "Unable to write to %1"), {ini_.path()}));
  }
  ini_.Write(entries);
}

}  // namespace data
