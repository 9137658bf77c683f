// What only Windows can show of the file layer: sharing held for real, files another program
// holds for a moment, the system's own error numbers, devices and pipes, long paths, and names
// beyond the system's code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/ini_file.h"
#include "data/settings.h"
#include "engine/awards/award_list.h"
#include "engine/base/errors.h"
#include "engine/files/file_system.h"
#include "engine/files/long_path_win32.h"
#include "engine/reading/line_reader.h"
#include "engine/run/output_file.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ErrorOf;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                      static_cast<int>(utf8.size()), wide.data(),
                                                      static_cast<int>(wide.size()))));
  return wide;
}

// Another program's handle on a file.
class Held {
 public:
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

TEST(WindowsFiles, SourceHeldForWritingByAnotherProgram) {
  TempDir dir;
  const std::string log = dir.File("log.adi");
  WriteFile(log, "<EOH>\r\n<DXCC:3>291 <CNTY:2>AB <EOR>\r\n");
  Held writer(log, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(writer.ok());
  EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(log); }),
            "I/O error " + std::to_string(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFiles, OthersMayReadTheSourceButNotWriteIt) {
  TempDir dir;
  const std::string log = dir.File("log.adi");
  WriteFile(log, "<EOH>\r\n");
  engine::LineReader reader(log);
  EXPECT_TRUE(Held(log, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).ok());
  EXPECT_FALSE(Held(log, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).ok());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFiles, OutputHeldOpenByAnotherProgram) {
  TempDir dir;
  const std::string out = dir.File("out.txt");
  WriteFile(out, "old\r\n");
  engine::AwardList list;
  list.Insert("A", false);
  {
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
  list.Insert("A", false);
  EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(dir.File("missing.adi")); }), "File not found");
  EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(dir.File("no/such/log.adi")); }),
            "Invalid filename");
  EXPECT_EQ(ErrorOf([&] { engine::AppendLines(dir.path(), list); }), "File access denied");
}

TEST(WindowsFiles, NamesBeyondTheCodePageOpen) {
  TempDir dir;
  const std::string name = dir.File(
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA \xE2\x80\x94 \xE6\x97\xA5.adi");
  const HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD put = 0;
  ::WriteFile(file, "<EOH>\r\nline\r\n", 13, &put, nullptr);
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  ini.WriteString("Files", "ADIF file", "new.adi");
  EXPECT_EQ(ini.ReadString("Files", "ADIF file", ""), "new.adi");
}

// Another program that holds `path` without sharing it for `ms` milliseconds; returns once it
// holds it.
class HeldForAMoment {
 public:
  HeldForAMoment(const std::string& path, int ms, const std::string& marker) {
    std::wstring exe = Wide(HOLD_FILE_EXE);
    for (wchar_t& c : exe)
      if (c == L'/') c = L'\\';
    std::wstring command = L"\"" + exe + L"\" \"" + Wide(path) + L"\" " + std::to_wstring(ms) +
                           L" \"" + Wide(marker) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process_) != 0;
    for (int i = 0; started_ && i < 500 && !std::filesystem::exists(marker); ++i)
      Sleep(10);
  }
  ~HeldForAMoment() {
    if (!started_) return;
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  bool started() const { return started_; }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(WindowsFiles, FilesHeldForAMomentByAnotherProgramAreWaitedFor) {
  TempDir dir;
  const std::string out = dir.File("out.txt");
  WriteFile(out, "old\r\n");
  engine::AwardList list;
  list.Insert("A", false);
  {
    HeldForAMoment other(out, 200, dir.File("held-out"));
    ASSERT_TRUE(other.started());
    EXPECT_FALSE(Held(out, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).ok());
    engine::AppendLines(out, list);
  }
  EXPECT_EQ(ReadFile(out), "old\r\nA     - Worked\r\n");

  data::SettingsFile settings(dir.path() + "/");
  WriteFile(settings.path(), "[Files]\r\nADIF file=old.adi\r\n");
  data::Settings s;
  s.sourcePath = "new.adi";
  {
    HeldForAMoment other(settings.path(), 200, dir.File("held-ini"));
    ASSERT_TRUE(other.started());
    settings.Save(s);
  }
  EXPECT_NE(ReadFile(settings.path()).find("ADIF file=new.adi\r\n"), std::string::npos);
}

TEST(WindowsFiles, ANewOutputIsRemovedThroughItsOwnHandle) {
  TempDir dir;
  const std::string path = dir.File("new.txt");
  engine::files::File file = engine::files::CreateNew(path);
  file.Write("half a list", 11);
  {
    // Another program reading it meanwhile can't keep it.
    Held other(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(other.ok());
    EXPECT_TRUE(engine::files::RemoveOpen(file, path));
    EXPECT_FALSE(file.isOpen());
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(WindowsFiles, DevicesAndPipesAreRefusedWithoutWaiting) {
  TempDir dir;
  const std::string pipe = "\\\\.\\pipe\\adif2tovrek-test-" + std::to_string(GetCurrentProcessId());
  // One instance of the pipe for each of the three opens below.
  std::vector<HANDLE> servers;
  for (int i = 0; i < 3; ++i) {
    servers.push_back(CreateNamedPipeW(Wide(pipe).c_str(), PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 4096,
                                       4096, 0, nullptr));
    ASSERT_NE(servers.back(), INVALID_HANDLE_VALUE);
  }
  engine::AwardList list;
  list.Insert("A", false);
  for (const std::string& name : {std::string("NUL"), pipe}) {
    EXPECT_EQ(ErrorOf([&] { engine::LineReader reader(name); }), "File access denied") << name;
    EXPECT_EQ(ErrorOf([&] { engine::AppendLines(name, list); }), "File access denied") << name;
  }
  for (HANDLE server : servers)
    CloseHandle(server);
}

TEST(WindowsFiles, ExtendedPathsForLongNames) {
  wchar_t current[4096];
  const DWORD size = GetCurrentDirectoryW(4096, current);
  std::wstring here(current, size);
  if (here.back() != L'\\') here += L'\\';
  const std::wstring longName(300, L'n');
  const std::wstring folder(250, L'f');
  struct Case {
    const char* what;
    std::wstring path, expected;
  };
  const Case cases[] = {
      {"short: as it is", L"C:\\logs\\log.adi", L"C:\\logs\\log.adi"},
      {"short with slashes: as it is", L"C:/logs/log.adi", L"C:/logs/log.adi"},
      {"long", L"C:\\" + longName, L"\\\\?\\C:\\" + longName},
      {"long with slashes", L"C:/" + folder + L"/log.adi", L"\\\\?\\C:\\" + folder + L"\\log.adi"},
      {"long with . and ..", L"C:\\a\\.\\b\\..\\" + longName, L"\\\\?\\C:\\a\\" + longName},
      {"long relative", longName, L"\\\\?\\" + here + longName},
      {"long network path", L"\\\\server\\share\\" + longName,
       L"\\\\?\\UNC\\server\\share\\" + longName},
      {"already extended", L"\\\\?\\C:\\" + longName, L"\\\\?\\C:\\" + longName},
      {"already extended and short", L"\\\\?\\C:\\x", L"\\\\?\\C:\\x"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(engine::files::ExtendedPath(c.path) == c.expected) << c.what;
}

// A short name relative to a deep current folder is a long path: the full path decides.
TEST(WindowsFiles, ShortNamesInADeepCurrentFolderAreExtended) {
  TempDir dir;
  std::string folder = dir.path() + "/";
  folder += std::string(240 - std::min<size_t>(folder.size(), 200), 'd');
  std::filesystem::create_directories(folder);
  std::wstring deep = Wide(folder);
  for (wchar_t& c : deep)
    if (c == L'/') c = L'\\';
  wchar_t before[4096];
  GetCurrentDirectoryW(4096, before);
  ASSERT_TRUE(SetCurrentDirectoryW(deep.c_str()));
  const std::wstring drive = deep.substr(0, 2);  // "C:"
  const std::wstring name = L"log-" + std::wstring(12, L'x') + L".adi";
  struct Case {
    const char* what;
    std::wstring path, expected;
  };
  const Case cases[] = {
      {"relative", L"sub\\" + name, L"\\\\?\\" + deep + L"\\sub\\" + name},
      {"relative with ..", L"sub\\..\\" + name, L"\\\\?\\" + deep + L"\\" + name},
      {"drive-relative", drive + name, L"\\\\?\\" + deep + L"\\" + name},
      {"absolute and short: as it is", drive + L"\\log.adi", drive + L"\\log.adi"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(engine::files::ExtendedPath(c.path) == c.expected) << c.what;
  // A file written through such a name lands where the full path says.
  engine::AwardList list;
  list.Insert("A", false);
  engine::AppendLines("out.txt", list);
  SetCurrentDirectoryW(before);
  EXPECT_EQ(ReadFile(folder + "/out.txt"), "A     - Worked\r\n");
}

TEST(WindowsFiles, RunAndSettingsWithLongPaths) {
  TempDir dir;
  // A program folder of 240 characters, and a source and output of 300.
  std::string folder = dir.path() + "/";
  while (folder.size() < 240)
    folder += std::string(std::min<size_t>(60, 240 - folder.size()), 'p') + "/";
  folder.resize(240);
  folder.back() = '/';
  std::filesystem::create_directories(folder);
  auto named = [&](const std::string& end) {
    return folder + std::string(300 - folder.size() - end.size(), 'x') + end;
  };
  const std::string log = named(".adi"), out = named(".txt");
  ASSERT_EQ(log.size(), 300u);
  WriteFile(log, "<EOH>\r\n<DXCC:3>291 <CNTY:2>AB <EOR>\r\n");
  engine::LineReader reader(log);
  EXPECT_EQ(reader.ReadLine(), "<EOH>");
  engine::AwardList list;
  list.Insert("AB", false);
  engine::AppendLines(out, list);
  engine::AppendLines(out, list);
  EXPECT_EQ(ReadFile(out), "AB     - Worked\r\nAB     - Worked\r\n");

  data::SettingsFile settings(folder);
  data::Settings s;
  s.sourcePath = log;
  settings.Save(s);
  settings.Save(s);
  data::Settings back;
  settings.Load(back);
  EXPECT_EQ(back.sourcePath, log);
}

}  // namespace
