#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/files/file_system.h"

namespace engine {

// The text of the <PROGRAMID> element of the <HEADER> of the log in ADIF's XML form that `file`
// holds, trimmed: what the header says wrote the log. Read at the file's own offsets (a reading
// of the log under way is not disturbed) up to the header's end or the start of <RECORDS>, and at
// most `most` bytes of the file. Nothing when the header names no program, when the XML is not
// well formed or declares a document type, and when the file can't be read (the reading of the
// records reports what is wrong).
std::optional<std::string> AdxProgramId(files::File& file, std::int64_t most = 1 << 20);

}  // namespace engine
