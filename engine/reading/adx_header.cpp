/*
 * Feeds the start of a log to expat block by block and gives back the text of the first PROGRAMID
 * directly inside HEADER. AdxProgramId owns the parser and reads the file, while HeaderParser's
 * callbacks follow the element depth, collect the text and stop the parser at the header's end, at
 * RECORDS or at a document type. The loop learns of a stop through done(), and a document type
 * discards any result.
 */
#include "engine/reading/adx_header.h"

#include <expat.h>

#include <memory>
#include <vector>

#include "engine/base/text.h"
#include "engine/files/io_error.h"

namespace engine {
namespace {

// How much of the program's name is kept: a longer one names no program we look for.
constexpr size_t kMostKept = 256;
constexpr size_t kBlock = 1 << 14;

struct ParserFree {
  void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

class HeaderParser {
 public:
  explicit HeaderParser(XML_Parser parser) : parser_(parser) {
    // Expat keeps this bare pointer for its callbacks, so the object must stay in place while the
    // parser runs.
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &HeaderParser::OnStart, &HeaderParser::OnEnd);
    XML_SetCharacterDataHandler(parser, &HeaderParser::OnText);
    XML_SetStartDoctypeDeclHandler(parser, &HeaderParser::OnDoctype);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  }

  bool done() const { return done_; }
  bool refused() const { return refused_; }
  const std::optional<std::string>& programId() const { return programId_; }

 private:
  static HeaderParser& Of(void* data) { return *static_cast<HeaderParser*>(data); }

  void Stop() {
    done_ = true;
    XML_StopParser(parser_, XML_FALSE);
  }

  static void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                int) {
    HeaderParser& self = Of(data);
    self.refused_ = true;
    self.Stop();
  }

  static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char**) {
    HeaderParser& self = Of(data);
    ++self.depth_;
    // The root element is at depth 1, so HEADER and RECORDS count only at 2 and PROGRAMID only at
    // 3.
    if (self.depth_ == 2 && EqualsNoCase(name, "RECORDS")) {
      self.Stop();
    } else if (self.depth_ == 2 && EqualsNoCase(name, "HEADER")) {
      self.inHeader_ = true;
    } else if (self.inHeader_ && self.depth_ == 3 && EqualsNoCase(name, "PROGRAMID") &&
               !self.programId_) {
      self.inProgramId_ = true;
      self.text_.clear();
    }
  }

  static void XMLCALL OnEnd(void* data, const XML_Char*) {
    HeaderParser& self = Of(data);
    // The depth is lowered last, so an end tag sees the depth its start tag set: an element nested
    // in PROGRAMID ends at 4 and collecting goes on.
    if (self.inProgramId_ && self.depth_ == 3) {
      self.inProgramId_ = false;
      self.programId_ = std::string(TrimmedBlanks(self.text_));
    } else if (self.inHeader_ && self.depth_ == 2) {
      self.inHeader_ = false;
      self.Stop();
    }
    --self.depth_;
  }

  static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
    HeaderParser& self = Of(data);
    if (!self.inProgramId_) return;
    // Expat may deliver one text in several pieces: with 250 bytes held and 10 arriving, room is 6
    // and 4 are dropped.
    const size_t room = kMostKept - std::min(kMostKept, self.text_.size());
    self.text_.append(text, std::min(room, static_cast<size_t>(length)));
  }

  XML_Parser parser_;
  int depth_ = 0;
  bool inHeader_ = false;
  bool inProgramId_ = false;
  bool done_ = false;
  bool refused_ = false;
  std::string text_;
  std::optional<std::string> programId_;
};

}  // namespace

std::optional<std::string> AdxProgramId(files::File& file, std::int64_t most) {
  std::unique_ptr<XML_ParserStruct, ParserFree> owner(XML_ParserCreate(nullptr));
  if (!owner) return std::nullopt;
  HeaderParser header(owner.get());
  std::vector<char> block(kBlock);
  try {
    for (std::int64_t offset = 0; offset < most;) {
      const size_t want = static_cast<size_t>(std::min<std::int64_t>(kBlock, most - offset));
      const size_t n = file.ReadAt(block.data(), want, offset);
      offset += static_cast<std::int64_t>(n);
      const XML_Status status =
          XML_Parse(owner.get(), block.data(), static_cast<int>(n), n == 0 ? XML_TRUE : XML_FALSE);
      // Must come before the status check, since XML_Parse also returns an error when a callback
      // stopped it.
      if (header.done()) break;
      if (status == XML_STATUS_ERROR || n == 0) return std::nullopt;
    }
  } catch (const IoError&) {
    return std::nullopt;
  }
  if (header.refused()) return std::nullopt;
  // Also reached when `most` runs out inside the header: a PROGRAMID already closed by then is
  // still given.
  return header.programId();
}

}  // namespace engine
