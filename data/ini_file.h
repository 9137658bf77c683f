#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// An INI file of sections and "key=value" lines, with section and key names matched without
// regard to case. Nothing is cached: every read reads the file, and every write replaces the
// file at once, through a temporary file in the same folder, so that a failed write leaves the
// old file whole. Lines that are not the written key (comments, other keys and sections, blank
// lines) are kept as they were.
class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool Exists() const;

  // The value, with the blanks around it and one pair of enclosing quotation marks dropped, cut
  // to 2047 characters; `fallback` when the file, the section or the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         const std::string& fallback) const;
  // The value read as a number (see ParseIniInteger); `fallback` when it is not one.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;
  // Any number other than 0 is on; `fallback` when the value is not a number.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // Writes the key, creating the file and the section when needed. A value that begins or ends
  // with a blank or a quotation mark is written in quotation marks; line breaks in it are written
  // as spaces. Throws AppError "Unable to write to <path>" when the file can't be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // One key to write, its value as text.
  struct Entry {
    std::string section, key, value;
  };
  // Writes all `entries` in order with one read and one replace of the file: on failure, every
  // key stays as it was. Throws AppError "Unable to write to <path>".
  void Write(const std::vector<Entry>& entries);

 private:
  std::string path_;
};

}  // namespace data
