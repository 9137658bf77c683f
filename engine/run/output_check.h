#pragma once

#include <optional>
#include <string>

namespace engine {

// What is wrong with `output` as the output of a run over the log at `source`, found before the
// log is read, as the text of an error message; nothing when the run may go on. The output must
// not be the log itself (judged by the file's identity, however the paths are spelled and
// through whatever links), nor hold a log (an "<eoh>" or "<eor>" in any case in its first 64 KB,
// or the start of an ADX log); and what the write would meet now (a folder, a missing folder, a
// device, an existing file that can't be opened to add to) is reported with the write's own
// message and the path. Nothing is created or changed.
std::optional<std::string> OutputProblem(const std::string& source, const std::string& output);

}  // namespace engine
