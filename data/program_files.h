#pragma once

#include <string>

namespace data {

// Where the program's two files are: the country list it reads and the settings file it keeps.
// Both folders end with a path separator.
struct ProgramFiles {
  std::string countryListFolder;
  std::string settingsFolder;
};

// The name of the program's folders under share/ and in the user's configuration folder.
inline constexpr const char* kProgramFolderName = "adif2tovrek";

// Where the files of a program whose executable lies in `programFolder` (ending with a path
// separator) are. Run from its own folder (the country list beside it: the build folder, the
// Windows package), both are there. Installed (the program in a "bin" folder, its country list
// in "share/adif2tovrek/" of the same prefix, none beside it), the list is read from there and
// the settings live in the user's configuration folder: `configHome` ($XDG_CONFIG_HOME, used
// when it is an absolute path) or else `home` + "/.config", then "adif2tovrek/".
ProgramFiles LocateProgramFiles(const std::string& programFolder, const std::string& configHome,
                                const std::string& home);

// The file beside a Windows program that keeps it portable; the zip ships it, the installer
// never installs it.
inline constexpr const char* kPortableMarkerName = "portable.txt";

// Where the files of a Windows program whose executable lies in `programFolder` (ending with a
// path separator) are. The country list is always beside the program. The settings stay beside
// it when the program is portable: the marker file is there, or a settings file already is (a
// new zip unpacked over an old folder keeps its settings), or `localAppData` (%LOCALAPPDATA%)
// is empty. Otherwise (installed) they live in `localAppData` + "\\adif2tovrek\\".
ProgramFiles LocateWindowsProgramFiles(const std::string& programFolder,
                                       const std::string& localAppData);

}  // namespace data
