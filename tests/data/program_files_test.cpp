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
  const std::string root = dir.path() + "/";
  for (const char* folder : {"usr/bin", "usr/share/adif2tovrek", "build/bin", "opt/tool", "home"})
    std::filesystem::create_directories(root + folder);
  WriteFile(root + "usr/share/adif2tovrek/adifDXCC.txt", "  291 USA\r\n");
  WriteFile(root + "build/bin/adifDXCC.txt", "  291 USA\r\n");
  const std::string bin = root + "usr/bin/", share = root + "usr/share/adif2tovrek/";
  const std::string home = root + "home";
  struct Case {
    const char* what;
    std::string program, configHome, home;
    data::ProgramFiles expected;
  };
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

TEST(ProgramFiles, TheSettingsFolderIsMadeWhenFirstSaved) {
  TempDir dir;
  const std::string folder = dir.path() + "/config/adif2tovrek/";
  data::SettingsFile file(folder);
  data::Settings s;
  file.Load(s);  // nothing there: nothing made
  EXPECT_FALSE(std::filesystem::exists(folder));
  file.Save(s);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "kelmora.ini"));
#ifndef _WIN32
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
#endif
}

}  // namespace
