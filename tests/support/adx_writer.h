#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// The ADX twin of an ADI log: the same records with the same fields and values, written in
// ADIF's XML form; application fields (APP_P_F) as <APP PROGRAMID="P" FIELDNAME="F">. Values are
// escaped, every other one in a CDATA section, so that both ways of writing text are read; a
// blank in a value that no other blank follows is written as a line break in turn (CR, LF or
// CR LF, written or as character references), which the reading makes one blank again.
// Nothing when the log can't be written faithfully: no header end, a field that is not a plain
// "<NAME:length>" or "<NAME:length:type>" tag, a name XML can't take, a value that runs past the
// end, holds a line break or bytes that XML text can't hold (control characters, bytes that are
// not UTF-8), text outside fields other than blanks, text after a header or record end on its
// line, or an entity field not written in its plain form.
inline std::optional<std::string> AdxOf(std::string_view adi) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  auto nameChar = [](char c, bool first) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           (!first && (c >= '0' && c <= '9'));
  };
  // The header ends at the first "<eoh>" in any case.
  size_t at = std::string_view::npos;
  for (size_t i = 0; i + 5 <= adi.size(); ++i) {
    if (adi[i] == '<' && upper(adi[i + 1]) == 'E' && upper(adi[i + 2]) == 'O' &&
        upper(adi[i + 3]) == 'H' && adi[i + 4] == '>') {
      at = i + 5;
      break;
    }
  }
  if (at == std::string_view::npos) return std::nullopt;
  // What follows a mark on its line belongs to what the mark ends: only blanks may.
  auto restOfLineBlank = [&](size_t from) {
    for (; from < adi.size() && adi[from] != '\r' && adi[from] != '\n'; ++from) {
      if (adi[from] != ' ' && adi[from] != '\t') return false;
    }
    return true;
  };
  if (!restOfLineBlank(at)) return std::nullopt;
  auto validText = [](std::string_view value) {
    for (size_t i = 0; i < value.size(); ++i) {
      const auto c = static_cast<unsigned char>(value[i]);
      if (c < 0x20 && c != '\t') return false;
      if (c < 0x80) continue;
      // One well-formed UTF-8 sequence of two to four bytes.
      const int more = c >= 0xF0 && c <= 0xF4   ? 3
                       : c >= 0xE0 && c <= 0xEF ? 2
                       : c >= 0xC2 && c <= 0xDF ? 1
                                                : -1;
      if (more < 0 || i + static_cast<size_t>(more) >= value.size()) return false;
      for (int k = 1; k <= more; ++k) {
        if ((static_cast<unsigned char>(value[i + k]) & 0xC0) != 0x80) return false;
      }
      if (c == 0xE0 && static_cast<unsigned char>(value[i + 1]) < 0xA0) return false;
      if (c == 0xED && static_cast<unsigned char>(value[i + 1]) >= 0xA0) return false;
      if (c == 0xF0 && static_cast<unsigned char>(value[i + 1]) < 0x90) return false;
      if (c == 0xF4 && static_cast<unsigned char>(value[i + 1]) >= 0x90) return false;
      if (c == 0xEF && static_cast<unsigned char>(value[i + 1]) == 0xBF &&
          static_cast<unsigned char>(value[i + 2]) >= 0xBE)
        return false;  // U+FFFE and U+FFFF
      i += static_cast<size_t>(more);
    }
    return true;
  };
  std::string records, record;
  int values = 0, breaks = 0;
  // A blank at `i` of `value` as the next line break, or as itself.
  auto blank = [&](std::string_view value, size_t i, bool cdata) -> std::string {
    if (i + 1 < value.size() && value[i + 1] == ' ') return " ";
    static constexpr const char* kWritten[] = {" ", "\n", "\r", "\r\n"};
    static constexpr const char* kEscaped[] = {" ", "&#10;", "&#13;", "&#13;&#10;", "\r\n"};
    const int k = breaks++;
    return cdata ? kWritten[k % 4] : kEscaped[k % 5];
  };
  for (;;) {
    while (at < adi.size() &&
           (adi[at] == ' ' || adi[at] == '\t' || adi[at] == '\r' || adi[at] == '\n'))
      ++at;
    if (at >= adi.size()) break;
    if (adi[at] != '<') return std::nullopt;
    size_t end = at + 1;
    while (end < adi.size() && nameChar(adi[end], end == at + 1))
      ++end;
    const std::string_view name = adi.substr(at + 1, end - at - 1);
    if (name.empty() || end >= adi.size()) return std::nullopt;
    std::string upperName(name);
    for (char& c : upperName)
      c = upper(c);
    if (adi[end] == '>') {
      if (upperName != "EOR" || !restOfLineBlank(end + 1)) return std::nullopt;
      records += "<RECORD>" + record + "</RECORD>\r\n";
      record.clear();
      at = end + 1;
      continue;
    }
    // Names XML reserves, and those of ADX's own elements for other fields.
    if (adi[end] != ':' || upperName.rfind("XML", 0) == 0 || upperName == "APP" ||
        upperName == "USERDEF")
      return std::nullopt;
    size_t length = 0, digits = 0;
    ++end;
    while (end < adi.size() && adi[end] >= '0' && adi[end] <= '9' && digits < 6) {
      length = length * 10 + static_cast<size_t>(adi[end] - '0');
      ++end;
      ++digits;
    }
    if (digits == 0 || end >= adi.size()) return std::nullopt;
    // The entity tag is looked for as written: its length and form must be the plain one.
    const bool entity = upperName == "DXCC";
    if (entity && (digits > 1 && adi[end - digits] == '0')) return std::nullopt;
    if (adi[end] == ':') {  // a type indicator: one letter
      if (entity) return std::nullopt;
      if (end + 2 >= adi.size() || !nameChar(adi[end + 1], true) || adi[end + 2] != '>')
        return std::nullopt;
      end += 2;
    }
    if (adi[end] != '>' || end + 1 + length > adi.size()) return std::nullopt;
    const std::string_view value = adi.substr(end + 1, length);
    if (!validText(value)) return std::nullopt;
    std::string upperValue(value);
    for (char& c : upperValue)
      c = upper(c);
    if (upperValue.find("<EOR>") != std::string::npos) return std::nullopt;  // ends a record
    std::string text;
    if (values++ % 2 == 1 && value.find("]]>") == std::string_view::npos) {
      text = "<![CDATA[";
      for (size_t i = 0; i < value.size(); ++i)
        text += value[i] == ' ' ? blank(value, i, true) : std::string(1, value[i]);
      text += "]]>";
    } else {
      for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ' ')
          text += blank(value, i, false);
        else if (c == '&')
          text += "&amp;";
        else if (c == '<')
          text += "&lt;";
        else if (c == '>')
          text += "&gt;";
        else
          text += c;
      }
    }
    const size_t underscore = upperName.find('_', 4);
    if (upperName.rfind("APP_", 0) == 0 && underscore != std::string::npos &&
        underscore + 1 < name.size()) {
      record += "<APP PROGRAMID=\"" + std::string(name.substr(4, underscore - 4)) +
                "\" FIELDNAME=\"" + std::string(name.substr(underscore + 1)) + "\">" + text +
                "</APP>";
    } else {
      record += "<" + std::string(name) + ">" + text + "</" + std::string(name) + ">";
    }
    at = end + 1 + length;
  }
  return "<?xml version=\"1.0\" "
         "encoding=\"UTF-8\"?>\r\n<ADX>\r\n<HEADER></HEADER>\r\n<RECORDS>\r\n" +
         records + "</RECORDS>\r\n</ADX>\r\n";
}

}  // namespace testing_support
