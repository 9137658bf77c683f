#pragma once

#include <string>
#include <string_view>

#include "engine/awards/award_list.h"
#include "engine/awards/conversion_state.h"

namespace engine {

// The encoding of the texts the program adds to an output file: the headings of the boxes'
// lists and the status words. The window hands them over as UTF-8; the values of the log are
// written as the log holds them, whatever the encoding.
enum class OutputEncoding {
  kUtf8,
  // The system's code page (on Windows the ANSI code page, as the settings file; elsewhere the
  // program takes the system's text to be UTF-8, so this is UTF-8 too).
  kSystemCodePage,
};

// Whether `bytes` are valid UTF-8, taken in pieces: no overlong form, no surrogate, nothing
// beyond U+10FFFF, no sequence left unfinished at the end.
class Utf8Check {
 public:
  void Add(std::string_view bytes);
  bool Valid() const { return valid_ && pending_ == 0; }
  // Whether the bytes so far already break the rules, whatever follows.
  bool Broken() const { return !valid_; }

 private:
  bool valid_ = true;
  int pending_ = 0;  // continuation bytes still due
  // The bounds of the next continuation byte (narrower after some lead bytes).
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// The encoding of what is added to the file at `path`: UTF-8 when there is no file yet or the
// part of it that an append keeps (all of it, unless cut at a Ctrl-Z near its end) is valid
// UTF-8, plain ASCII included; the system's code page for any other existing file, so that
// the file never holds the program's texts in two encodings. Throws IoError when the file
// exists but can't be read.
OutputEncoding EncodingOfOutput(const std::string& path);

// `utf8` in `encoding`; a character the system's code page lacks becomes '?'.
std::string InEncoding(std::string_view utf8, OutputEncoding encoding);

// Puts the texts that a run adds to the output at `path`, the captions of `choices` and the
// status words of `list` (both UTF-8), in the encoding of that output.
void EncodeForOutput(const std::string& path, ConversionState& choices, AwardList& list);

}  // namespace engine
