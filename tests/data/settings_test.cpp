#include "data/settings.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <filesystem>

#include "engine/base/errors.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Exists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

class SettingsTest : public testing::Test {
 protected:
  std::string Path() const { return dir.File("kelmora.ini"); }
  // Reads the file through a new SettingsFile, so nothing is carried over from an object that
  // saved. A load counts as done even when there was no file to read.
  data::Settings Loaded() {
    data::SettingsFile file(dir.path() + "/");
    data::Settings s;
    // Set before Load to show that a file without a Country key leaves the caller's value alone.
    s.country = 264;
    file.Load(s);
    EXPECT_TRUE(file.loaded());
    return s;
  }

  TempDir dir;
};

TEST_F(SettingsTest, FirstUse) {
  const data::Settings s = Loaded();
  EXPECT_EQ(s.sourcePath, "");
  EXPECT_EQ(s.outputPath, "");
  EXPECT_EQ(s.captions, (std::array<std::string, 3>{"CNTY", "USER2", "USER3"}));
  EXPECT_EQ(s.switches, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(s.country, 264);
  EXPECT_EQ(s.workedLabel, "Worked");
  EXPECT_EQ(s.confirmedLabel, "Confirm.");
  EXPECT_EQ(s.confirmedBy, (std::array<bool, 3>{true, false, false}));  // the card alone
  EXPECT_EQ(s.neededLabel, "Needed");
  EXPECT_FALSE(s.listNeeded);
  EXPECT_FALSE(s.replaceFile);  // runs add to the output
  EXPECT_FALSE(Exists(Path()));
}

TEST_F(SettingsTest, AllKeysRoundTrip) {
  data::Settings s;
  s.sourcePath = "/home/op/log 2024.adi";
  s.outputPath = " /tmp/out.txt";
  s.captions = {"Counties", "", "Grid \"squares\""};
  s.switches = {false, true, false};
  s.country = 12;
  s.workedLabel = "Gearbeitet";
  s.confirmedLabel = "Bestätigt";
  s.confirmedBy = {false, true, true};
  s.band = "20m";
  s.mode = "Digital";
  s.awards = {"waz", "", "sig_info"};
  s.allEntities = true;
  s.neededLabel = "Fehlt";
  s.listNeeded = true;
  s.replaceFile = true;
  data::SettingsFile file(dir.path() + "/");
  EXPECT_FALSE(file.loaded());
  file.Save(s);
  EXPECT_EQ(ReadFile(Path()),
            "[Files]\r\nADIF file=/home/op/log 2024.adi\r\nTovrek file=\" /tmp/out.txt\"\r\n"
            "Replace=1\r\n\r\n"
            "[Awards]\r\nCNTY=Counties\r\nUSER2=\r\nUSER3=\"Grid \"squares\"\"\r\nCountry=12\r\n"
            "All entities=1\r\nNeeded=1\r\n\r\n"
            "[Append]\r\nCNTY=0\r\nUSER2=1\r\nUSER3=0\r\n\r\n"
            "[QSOs info]\r\nWorked=Gearbeitet\r\nConfirmed=Bestätigt\r\nNeeded=Fehlt\r\n\r\n"
            "[Confirmed by]\r\nQSL card=0\r\nLoTW=1\r\neQSL=1\r\n\r\n"
            "[Filter]\r\nBand=20m\r\nMode=Digital\r\n\r\n"
            "[Fields]\r\nCNTY=WAZ\r\nUSER2=LOGGER32_USER_2\r\nUSER3=SIG_INFO\r\n");
  const data::Settings back = Loaded();
  EXPECT_EQ(back.sourcePath, s.sourcePath);
  EXPECT_EQ(back.outputPath, s.outputPath);
  EXPECT_EQ(back.captions, (std::array<std::string, 3>{"Counties", "User2", "Grid \"squares\""}));
  EXPECT_EQ(back.switches, s.switches);
  EXPECT_EQ(back.country, 12);
  EXPECT_EQ(back.workedLabel, s.workedLabel);
  EXPECT_EQ(back.confirmedLabel, s.confirmedLabel);
  EXPECT_EQ(back.confirmedBy, s.confirmedBy);
  EXPECT_EQ(back.band, "20m");
  EXPECT_EQ(back.mode, "Digital");
  EXPECT_EQ(back.awards, (std::array<std::string, 3>{"WAZ", "LOGGER32_USER_2", "SIG_INFO"}));
  EXPECT_TRUE(back.allEntities);
  EXPECT_EQ(back.neededLabel, "Fehlt");
  EXPECT_TRUE(back.listNeeded);
  EXPECT_TRUE(back.replaceFile);
}

TEST_F(SettingsTest, NeededListsReplaceAndTheThirdWord) {
  // A file written before these keys existed lists no needed items, adds to the output and
  // names a needed item "Needed". The tick and the word share a key's name in two sections,
  // and each is read from its own; the ticks are read as the switches are.
  struct Case {
    const char* file;
    bool listNeeded, replaceFile;
    const char* word;
  };
  const Case cases[] = {
      {"[Files]\nADIF file=x\n[Awards]\nCountry=3\n[QSOs info]\nWorked=W\n", false, false,
       "Needed"},
      {"[Awards]\nNeeded=1\n[Files]\nReplace=1\n[QSOs info]\nNeeded=Fehlt\n", true, true, "Fehlt"},
      {"[awards]\nneeded=2\n[files]\nREPLACE=0\n[qsos INFO]\nneeded=\n", true, false, "Needed"},
      {"[QSOs info]\nNeeded=1\n[Files]\nReplace=yes\n", false, false, "1"},
  };
  for (const Case& c : cases) {
    WriteFile(Path(), c.file);
    const data::Settings s = Loaded();
    EXPECT_EQ(s.listNeeded, c.listNeeded) << c.file;
    EXPECT_EQ(s.replaceFile, c.replaceFile) << c.file;
    EXPECT_EQ(s.neededLabel, c.word) << c.file;
  }
}

TEST_F(SettingsTest, AwardsOfTheBoxes) {
  // A file written before the awards existed, or one whose awards are empty or unknown, gives
  // every box its default (empty), and every entity is not asked for; a text that is no field
  // name is kept as typed (the window shows it, and refuses it at Start).
  struct Case {
    std::string text;
    std::array<std::string, 3> awards;
    bool all;
  };
  const Case cases[] = {
      {"[Awards]\r\nCountry=3\r\n", {"", "", ""}, false},
      {"[Fields]\r\nCNTY=\r\nUSER2=not a field\r\nUSER3=Pota\r\n[Awards]\r\nAll entities=2\r\n",
       {"", "not a field", "POTA"},
       false},
      {"[fields]\r\ncnty=my_state\r\n[awards]\r\nall entities=1\r\n", {"MY_STATE", "", ""}, true},
  };
  for (const Case& c : cases) {
    WriteFile(Path(), c.text);
    const data::Settings s = Loaded();
    EXPECT_EQ(s.awards, c.awards) << c.text;
    EXPECT_EQ(s.allEntities, c.all) << c.text;
  }
}

TEST_F(SettingsTest, HandEditedFile) {
  // Sections and keys are found in any case and with bare line feeds. The value yes is no number
  // and keeps the default of on, 0x0 is a hexadecimal zero and turns its switch off, and an empty
  // worked= keeps the default label.
  WriteFile(Path(),
            "[awards]\nuser2=\nUSER3=Third\ncountry=5000\n[APPEND]\ncnty=yes\nUser2=2\nuser3=0x0\n"
            "[QSOs Info]\nworked=\nCONFIRMED=  QSL  \n");
  const data::Settings s = Loaded();
  EXPECT_EQ(s.captions, (std::array<std::string, 3>{"CNTY", "User2", "Third"}));
  EXPECT_EQ(s.switches, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(s.country, 5000);  // the window selects nothing for an index beyond its list
  EXPECT_EQ(s.workedLabel, "Worked");
  EXPECT_EQ(s.confirmedLabel, "QSL");
}

TEST_F(SettingsTest, ConfirmationSources) {
  // Read as the switches are: any number other than 0 is on, anything else keeps the default
  // (card on, LoTW and eQSL off), and a file written before these keys existed keeps it too.
  struct Case {
    const char* file;
    std::array<bool, 3> expected;
  };
  // The spaces around 0 are removed before it is read as a number. x0 is hexadecimal zero, so it
  // turns the card off, while 1.0 is no integer and leaves eQSL at its default.
  const Case cases[] = {
      {"[Files]\nADIF file=x\n", {true, false, false}},
      {"[Confirmed by]\n", {true, false, false}},
      {"[confirmed BY]\nqsl CARD=0\nlotw=2\nEQSL=$1\n", {false, true, true}},
      {"[Confirmed by]\nQSL card= 0 \nLoTW=yes\neQSL=-1\n", {false, false, true}},
      {"[Confirmed by]\nQSL card=x0\nLoTW=0X0\neQSL=1.0\n", {false, false, false}},
  };
  for (const Case& c : cases) {
    WriteFile(Path(), c.file);
    EXPECT_EQ(Loaded().confirmedBy, c.expected) << c.file;
  }
}

TEST_F(SettingsTest, EmptyCaptionsGetFallbacks) {
  // A key that is present but empty gives User2, whereas a missing key gives USER2, as on first
  // use.
  WriteFile(Path(), "[Awards]\nCNTY=\nUSER2=\nUSER3=\n");
  EXPECT_EQ(Loaded().captions, (std::array<std::string, 3>{"CNTY", "User2", "User3"}));
}

#ifndef _WIN32  // resource limits, signals and links of POSIX systems
TEST_F(SettingsTest, FailedSaveLeavesEveryKeyAsItWas) {
  WriteFile(Path(), "; mine\r\n[Files]\r\nADIF file=old.adi\r\n");
  data::Settings s;
  s.sourcePath = std::string(60, 's');
  s.outputPath = std::string(60, 'o');
  data::SettingsFile file(dir.path() + "/");
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default this signal ends the process when a write passes the limit; ignored, it lets the
  // write fail with an error that Save can report.
  auto* handler = signal(SIGXFSZ, SIG_IGN);
  rlimit low = old;
  low.rlim_cur = 100;  // room for the first keys only
  setrlimit(RLIMIT_FSIZE, &low);
  std::string message;
  try {
    file.Save(s);
  } catch (const engine::AppError& e) {
    message = e.what();
  }
  // The limit holds for the whole process, so it is lifted before the checks and the tests that
  // follow.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, handler);
  EXPECT_EQ(message, "Unable to write to " + Path());
  EXPECT_EQ(ReadFile(Path()), "; mine\r\n[Files]\r\nADIF file=old.adi\r\n");
  // One entry means that the failed save left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
#endif

TEST_F(SettingsTest, FolderInThePlaceOfTheFile) {
  std::filesystem::create_directory(Path());
  const data::Settings s = Loaded();  // nothing to read
  EXPECT_EQ(s.workedLabel, "Worked");
  data::SettingsFile file(dir.path() + "/");
  try {
    file.Save(s);
    // Reached only if Save did not throw; FAIL returns from the test at once.
    FAIL();
  } catch (const engine::AppError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + Path());
  }
}

}  // namespace

namespace {

// [Program] Language: read for the start and by Load, written only when set, so that a file
// without it stays byte for byte as it was.
TEST_F(SettingsTest, LanguageWrittenOnlyWhenSet) {
  data::SettingsFile file(dir.path() + "/");
  EXPECT_EQ(file.Language(), "");  // no file
  data::Settings s;
  file.Save(s);
  const std::string without = ReadFile(Path());
  EXPECT_EQ(without.find("[Program]"), std::string::npos);
  EXPECT_EQ(file.Language(), "");
  s.language = "de";
  file.Save(s);
  EXPECT_TRUE(ReadFile(Path()).ends_with("\r\n\r\n[Program]\r\nLanguage=de\r\n"));
  EXPECT_EQ(file.Language(), "de");
  EXPECT_EQ(Loaded().language, "de");
  // Saved again as loaded, the key stays.
  file.Save(Loaded());
  EXPECT_TRUE(ReadFile(Path()).ends_with("\r\n\r\n[Program]\r\nLanguage=de\r\n"));
}

}  // namespace
