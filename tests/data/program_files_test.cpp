/*
 * Checks which folders are chosen for the country list and for the settings, and when the settings
 * folder comes into being. The tests of the choice lay out a small tree in a temporary directory,
 * then pass the program's folder and the values of environment variables as plain strings, so the
 * environment of the process is not changed. The remaining test drives data::SettingsFile on a
 * folder that does not exist yet.
 */
#include "data/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/settings.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

#ifndef _WIN32  // an installed program's folders are those of Linux
TEST(ProgramFiles, BesideTheProgramOrInstalled) {
  TempDir dir;
  // Folders are passed and expected with their closing separator, and the results are compared as
  // strings, so a missing or doubled separator fails a case.
  const std::string root = dir.path() + "/";
  for (const char* folder : {"usr/bin", "usr/share/adif2tovrek", "build/bin", "opt/tool", "home"})
    std::filesystem::create_directories(root + folder);
  // The place of adifDXCC.txt decides the cases: usr/bin has none beside it but finds one in
  // usr/share/adif2tovrek, while build/bin has its own.
  WriteFile(root + "usr/share/adif2tovrek/adifDXCC.txt", "  291 USA\r\n");
  WriteFile(root + "build/bin/adifDXCC.txt", "  291 USA\r\n");
  const std::string bin = root + "usr/bin/", share = root + "usr/share/adif2tovrek/";
  const std::string home = root + "home";
  struct Case {
    const char* what;
    std::string program, configHome, home;
    data::ProgramFiles expected;
  };
  // A configuration folder that is empty or relative gives way to .config in the home folder. With
  // no home either, both results are the program's folder, even though the list in share exists.
  const Case cases[] = {
      {"installed, XDG_CONFIG_HOME set",
       bin,
       root + "cfg",
       home,
       {share, root + "cfg/adif2tovrek/"}},
      {"installed, XDG_CONFIG_HOME with its separator",
       bin,
       root + "cfg/",
       home,
       {share, root + "cfg/adif2tovrek/"}},
      {"installed, XDG_CONFIG_HOME unset", bin, "", home, {share, home + "/.config/adif2tovrek/"}},
      {"installed, XDG_CONFIG_HOME not absolute",
       bin,
       "cfg",
       home,
       {share, home + "/.config/adif2tovrek/"}},
      {"installed, no folder of the user's", bin, "", "", {bin, bin}},
      {"a list beside the program wins",
       root + "build/bin/",
       root + "cfg",
       home,
       {root + "build/bin/", root + "build/bin/"}},
      {"not in a bin folder",
       root + "opt/tool/",
       root + "cfg",
       home,
       {root + "opt/tool/", root + "opt/tool/"}},
      {"a bin folder with no list in share",
       root + "build/",
       root + "cfg",
       home,
       {root + "build/", root + "build/"}},
  };
  for (const Case& c : cases) {
    const data::ProgramFiles files = data::LocateProgramFiles(c.program, c.configHome, c.home);
    EXPECT_EQ(files.countryListFolder, c.expected.countryListFolder) << c.what;
    EXPECT_EQ(files.settingsFolder, c.expected.settingsFolder) << c.what;
  }
}

#endif

// A Windows program keeps its settings beside itself when it is portable, and in the user's
// local application data folder when it was installed.
TEST(ProgramFiles, PortableOrInstalledOnWindows) {
  TempDir dir;
  const std::string root = dir.path() + "/";
  for (const char* folder : {"installed", "zip", "old-zip", "marker-folder"})
    std::filesystem::create_directories(root + folder);
  WriteFile(root + "zip/portable.txt", "Keep the settings beside the program.\r\n");
  WriteFile(root + "old-zip/kelmora.ini", "[Files]\r\n");
  // Only the name matches here: a directory called portable.txt must not switch the program to
  // portable.
  std::filesystem::create_directories(root + "marker-folder/portable.txt");
  const std::string local = "C:\\Users\\Ann\\AppData\\Local";
  const std::string installedSettings = local + "\\adif2tovrek\\";
  struct Case {
    const char* what;
    std::string program, localAppData, expectedSettings;
  };
  // A usable LOCALAPPDATA starts with a drive and a separator, or with a server name. C:AppData
  // has a drive but no separator after it, so it depends on the current folder of that drive and
  // the program's own folder is used instead.
  const Case cases[] = {
      {"installed: neither marker nor settings beside it", root + "installed/", local,
       installedSettings},
      {"installed, LOCALAPPDATA with its separator", root + "installed/", local + "\\",
       installedSettings},
      {"installed, LOCALAPPDATA on a server", root + "installed/", "\\\\srv\\home\\Ann",
       "\\\\srv\\home\\Ann\\adif2tovrek\\"},
      {"the zip's marker", root + "zip/", local, root + "zip/"},
      {"settings already beside it", root + "old-zip/", local, root + "old-zip/"},
      {"a folder named like the marker is no marker", root + "marker-folder/", local,
       installedSettings},
      {"LOCALAPPDATA unset", root + "installed/", "", root + "installed/"},
      {"LOCALAPPDATA not absolute", root + "installed/", "AppData\\Local", root + "installed/"},
      {"LOCALAPPDATA drive-relative", root + "installed/", "C:AppData", root + "installed/"},
  };
  for (const Case& c : cases) {
    const data::ProgramFiles files = data::LocateWindowsProgramFiles(c.program, c.localAppData);
    EXPECT_EQ(files.countryListFolder, c.program) << c.what;
    EXPECT_EQ(files.settingsFolder, c.expectedSettings) << c.what;
  }
}

TEST(ProgramFiles, TheSettingsFolderIsMadeWhenFirstSaved) {
  TempDir dir;
  const std::string folder = dir.path() + "/config/adif2tovrek/";
  // Neither config nor adif2tovrek exists at this point, so Save has to create both levels.
  data::SettingsFile file(folder);
  data::Settings s;
  file.Load(s);  // nothing there: nothing made
  EXPECT_FALSE(std::filesystem::exists(folder));
  file.Save(s);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "kelmora.ini"));
#ifndef _WIN32
  // The mask drops bits such as set-group-ID, which a new folder can inherit from its parent; what
  // remains must be 0700, closed to group and others.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
#endif
}

}  // namespace
