#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/reading/raw_source.h"

namespace engine {

// Reads a text file line by line. A line ends at a carriage return, a carriage return and line
// feed, or a lone line feed; the byte 26 (Ctrl-Z) ends the data; the end of the file ends the
// last line. Every other byte, zero included, belongs to the line. Lines have no length limit.
class LineReader : public RawSource {
 public:
  // How many bytes are read from the file at a time, unless a caller says otherwise.
  static constexpr size_t kBufferSize = 1 << 17;

  // Opens `path` for reading; throws IoError when it can't. `bufferSize` sets how many bytes
  // are read from the file at a time (tests make it small, so that lines cross its ends).
  explicit LineReader(const std::string& path, size_t bufferSize = kBufferSize);
  ~LineReader() override;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its line end; an empty line once the data is used up. The view stays
  // valid until the next call.
  std::string_view ReadLine();
  // True when no byte is left or the next byte is a Ctrl-Z.
  bool AtEnd();
  // Goes back to the start of the file, as the reader was when it was opened (a Ctrl-Z read as
  // data stays so): the same file read again, whatever happened to its path meanwhile.
  void Rewind();

  // Reads up to `size` bytes of the data that follows the lines read so far into `buffer`: what
  // is buffered first, then straight from the file; stops before a Ctrl-Z. 0 at the end of the
  // data. For reading the rest otherwise than by lines: no line is read after it.
  size_t ReadRaw(char* buffer, size_t size) override;

  // The data that follows, as far as the buffer holds it (reading a block when it is empty),
  // without taking it: empty at the end of the data.
  std::string_view Peek();

  // From now on a Ctrl-Z is a byte like any other, for data read otherwise than by lines (a
  // log in XML, which its parser reads whole).
  void ReadCtrlZAsData() { ctrlZEnds_ = false; }

  // How many bytes of the file the lines and data handed out so far took.
  std::int64_t Position() const override {
    return fileRead_ - static_cast<std::int64_t>(end_ - pos_);
  }
  // The file's size when it was opened.
  std::int64_t Size() { return file_.Size(); }
  // The file read, for readings at their own offsets (PartReader, the ADX header's): they
  // don't disturb this reader's own.
  files::File& file() { return file_; }

 private:
  bool Fill();
  // Up to `size` bytes of the file from fileRead_ on; 0 at its end.
  size_t ReadOn(char* buffer, size_t size);
  size_t FindLineEnd();

  files::File file_;
  std::vector<char> buf_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
  bool stopped_ = false;
  bool ctrlZEnds_ = true;
  std::int64_t fileRead_ = 0;  // bytes read from the file so far
  std::string carry_;
};

}  // namespace engine
