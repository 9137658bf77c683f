#pragma once

#include <optional>
#include <string>

#include "engine/base/user_text.h"

namespace engine {

// What is wrong with `output` as the output of a run over the log at `source`, found before the
// log is read, as the text of an error message; nothing when the run may go on. The output must
// not be the log itself (judged by the file's identity, however the paths are spelled and
// through whatever links), nor hold a log: in its first 64 KB, the start of an ADX log, or,
// leaving out the lines this program writes into its lists (those holding the separator of a
// value and its status, and headings, which end in a colon), a line that starts with a data
// specifier ("<NAME:n>" or "<NAME:n:T>") and a line holding "<eoh>" or "<eor>" in any case. What
// the write would meet now (a folder, a missing folder, a device, an existing file that can't be
// opened to add to, a folder where no file can be made) is reported with the write's own message
// and the path. An existing file is only read; a new one is made and removed at once, to learn
// whether it can be made.
std::optional<Text> OutputProblem(const std::string& source, const std::string& output);

}  // namespace engine
