#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reading/line_reader.h"
#include "engine/reading/record_scanner.h"

namespace engine {

// Whether a log is in ADIF's XML form, judged by `start`, the bytes it begins with: after an
// optional byte order mark (UTF-8, or UTF-16 in either byte order), blanks, XML comments and
// processing instructions, an XML declaration or an <ADX> element (or a document type naming
// one, which the reading refuses). A comment or instruction
// that runs past `start` counts as XML (an ADI log never begins with one).
bool LooksLikeAdx(std::string_view start);

// Whether a file that begins with `start` looks like UTF-16 text without a byte order mark: its
// first characters ASCII, with a zero byte before (big-endian) or after (little-endian) each.
bool LooksLikeUtf16WithoutMark(std::string_view start);

// Reads the log in ADIF's XML form that `reader` holds from its start, `blockSize` bytes at a
// time, with libexpat, a streaming parser made for untrusted input and linear in it; the hooks
// are ScanRecords', called as it calls them. The <RECORD> elements of <RECORDS> are the records,
// each child element a field named for it (any case); <APP PROGRAMID="P" FIELDNAME="F"> is the
// field APP_P_F and <USERDEF FIELDNAME="F"> the field F (a name holding a blank, "<", ">" or ":",
// which attributes can, makes no field: it could pass for a tag). A field's value is its text,
// character references decoded, the text of any element inside it included; each line break in it
// (CR, LF or CR LF, written or as references) becomes one space, as an ADI record's lines are
// joined. A record's text is its fields written as an ADI record's text would hold them
// (" <NAME:length>value" each, in the order they come, lengths in bytes of UTF-8), added at the
// end of `recordText` only when it holds `wanted`. The log is read whole: a Ctrl-Z byte is data.
// UTF-8, UTF-16, ISO-8859-1 and US-ASCII are read as declared; values are given in UTF-8.
// Nothing a log names is ever fetched or opened, and a document type declaration (which could
// declare entities or attribute defaults) is refused. Throws AppError "Not a valid ADX file:
// <what is wrong> at line <n>" for such a log, XML that is not well formed or declares another
// encoding, and a log without <RECORDS>. Memory holds a block and a record.
std::optional<std::int64_t> ReadAdxRecords(LineReader& reader, std::string_view wanted,
                                           std::string& recordText, const ScanHooks& hooks,
                                           size_t blockSize = kScanBlockSize);

}  // namespace engine
