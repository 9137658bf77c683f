#include "engine/run/output_check.h"

#include <vector>

#include "engine/base/text.h"
#include "engine/files/file_system.h"
#include "engine/files/io_error.h"
#include "engine/reading/adx_reader.h"

namespace engine {
namespace {

constexpr size_t kLookedAt = 64 * 1024;

std::string Refusal(const char* what, const std::string& output) {
  return std::string(what) + "\n" + output + "\nChoose another output file.";
}

// Whether the start of a file is that of an ADIF log, tagged or in XML.
bool HoldsALog(std::string_view start) {
  return ContainsNoCase(start, "<eoh>") || ContainsNoCase(start, "<eor>") || LooksLikeAdx(start);
}

}  // namespace

std::optional<std::string> OutputProblem(const std::string& source, const std::string& output) {
  if (files::SameFile(source, output)) {
    return Refusal("The output file is the ADIF source file:", output);
  }
  try {
    std::optional<files::File> existing = files::OpenExistingToUpdate(output);
    if (!existing) return std::nullopt;  // a new file, made when there is something to write
    std::vector<char> start(kLookedAt);
    size_t got = 0;
    while (got < start.size()) {
      const size_t n = existing->Read(start.data() + got, start.size() - got);
      if (n == 0) break;
      got += n;
    }
    if (HoldsALog(std::string_view(start.data(), got))) {
      return Refusal("The output file holds an ADIF log:", output);
    }
  } catch (const IoError& e) {
    // The message the write would show, with the path it was given.
    return std::string(e.what()) + ".\n" + output;
  }
  return std::nullopt;
}

}  // namespace engine
