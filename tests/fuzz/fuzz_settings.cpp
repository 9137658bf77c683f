// Feeds arbitrary bytes as the settings file: loading never fails, and after one save the file
// reads back to exactly what was saved, however often it is saved again.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/settings.h"
#include "engine/base/errors.h"

namespace {

bool Same(const data::Settings& a, const data::Settings& b) {
  return a.sourcePath == b.sourcePath && a.outputPath == b.outputPath && a.captions == b.captions &&
         a.switches == b.switches && a.country == b.country && a.workedLabel == b.workedLabel &&
         a.confirmedLabel == b.confirmedLabel;
}

data::Settings Load(const std::string& folder) {
  data::SettingsFile file(folder);
  data::Settings s;
  file.Load(s);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    // In memory where the machine has it: every save syncs the file to its disk.
    char pattern[] = "/dev/shm/fuzz-settings-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    return std::string(pattern) + "/";
  }();
  const std::string path = folder + data::kSettingsFileName;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const data::Settings first = Load(folder);
  if (first.workedLabel.empty() || first.confirmedLabel.empty()) std::abort();
  data::SettingsFile(folder).Save(first);
  const data::Settings second = Load(folder);
  data::SettingsFile(folder).Save(second);
  const data::Settings third = Load(folder);
  if (!Same(second, third)) std::abort();
  return 0;
}
