#include "csv_reader.h"

#include <gtest/gtest.h>

namespace result_testing {

CsvRows ReadCsv(const std::string& text) {
  CsvRows rows;
  const std::string bom = "\xEF\xBB\xBF";
  if (text.compare(0, bom.size(), bom) != 0) {
    ADD_FAILURE() << "no byte order mark";
    return rows;
  }
  size_t at = bom.size();
  std::vector<std::string> record;
  std::string field;
  while (at < text.size()) {
    if (text[at] == '"') {
      // A quoted field: up to the quote that is not doubled.
      ++at;
      for (;;) {
        if (at >= text.size()) {
          ADD_FAILURE() << "a quoted field is not closed";
          return rows;
        }
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += text[at++];
      }
    } else {
      while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
        if (text[at] == '"') ADD_FAILURE() << "a quote inside an unquoted field at " << at;
        field += text[at++];
      }
    }
    record.push_back(std::move(field));
    field.clear();
    if (at < text.size() && text[at] == ',') {
      ++at;
      continue;
    }
    if (text.compare(at, 2, "\r\n") != 0) {
      ADD_FAILURE() << "a record does not end with CR LF at " << at;
      return rows;
    }
    at += 2;
    rows.push_back(std::move(record));
    record.clear();
  }
  if (!record.empty()) ADD_FAILURE() << "the last record has no CR LF";
  return rows;
}

}  // namespace result_testing
