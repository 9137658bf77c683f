#include "data/settings.h"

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

}  // namespace

void SettingsFile::Load(Settings& s) {
  loaded_ = true;
  if (ini_.Exists()) {
    s.sourcePath = ini_.ReadString(kFiles, "ADIF file", s.sourcePath);
    s.outputPath = ini_.ReadString(kFiles, "Tovrek file", s.outputPath);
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
    for (int i = 0; i < 3; ++i)
      s.confirmedBy[i] = ini_.ReadBool(kConfirmedBy, kSourceKeys[i], s.confirmedBy[i]);
    s.band = ini_.ReadString(kFilter, "Band", s.band);
    s.mode = ini_.ReadString(kFilter, "Mode", s.mode);
  }
  if (s.workedLabel.empty()) s.workedLabel = "Worked";
  if (s.confirmedLabel.empty()) s.confirmedLabel = "Confirm.";
}

void SettingsFile::Save(const Settings& s) {
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  std::vector<IniFile::Entry> entries = {
      {kFiles, "ADIF file", s.sourcePath},
      {kFiles, "Tovrek file", s.outputPath},
  };
  for (int i = 0; i < 3; ++i)
    entries.push_back({kAwards, kKeysWritten[i], s.captions[i]});
  for (int i = 0; i < 3; ++i)
    entries.push_back({kAppend, kKeysWritten[i], flag(s.switches[i])});
  entries.push_back({kAwards, "Country", std::to_string(s.country)});
  entries.push_back({kQsosInfo, "Worked", s.workedLabel});
  entries.push_back({kQsosInfo, "Confirmed", s.confirmedLabel});
  for (int i = 0; i < 3; ++i)
    entries.push_back({kConfirmedBy, kSourceKeys[i], flag(s.confirmedBy[i])});
  entries.push_back({kFilter, "Band", s.band});
  entries.push_back({kFilter, "Mode", s.mode});
  try {
    engine::files::CreateFolders(folder_);
  } catch (const engine::IoError&) {
    throw engine::AppError("Unable to write to " + ini_.path());
  }
  ini_.Write(entries);
}

}  // namespace data
