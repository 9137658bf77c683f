// ADIF's XML form, read with libexpat: push parsing block by block, linear in its input, with
// no DTD (so no entity of the log's own) and nothing outside the log ever loaded.
#include "engine/reading/adx_reader.h"

#include <expat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <memory>
#include <new>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/reading/wide_scan.h"

namespace engine {
namespace {

bool Named(const XML_Char* name, std::string_view wanted) {
  return EqualsNoCase(name, wanted);
}

// `what` is expat's own message, or one of ours (marked for translation).
[[noreturn]] void Invalid(const Text& what, std::uint64_t line) {
  throw AppError(Text::Of(ENGINE_TEXT("engine", "Not a valid ADX file: %1 at line %2"),
                          {what, std::to_string(line)}));
}

// Each line break of `value` from `from` on (CR, LF or CR LF) becomes one space.
void LineBreaksToSpaces(std::string& value, size_t from) {
  size_t out = from;
  for (size_t in = from; in < value.size(); ++in) {
    char c = value[in];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && in + 1 < value.size() && value[in + 1] == '\n') ++in;
      c = ' ';
    }
    value[out++] = c;
  }
  value.resize(out);
}

struct ParserFree {
  void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

class AdxParser {
 public:
  AdxParser(LineReader& reader, std::string_view wanted, std::string& text, const ScanHooks& hooks,
            size_t blockSize)
      : reader_(reader),
        wanted_(wanted),
        text_(text),
        hooks_(hooks),
        blockSize_(std::clamp<size_t>(blockSize, 1, INT_MAX / 2)),
        parser_(XML_ParserCreate(nullptr)) {
    if (!parser_) throw std::bad_alloc();
    XML_Parser p = parser_.get();
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &AdxParser::OnStart, &AdxParser::OnEnd);
    XML_SetCharacterDataHandler(p, &AdxParser::OnText);
    XML_SetXmlDeclHandler(p, &AdxParser::OnXmlDecl);
    XML_SetStartDoctypeDeclHandler(p, &AdxParser::OnDoctype);
    // No external entity, parameter entity or DTD of any kind is ever read.
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
  }

  std::optional<std::int64_t> Run() {
    // The log is read whole by the parser: in UTF-16 a Ctrl-Z byte is half of a character.
    reader_.ReadCtrlZAsData();
    XML_Parser p = parser_.get();
    bool served = false;
    for (;;) {
      if (hooks_.keepReading && !hooks_.keepReading()) return std::nullopt;
      void* block = XML_GetBuffer(p, static_cast<int>(blockSize_));
      if (!block) throw std::bad_alloc();
      const size_t n = reader_.ReadRaw(static_cast<char*>(block), blockSize_);
      if (!served && n > 0) {  // before the first record
        served = true;
        if (!hooks_.serve(reader_.Position() - static_cast<std::int64_t>(n))) return std::nullopt;
      }
      const XML_Status status = XML_ParseBuffer(p, static_cast<int>(n), n == 0);
      if (failure_) std::rethrow_exception(failure_);
      if (stopped_) return std::nullopt;
      if (!refusal_.empty()) Invalid(refusal_, refusedAt_);
      if (status == XML_STATUS_ERROR) Invalid(ParserError(), XML_GetCurrentLineNumber(p));
      if (n == 0) break;
    }
    if (!sawRecords_)
      Invalid(Text::Of(ENGINE_TEXT("engine", "no RECORDS element")), XML_GetCurrentLineNumber(p));
    return reader_.Position();
  }

 private:
  static AdxParser& Of(void* data) { return *static_cast<AdxParser*>(data); }

  // The parser's own description of its error, naming the encoding declared when that is
  // what it refuses.
  std::string ParserError() const {
    const XML_Error code = XML_GetErrorCode(parser_.get());
    std::string what = XML_ErrorString(code);
    if ((code == XML_ERROR_UNKNOWN_ENCODING || code == XML_ERROR_INCORRECT_ENCODING) &&
        !declaredEncoding_.empty()) {
      what += " (\"" + declaredEncoding_ + "\")";
    }
    return what;
  }

  // Stops the parser at once, keeping the exception that a hook threw.
  void Fail() {
    failure_ = std::current_exception();
    XML_StopParser(parser_.get(), XML_FALSE);
  }

  static void XMLCALL OnXmlDecl(void* data, const XML_Char*, const XML_Char* encoding, int) {
    if (encoding) Of(data).declaredEncoding_ = encoding;
  }

  static void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                int) {
    AdxParser& self = Of(data);
    self.refusal_ = Text::Of(ENGINE_TEXT("engine", "a document type declaration is not allowed"));
    self.refusedAt_ = XML_GetCurrentLineNumber(self.parser_.get());
    XML_StopParser(self.parser_.get(), XML_FALSE);
  }

  static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    AdxParser& self = Of(data);
    try {
      self.Start(name, attributes);
    } catch (...) {
      self.Fail();
    }
  }

  static void XMLCALL OnEnd(void* data, const XML_Char*) {
    AdxParser& self = Of(data);
    try {
      self.End();
    } catch (...) {
      self.Fail();
    }
  }

  static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
    AdxParser& self = Of(data);
    if (!self.inField_) return;
    try {
      self.text_.append(text, static_cast<size_t>(length));
    } catch (...) {
      self.Fail();
    }
  }

  void Start(const XML_Char* name, const XML_Char** attributes) {
    ++depth_;
    if (depth_ == 2 && Named(name, "RECORDS")) {
      sawRecords_ = true;
      recordsDepth_ = depth_;
    } else if (recordsDepth_ > 0 && depth_ == recordsDepth_ + 1 && Named(name, "RECORD")) {
      inRecord_ = true;
      recordStart_ = text_.size();
    } else if (inRecord_ && depth_ == recordsDepth_ + 2) {
      inField_ = true;
      auto attribute = [&](std::string_view wanted) -> std::string_view {
        for (const XML_Char** a = attributes; a[0]; a += 2) {
          if (Named(a[0], wanted)) return a[1];
        }
        return {};
      };
      fieldStart_ = text_.size();
      text_ += " <";
      if (Named(name, "APP")) {
        text_.append("APP_").append(attribute("PROGRAMID")).append("_");
        text_.append(attribute("FIELDNAME"));
      } else if (Named(name, "USERDEF")) {
        text_.append(attribute("FIELDNAME"));
      } else {
        text_.append(name);
      }
      // A name that could pass for more than a name in a record's text (a blank, "<", ">" or
      // ":" from an attribute) makes no field.
      const std::string_view written = std::string_view(text_).substr(fieldStart_ + 2);
      fieldKept_ =
          !written.empty() && written.find_first_of("<>: \t\r\n") == std::string_view::npos;
      // The value's length is written in front of it when the value ends.
      nameEnd_ = text_.size();
      text_ += ':';
      valueStart_ = text_.size();
    }
  }

  void End() {
    if (inField_ && depth_ == recordsDepth_ + 2) {
      inField_ = false;
      if (!fieldKept_) {
        text_.resize(fieldStart_);
        --depth_;
        return;
      }
      LineBreaksToSpaces(text_, valueStart_);
      const std::string length = std::to_string(text_.size() - valueStart_) + '>';
      text_.insert(nameEnd_ + 1, length);
    } else if (inRecord_ && depth_ == recordsDepth_ + 1) {
      inRecord_ = false;
      const std::int64_t position =
          XML_GetCurrentByteIndex(parser_.get()) + XML_GetCurrentByteCount(parser_.get());
      const size_t bytes = static_cast<size_t>(position - lastRecordEnd_);
      lastRecordEnd_ = position;
      if (wanted_.empty() || ContainsBytes(std::string_view(text_).substr(recordStart_), wanted_)) {
        hooks_.onRecord();
      } else {
        text_.resize(recordStart_);
      }
      if (hooks_.due(bytes) && !hooks_.serve(position)) {
        stopped_ = true;
        XML_StopParser(parser_.get(), XML_FALSE);
      }
    } else if (depth_ == recordsDepth_) {
      recordsDepth_ = 0;
    }
    --depth_;
  }

  LineReader& reader_;
  std::string_view wanted_;
  std::string& text_;
  const ScanHooks& hooks_;
  const size_t blockSize_;
  std::unique_ptr<XML_ParserStruct, ParserFree> parser_;
  int depth_ = 0;
  int recordsDepth_ = 0;  // the depth of <RECORDS> while inside it
  bool sawRecords_ = false;
  bool inRecord_ = false;
  bool inField_ = false;
  bool stopped_ = false;
  size_t recordStart_ = 0;  // where the record under way begins in text_
  size_t fieldStart_ = 0;   // where the field under way begins in text_
  bool fieldKept_ = true;   // whether its name can stand in a record's text
  size_t nameEnd_ = 0;      // where the field under way has its name's end, and its value
  size_t valueStart_ = 0;
  std::int64_t lastRecordEnd_ = 0;
  std::string declaredEncoding_;
  Text refusal_;  // why the log was refused, where the parser found nothing wrong
  std::uint64_t refusedAt_ = 0;
  std::exception_ptr failure_;
};

// `start` with a UTF-16 text's characters as single bytes (those beyond ASCII as 0x80): enough
// to judge how it begins.
std::string Narrowed(std::string_view start, bool bigEndian) {
  std::string narrow;
  for (size_t i = 0; i + 1 < start.size(); i += 2) {
    const unsigned char high = start[i + (bigEndian ? 0 : 1)];
    const unsigned char low = start[i + (bigEndian ? 1 : 0)];
    narrow += high == 0 && low < 0x80 ? static_cast<char>(low) : '\x80';
  }
  return narrow;
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

bool LooksLikeAdx(std::string_view start) {
  std::string narrow;
  if (start.starts_with(kByteOrderMark)) {
    start.remove_prefix(kByteOrderMark.size());
  } else if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
    narrow = Narrowed(start.substr(2), start[0] == '\xFE');
    start = narrow;
  }
  for (;;) {
    while (!start.empty() && IsBlank(start.front()))
      start.remove_prefix(1);
    if (start.starts_with("<?xml") && start.size() > 5 && (IsBlank(start[5]) || start[5] == '?'))
      return true;
    std::string_view close;
    if (start.starts_with("<!--")) {
      close = "-->";
    } else if (start.starts_with("<?")) {
      close = "?>";
    } else {
      break;
    }
    const size_t end = start.find(close, 2);
    if (end == std::string_view::npos) return true;  // longer than what was looked at
    start.remove_prefix(end + close.size());
  }
  // An <ADX> element, or a document type that names one (which the reading then refuses).
  if (StartsWithNoCase(start, "<!DOCTYPE") && start.size() > 9 && IsBlank(start[9])) {
    start.remove_prefix(9);
    while (!start.empty() && IsBlank(start.front()))
      start.remove_prefix(1);
    start = start.substr(0, 4);
    return StartsWithNoCase(start, "ADX") &&
           (start.size() == 3 || !std::isalnum(static_cast<unsigned char>(start[3])));
  }
  return StartsWithNoCase(start, "<ADX") && start.size() > 4 &&
         (start[4] == '>' || start[4] == '/' || IsBlank(start[4]));
}

bool LooksLikeUtf16WithoutMark(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return false;
  const size_t size = std::min<size_t>(start.size(), 64) & ~size_t{1};
  if (size < 4) return false;
  for (const size_t zero : {size_t{0}, size_t{1}}) {
    bool all = true;
    for (size_t i = 0; i < size && all; i += 2) {
      const unsigned char c = static_cast<unsigned char>(start[i + 1 - zero]);
      all = start[i + zero] == '\0' && c != 0 && c < 0x80;
    }
    if (all) return true;
  }
  return false;
}

std::optional<std::int64_t> ReadAdxRecords(LineReader& reader, std::string_view wanted,
                                           std::string& recordText, const ScanHooks& hooks,
                                           size_t blockSize) {
  return AdxParser(reader, wanted, recordText, hooks, blockSize).Run();
}

}  // namespace engine
