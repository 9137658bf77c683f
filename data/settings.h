#pragma once

#include <array>
#include <string>

#include "data/ini_file.h"

namespace data {

// The file name of the settings, in the program folder.
inline constexpr const char* kSettingsFileName = "kelmora.ini";

// What the program remembers between uses.
struct Settings {
  std::string sourcePath;
  std::string outputPath;
  std::array<std::string, 3> captions = {"CNTY", "USER2", "USER3"};  // the three switches
  std::array<bool, 3> switches = {true, true, true};
  int country = -1;  // index of the selected country line, -1 for none
  std::string workedLabel;
  std::string confirmedLabel;
  // The word of an item of an award's list that the log did not give.
  std::string neededLabel;
  // The confirmations that count: QSL card, LoTW, eQSL.
  std::array<bool, 3> confirmedBy = {true, false, false};
  // The band and the mode chosen beside the entity, as their entries read ("20m", "Digital");
  // empty for all.
  std::string band;
  std::string mode;
  // What each switch counts: an award's id or a field's name, as kept in [Fields]; empty for
  // the box's default; a text that names neither is kept as typed.
  std::array<std::string, 3> awards;
  // Every entity's contacts count ("All DXCC entities"); `country` keeps the one chosen last.
  bool allEntities = false;
  // Each award with a list of its own writes every item of it, those still needed too.
  bool listNeeded = false;
  // A run writes its lists into a new file that replaces the output, instead of adding to it.
  bool replaceFile = false;
  // The result window's size as the user left it; 0 while it was never shown (nothing is
  // written then).
  int resultWidth = 0;
  int resultHeight = 0;
  // The language of the window ("de", "ja"...), as [Program] Language keeps it; empty for the
  // system's (nothing is written then).
  std::string language;
};

// The settings file of the program folder `folder` (which ends with a path separator).
class SettingsFile {
 public:
  explicit SettingsFile(const std::string& folder)
      : folder_(folder), ini_(folder + kSettingsFileName) {}

  const std::string& path() const { return ini_.path(); }

  // Reads the stored values over `settings`, which holds the current state: a missing key or a
  // value that is not a number keeps it. Empty captions get their fallbacks, and empty labels
  // the defaults "Worked", "Confirm." and "Needed", whether or not the file exists.
  void Load(Settings& settings);

  // Writes all keys in order, in one replace of the file, making its folder first when it is
  // missing (the user's configuration folder of an installed program); throws AppError
  // "Unable to write to <path>" when it can't be written, and every key then stays as it was.
  void Save(const Settings& settings);

  // [Program] Language alone, for the start, before the window (and its Load) is made; empty
  // when the file or the key is missing.
  std::string Language() const;

  // Whether Load has run: a window whose settings were never loaded shows its start state, which
  // must not overwrite the user's file.
  bool loaded() const { return loaded_; }

 private:
  std::string folder_;
  IniFile ini_;
  bool loaded_ = false;
};

}  // namespace data
