/*
 * Checks reading and writing of INI files, mostly by comparing exact bytes, since line endings,
 * quotes and untouched lines are part of what is kept. Each test gets a temporary folder with a
 * path to a file that does not exist until the test or a write creates it. The POSIX tests also
 * change limits or masks of the whole process, so they put these back before checking results.
 */
#include "data/ini_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <filesystem>

#include "engine/base/errors.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Exists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

class IniFileTest : public testing::Test {
 protected:
  TempDir dir;
  // Must stay declared after dir: members are built in this order, and the path comes from dir.
  data::IniFile ini{dir.File("test.ini")};
};

TEST_F(IniFileTest, MissingFileGivesFallbacks) {
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadString("Files", "ADIF file", "keep"), "keep");
  EXPECT_EQ(ini.ReadInteger("Awards", "Country", 7), 7);
  EXPECT_TRUE(ini.ReadBool("Append", "CNTY", true));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
  WriteFile(ini.path(),
            "; a comment\r\n[files]\r\nadif FILE = /home/a.adi \r\n\r\n[APPEND]\nuser2=0\n"
            "[Append]\nUSER2=1\n");
  EXPECT_EQ(ini.ReadString("Files", "ADIF file", ""), "/home/a.adi");
  // The fallback is true, so false can only come from the 0 in the first section, not from a
  // failed lookup.
  EXPECT_FALSE(ini.ReadBool("Append", "User2", true));  // the first section of that name counts
}

TEST_F(IniFileTest, ValuesRoundTrip) {
  // Values that a plain write would lose or change: outer blanks, quotes of their own, and bytes
  // that are not valid UTF-8. The empty value must come back as empty and not as the fallback.
  const std::string values[] = {
      "",     "plain", " leading",    "trailing ", "\"quoted\"",      "\"",       "a\"",
      "\"\"", "  ",    "tab\tinside", "x=y",       "[not a section]", "\xE9t\xE9"};
  for (const std::string& value : values) {
    ini.WriteString("Section", "Key", value);
    EXPECT_EQ(ini.ReadString("Section", "Key", "fallback"), value) << "[" << value << "]";
  }
}

TEST_F(IniFileTest, ReadDropsBlanksAndOnePairOfQuotes) {
  // Blanks go first, then one pair of quotes: A becomes ""x"" and then "x" with its inner quotes.
  // The blanks inside B's quotes stay, C's quote has no partner and stays, and D is present but
  // empty, so its fallback is not used.
  WriteFile(ini.path(), "[S]\nA=  \"\"x\"\"  \nB=\" y \"\nC=\"z\nD=\t\n");
  EXPECT_EQ(ini.ReadString("S", "A", "-"), "\"x\"");
  EXPECT_EQ(ini.ReadString("S", "B", "-"), " y ");
  EXPECT_EQ(ini.ReadString("S", "C", "-"), "\"z");
  EXPECT_EQ(ini.ReadString("S", "D", "-"), "");
}

TEST_F(IniFileTest, LongValuesAreCut) {
  ini.WriteString("S", "K", std::string(3000, 'v'));
  // Only the value read back is checked, not whether the write or the read cuts it.
  EXPECT_EQ(ini.ReadString("S", "K", ""), std::string(2047, 'v'));
}

TEST_F(IniFileTest, WritesKeepOtherLines) {
  WriteFile(ini.path(),
            "; kept comment\n[Files]\nadif file=old\nOther=1\n\n[Mine]\nx=1\n; tail comment");
  ini.WriteString("Files", "ADIF file", "new");
  ini.WriteString("Files", "Tovrek file", "out");
  ini.WriteString("Awards", "CNTY", "County");
  // A replaced line keeps its place and its LF but takes the caller's spelling of the key. A new
  // key goes after the last filled line of its section, before the blank one, and ends in CR LF.
  // The unfinished last line gets a line end before the new section is added.
  EXPECT_EQ(ReadFile(ini.path()),
            "; kept comment\n[Files]\nADIF file=new\nOther=1\nTovrek file=out\r\n\n[Mine]\nx=1\n"
            "; tail comment\r\n\r\n[Awards]\r\nCNTY=County\r\n");
}

TEST_F(IniFileTest, LineBreaksCannotAddKeysOrSections) {
  ini.WriteString("Files", "ADIF file", "a.adi\r\n[Files]\nCountry=5\r");
  // Each CR and each LF becomes one space, so the CR LF pair gives two. The value now ends in a
  // blank, which is why the file holds it in quotes.
  EXPECT_EQ(ini.ReadString("Files", "ADIF file", ""), "a.adi  [Files] Country=5 ");
  EXPECT_EQ(ini.ReadString("Files", "Country", "none"), "none");
  EXPECT_EQ(ReadFile(ini.path()), "[Files]\r\nADIF file=\"a.adi  [Files] Country=5 \"\r\n");
}

TEST_F(IniFileTest, AllKeysOfOneWriteInOneReplace) {
  WriteFile(ini.path(), "[S]\r\nA=1\r\n");
  ini.Write({{"S", "A", "2"}, {"T", "B", "3"}, {"S", "C", "4"}});
  // C joins the existing section S although T comes before it in the call.
  EXPECT_EQ(ReadFile(ini.path()), "[S]\r\nA=2\r\nC=4\r\n\r\n[T]\r\nB=3\r\n");
}

#ifndef _WIN32  // resource limits, signals and links of POSIX systems
TEST_F(IniFileTest, FailedWriteKeepsTheOldFile) {
  const std::string expected = "Unable to write to " + ini.path();
  // A folder in the file's place.
  data::IniFile folder(dir.path());
  try {
    folder.WriteString("S", "K", "v");
    FAIL();
  } catch (const engine::AppError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.path());
  }
  // A write that fails part-way: the file size limit is lower than the new file.
  const std::string before = "[S]\r\nK=old\r\n";
  WriteFile(ini.path(), before);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // fails with an error instead.
  auto* handler = signal(SIGXFSZ, SIG_IGN);
  rlimit low = old;
  // Only the soft limit is lowered, so it can be raised again afterwards. The old file fits in 100
  // bytes, the new value of 500 does not.
  low.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &low);
  std::string message;
  try {
    ini.WriteString("S", "K", std::string(500, 'n'));
  } catch (const engine::AppError& e) {
    message = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, handler);
  EXPECT_EQ(message, expected);
  EXPECT_EQ(ReadFile(ini.path()), before);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(IniFileTest, NewFileTakesThePermissionsTheUmaskAllows) {
  const mode_t mask = umask(027);
  ini.WriteString("S", "K", "v");
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat(ini.path().c_str(), &st), 0);
  // A mask of 027 takes group write and all rights of others from 0666, which leaves 0640.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A file that is there keeps its own.
  chmod(ini.path().c_str(), 0604);
  ini.WriteString("S", "K", "w");
  ASSERT_EQ(stat(ini.path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST_F(IniFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  std::filesystem::create_directory(dir.File("real"));
  WriteFile(dir.File("real/settings.ini"), "; kept\r\n");
  // The relative target is resolved from the link's own folder, not from the working directory.
  std::filesystem::create_symlink("real/settings.ini", ini.path());
  ini.WriteString("S", "K", "v");
  EXPECT_TRUE(std::filesystem::is_symlink(ini.path()));
  EXPECT_EQ(ReadFile(dir.File("real/settings.ini")), "; kept\r\n\r\n[S]\r\nK=v\r\n");
  // One entry means that no temporary file stays beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("real")), {}), 1);
}

#endif

TEST_F(IniFileTest, NumbersAndSwitches) {
  WriteFile(ini.path(), "[A]\nn=$10\nbad=yes\ntwo=2\nzero=0\n");
  // A leading $ marks a hexadecimal number, so $10 is 16.
  EXPECT_EQ(ini.ReadInteger("A", "n", 0), 16);
  EXPECT_EQ(ini.ReadInteger("A", "bad", 5), 5);
  EXPECT_TRUE(ini.ReadBool("A", "two", false));
  EXPECT_FALSE(ini.ReadBool("A", "zero", true));
  // Asked with both fallbacks, as "yes" is no number and a single call could not tell a fallback
  // from a parsed value.
  EXPECT_TRUE(ini.ReadBool("A", "bad", true));
  EXPECT_FALSE(ini.ReadBool("A", "bad", false));
  ini.WriteInteger("A", "n", -1);
  ini.WriteBool("A", "zero", true);
  EXPECT_EQ(ini.ReadString("A", "n", ""), "-1");
  EXPECT_EQ(ini.ReadString("A", "zero", ""), "1");
}

}  // namespace
