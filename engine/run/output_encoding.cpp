#include "engine/run/output_encoding.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/files/file_system.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace engine {
namespace {

constexpr size_t kChunkSize = 64 * 1024;
// An append cuts the file at the first Ctrl-Z among its last bytes (see AppendLines).
constexpr size_t kCutTail = 128;
constexpr char kCtrlZ = 26;

}  // namespace

void Utf8Check::Add(std::string_view bytes) {
  for (const char c : bytes) {
    if (!valid_) return;
    const auto b = static_cast<unsigned char>(c);
    if (pending_ > 0) {
      if (b < low_ || b > high_) {
        valid_ = false;
        return;
      }
      --pending_;
      low_ = 0x80;
      high_ = 0xBF;
      continue;
    }
    if (b < 0x80) continue;
    if (b >= 0xC2 && b <= 0xDF) {
      pending_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pending_ = 2;
      if (b == 0xE0) low_ = 0xA0;   // no overlong form
      if (b == 0xED) high_ = 0x9F;  // no surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
      pending_ = 3;
      if (b == 0xF0) low_ = 0x90;   // no overlong form
      if (b == 0xF4) high_ = 0x8F;  // nothing beyond U+10FFFF
    } else {
      valid_ = false;  // a continuation byte alone, C0, C1 or F5 to FF
    }
  }
}

OutputEncoding EncodingOfOutput(const std::string& path) {
  std::optional<files::File> file = files::OpenExistingToRead(path);
  if (!file) return OutputEncoding::kUtf8;
  // The whole file but its last bytes, then those up to the first Ctrl-Z among them.
  const std::int64_t size = file->Size();
  const std::int64_t body = std::max<std::int64_t>(0, size - static_cast<std::int64_t>(kCutTail));
  Utf8Check check;
  std::vector<char> buffer(kChunkSize);
  std::int64_t at = 0;
  while (at < body && !check.Broken()) {
    const size_t want = static_cast<size_t>(std::min<std::int64_t>(body - at, kChunkSize));
    const size_t got = file->ReadAt(buffer.data(), want, at);
    if (got == 0) break;
    check.Add(std::string_view(buffer.data(), got));
    at += static_cast<std::int64_t>(got);
  }
  if (!check.Broken()) {
    const auto want = static_cast<size_t>(std::min<std::int64_t>(size - at, kChunkSize));
    const size_t got = file->ReadAt(buffer.data(), want, at);
    std::string_view tail(buffer.data(), got);
    tail = tail.substr(0, tail.find(kCtrlZ));
    check.Add(tail);
  }
  return check.Valid() ? OutputEncoding::kUtf8 : OutputEncoding::kSystemCodePage;
}

std::string InEncoding(std::string_view utf8, OutputEncoding encoding) {
#ifdef _WIN32
  if (encoding == OutputEncoding::kUtf8 || utf8.empty()) return std::string(utf8);
  const int size = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (units <= 0) return std::string(utf8);
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
  const int bytes =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(std::max(bytes, 0)), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), units, text.data(), bytes, nullptr, nullptr);
  return text;
#else
  (void)encoding;
  return std::string(utf8);
#endif
}

void EncodeForOutput(const std::string& path, ConversionState& choices, AwardList& list) {
  const OutputEncoding encoding = EncodingOfOutput(path);
  if (encoding == OutputEncoding::kUtf8) return;
  for (std::string& caption : choices.captions)
    caption = InEncoding(caption, encoding);
  choices.workedLabel = InEncoding(choices.workedLabel, encoding);
  choices.confirmedLabel = InEncoding(choices.confirmedLabel, encoding);
  choices.neededLabel = InEncoding(choices.neededLabel, encoding);
  list.Relabel(choices.workedLabel, choices.confirmedLabel);
}

}  // namespace engine
