#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/reading/line_reader.h"

namespace engine {

// Whether the data at the start of a log (after a UTF-8 byte order mark and blanks) is an XML
// declaration or an <ADX> element: a log in ADIF's XML form.
bool LooksLikeAdx(std::string_view start);

// What the reading of an ADX log reports to its caller.
struct AdxHooks {
  // Called after every record with the bytes of the log read since the last call; true when
  // pending events are due now.
  std::function<bool(size_t bytes)> due;
  // Serves pending events with the position reached in the file; false stops the reading.
  std::function<bool(std::int64_t position)> serve;
  // Called for every record, with its fields written as an ADI record's text would hold them
  // (" <NAME:length>value" each, in the order they come; lengths in bytes of UTF-8).
  std::function<void(std::string_view text)> onRecord;
};

// Reads the log in ADIF's XML form that `reader` holds from its start, `blockSize` bytes at a
// time, with a streaming XML parser: the <RECORD> elements of <RECORDS> are the records, each
// child element a field named for it (any case); <APP PROGRAMID="P" FIELDNAME="F"> is the field
// APP_P_F and <USERDEF FIELDNAME="F"> the field F. A field's value is its text, entities and
// character references decoded, the text of any element inside it included. Serves once before
// the first record. Returns the position where the data ended, or nothing when `serve` stopped
// the reading. Throws AppError "Not a valid ADX file: <what is wrong> at line <n>" for XML that
// is not well formed or a log without <RECORDS>. Memory holds a block and a record.
std::optional<std::int64_t> ReadAdxRecords(LineReader& reader, const AdxHooks& hooks,
                                           size_t blockSize = size_t{1} << 16);

}  // namespace engine
