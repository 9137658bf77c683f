#pragma once

#include <string>
#include <vector>

namespace result_testing {

using CsvRows = std::vector<std::vector<std::string>>;

// Reads CSV text as RFC 4180 has it, after a UTF-8 byte order mark that must be there: records
// ended by CR LF, fields separated by commas, a field in double quotes holding anything with its
// quotes doubled. Fails the test (and returns what it read) on text that breaks those rules.
CsvRows ReadCsv(const std::string& text);

}  // namespace result_testing
