#include "data/program_files.h"

#include <cctype>

#include "data/country_list.h"
#include "data/settings.h"
#include "engine/files/file_system.h"

namespace data {
namespace {

// `folder` without its last component: "/usr/bin/" gives "/usr/"; empty when it has none.
std::string ParentFolder(const std::string& folder) {
  if (folder.size() < 2) return {};
  const size_t slash = folder.find_last_of('/', folder.size() - 2);
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// The last component of `folder`: "/usr/bin/" gives "bin".
std::string LastComponent(const std::string& folder) {
  const size_t slash = folder.find_last_of('/', folder.size() - 2);
  return folder.substr(slash + 1, folder.size() - slash - 2);
}

// "C:\\..." or "\\\\server\\...": a path that names the same folder whatever the current one.
bool IsAbsoluteWindowsPath(const std::string& path) {
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
      separator(path[2]))
    return true;
  return path.size() >= 3 && separator(path[0]) && separator(path[1]);
}

}  // namespace

ProgramFiles LocateProgramFiles(const std::string& programFolder, const std::string& configHome,
                                const std::string& home) {
  const ProgramFiles beside{programFolder, programFolder};
  if (engine::files::IsFile(programFolder + kCountryListFileName)) return beside;
  if (programFolder.size() < 2 || LastComponent(programFolder) != "bin") return beside;
  const std::string shared = ParentFolder(programFolder) + "share/" + kProgramFolderName + "/";
  if (!engine::files::IsFile(shared + kCountryListFileName)) return beside;
  std::string config = configHome;
  if (config.empty() || config[0] != '/') {
    if (home.empty()) return beside;  // no folder of the user's: keep the program's own
    config = home + "/.config";
  }
  if (config.back() != '/') config += '/';
  return {shared, config + kProgramFolderName + "/"};
}

ProgramFiles LocateWindowsProgramFiles(const std::string& programFolder,
                                       const std::string& localAppData) {
  const ProgramFiles beside{programFolder, programFolder};
  if (!IsAbsoluteWindowsPath(localAppData)) return beside;  // unset, or nothing to rely on
  if (engine::files::IsFile(programFolder + kPortableMarkerName)) return beside;
  if (engine::files::IsFile(programFolder + kSettingsFileName)) return beside;
  std::string settings = localAppData;
  const char last = settings.back();
  if (last != '\\' && last != '/') settings += '\\';
  return {programFolder, settings + kProgramFolderName + "\\"};
}

}  // namespace data
