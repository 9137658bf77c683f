// What only Windows can show of the file layer: sharing held for real, the system's own error
// numbers, and names beyond the system's code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "data/ini_file.h"
#include "engine/award_list.h"
#include "engine/errors.h"
#include "engine/line_count.h"
#include "engine/line_reader.h"
#include "engine/output_file.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The UTF-8 byte count is always enough room, since no character takes more UTF-16 units than
// UTF-8 bytes: a three-byte character needs one unit, a four-byte one needs two.
std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  // The call returns the units really written, and the resize cuts the spare zeros that would
  // otherwise stay in the name. Empty input makes the call return 0, which leaves an empty string.
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                      static_cast<int>(utf8.size()), wide.data(),
                                                      static_cast<int>(wide.size()))));
  return wide;
}

// Another program's handle on a file.
class Held {
 public:
  // Windows checks sharing both ways: `share` must allow what earlier handles may do, and their
  // sharing must allow `access`. The file has to exist already.
  Held(const std::string& path, DWORD access, DWORD share)
      : handle_(CreateFileW(Wide(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~Held() {
    if (ok()) CloseHandle(handle_);
  }
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// Only AppError becomes text; any other exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const engine::AppError& e) {
    return e.what();
  }
  return "no error";
}

TEST(WindowsFiles, SourceHeldForWritingByAnotherProgram) {
  TempDir dir;
  const std::string log = dir.File("log.adi");
  WriteFile(log, "<EOH>\r\n<DXCC:3>291 <CNTY:2>AB <EOR>\r\n");
  // This handle shares both reading and writing, so a refusal below comes from how the engine
  // opens the file, not from this side.
  Held writer(log, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(writer.ok());
  EXPECT_EQ(ErrorOf([&] { engine::CountLines(log); }), "Cannot open file " + log);
  EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(log); }),
            "I/O error " + std::to_string(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFiles, OthersMayReadTheSourceButNotWriteIt) {
  TempDir dir;
  const std::string log = dir.File("log.adi");
  WriteFile(log, "<EOH>\r\n");
  engine::LineReader reader(log);
  // The temporary closes at the end of the statement, so it cannot affect the next open.
  EXPECT_TRUE(Held(log, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).ok());
  EXPECT_FALSE(Held(log, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).ok());
  // The failed open left no handle to close, so no CloseHandle call comes between it and this
  // reading of the error number.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFiles, OutputHeldOpenByAnotherProgram) {
  TempDir dir;
  const std::string out = dir.File("out.txt");
  WriteFile(out, "old\r\n");
  engine::AwardList list;
  list.Add("A     - Worked");
  {
    // The block closes this handle before the contents are compared and the append is tried again.
    Held writer(out, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.ok());
    EXPECT_EQ(ErrorOf([&] { engine::AppendLines(out, list); }),
              "I/O error " + std::to_string(ERROR_SHARING_VIOLATION));
  }
  EXPECT_EQ(ReadFile(out), "old\r\n");
  // A reader that lets others write does not stop the append.
  Held reader(out, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  engine::AppendLines(out, list);
  EXPECT_EQ(ReadFile(out), "old\r\nA     - Worked\r\n");
}

TEST(WindowsFiles, ErrorNumbersAndTheirTexts) {
  TempDir dir;
  engine::AwardList list;
  list.Add("A     - Worked");
  // A missing file in an existing folder and a missing folder are separate system errors, each
  // with its own text.
  EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(dir.File("missing.adi")); }), "File not found");
  EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(dir.File("no/such/log.adi")); }),
            "Invalid filename");
  // The output path here is the folder itself, which cannot be opened as a file for writing.
  EXPECT_EQ(ErrorOf([&] { engine::AppendLines(dir.path(), list); }), "File access denied");
}

TEST(WindowsFiles, NamesBeyondTheCodePageOpen) {
  TempDir dir;
  // The literal is split before the "d" because that letter is a hex digit and would be taken into
  // the escape before it.
  const std::string name = dir.File(
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA \xE2\x80\x94 \xE6\x97\xA5.adi");
  const HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The 13 bytes are 7 for the header line and 6 for the next, line ends included. The leading ::
  // selects the Windows function over the test helper of the same name.
  DWORD put = 0;
  ::WriteFile(file, "<EOH>\r\nline\r\n", 13, &put, nullptr);
  // The handle was opened with no sharing, so the reader could not open the file before this.
  CloseHandle(file);
  engine::LineReader reader(name);
  EXPECT_EQ(reader.ReadLine(), "<EOH>");
  EXPECT_EQ(reader.ReadLine(), "line");
  // Bytes that are not UTF-8 name no file: refused, never read as another name.
  EXPECT_NE(ErrorOf([&] { engine::LineReader bad(dir.File("\xFF\xFE.adi")); }), "no error");
}

TEST(WindowsFiles, SettingsHeldByAnotherProgramKeepTheirOldContents) {
  TempDir dir;
  const std::string path = dir.File("kelmora.ini");
  WriteFile(path, "[Files]\r\nADIF file=old.adi\r\n");
  data::IniFile ini(path);
  {
    Held other(path, GENERIC_READ, FILE_SHARE_READ);  // no sharing for the replace
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(ErrorOf([&] { ini.WriteString("Files", "ADIF file", "new.adi"); }),
              "Unable to write to " + path);
  }
  EXPECT_EQ(ReadFile(path), "[Files]\r\nADIF file=old.adi\r\n");
  // The single entry is the settings file itself: the failed save left no extra file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // The same object can save once the other handle is gone.
  ini.WriteString("Files", "ADIF file", "new.adi");
  EXPECT_EQ(ini.ReadString("Files", "ADIF file", ""), "new.adi");
}

}  // namespace
