#pragma once

#include <string>
#include <vector>

namespace extractor {

// A table as CSV text (RFC 4180): the UTF-8 byte order mark, then `header` and each of `rows`
// as a line of fields separated by commas and ended by CR LF. A field holding a comma, a double
// quote, a CR or an LF is written in double quotes, with its quotes doubled. Fields are UTF-8.
std::string CsvText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows);

}  // namespace extractor
