#include "data/program_files.h"

#include "data/country_list.h"
#include "engine/file_system.h"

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

}  // namespace data
