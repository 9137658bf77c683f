#include "engine/run/output_encoding.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/run/conversion_run.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using engine::OutputEncoding;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// "Wörked", "Comté" and "→" in UTF-8; the first two in the Western code page (1252).
const std::string kWorkedUtf8 = "W\xC3\xB6rked";
const std::string kWorked1252 = "W\xF6rked";
const std::string kCaptionUtf8 = "Comt\xC3\xA9";
const std::string kCaption1252 = "Comt\xE9";
const std::string kArrowUtf8 = "\xE2\x86\x92";

TEST(Utf8Check, WholeOrInPieces) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"nothing", "", true},
      {"ASCII", "MA,XX     - Worked\r\n", true},
      {"two, three and four bytes", "\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x93\xBB", true},
      {"byte order mark", "\xEF\xBB\xBFok", true},
      {"highest character", "\xF4\x8F\xBF\xBF", true},
      {"a Western letter", "caf\xE9", false},
      {"continuation alone", "\x80", false},
      {"overlong two bytes", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"overlong four bytes", "\xF0\x80\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"F5 lead", "\xF5\x80\x80\x80", false},
      {"unfinished at the end", "ok\xE2\x86", false},
      {"lead where a continuation is due", "\xC3\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    engine::Utf8Check whole;
    whole.Add(c.bytes);
    EXPECT_EQ(whole.Valid(), c.valid) << c.name;
    for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      engine::Utf8Check pieces;
      pieces.Add(std::string_view(c.bytes).substr(0, cut));
      EXPECT_FALSE(pieces.Broken() && c.valid) << c.name << ", cut at " << cut;
      pieces.Add(std::string_view(c.bytes).substr(cut));
      EXPECT_EQ(pieces.Valid(), c.valid) << c.name << ", cut at " << cut;
    }
  }
}

TEST(EncodingOfOutput, UnicodeUnlessTheKeptTextIsNot) {
  struct Case {
    const char* name;
    std::string contents;  // none: no file
    OutputEncoding encoding;
  };
  const std::string big(70000, 'a');  // beyond one read
  const Case cases[] = {
      {"ASCII", "old list\r\n", OutputEncoding::kUtf8},
      {"empty", "", OutputEncoding::kUtf8},
      {"UTF-8", kCaptionUtf8 + ":\r\nA     - " + kWorkedUtf8 + "\r\n", OutputEncoding::kUtf8},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "A\r\n",
       OutputEncoding::kUtf8},
      {"Western", kCaption1252 + ":\r\n", OutputEncoding::kSystemCodePage},
      {"Western far from the end", kCaption1252 + big, OutputEncoding::kSystemCodePage},
      {"Western at the very end", big + "\xE9", OutputEncoding::kSystemCodePage},
      {"a character across two reads", std::string(64 * 1024 - 1, 'a') + kArrowUtf8 + big,
       OutputEncoding::kUtf8},
      {"cut at a Ctrl-Z: what follows goes", big + "\r\n\x1A\xE9\xFF", OutputEncoding::kUtf8},
      {"before a Ctrl-Z near the end", "\xE9\r\n\x1A", OutputEncoding::kSystemCodePage},
      {"after a Ctrl-Z far from the end", "\x1A\xE9" + big, OutputEncoding::kSystemCodePage},
  };
  TempDir dir;
  const std::string path = dir.File("out.txt");
  EXPECT_EQ(engine::EncodingOfOutput(path), OutputEncoding::kUtf8) << "no file";
  for (const Case& c : cases) {
    WriteFile(path, c.contents);
    EXPECT_EQ(engine::EncodingOfOutput(path), c.encoding) << c.name;
  }
}

TEST(InEncoding, UnicodeAsItIsTheSystemsCodePageConverted) {
  EXPECT_EQ(engine::InEncoding(kWorkedUtf8, OutputEncoding::kUtf8), kWorkedUtf8);
  EXPECT_EQ(engine::InEncoding("", OutputEncoding::kSystemCodePage), "");
  EXPECT_EQ(engine::InEncoding("Worked", OutputEncoding::kSystemCodePage), "Worked");
#ifdef _WIN32
  if (GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << GetACP();
  EXPECT_EQ(engine::InEncoding(kWorkedUtf8, OutputEncoding::kSystemCodePage), kWorked1252);
  EXPECT_EQ(engine::InEncoding(kCaptionUtf8 + kArrowUtf8, OutputEncoding::kSystemCodePage),
            kCaption1252 + "?");  // a character the code page lacks
#else
  // Elsewhere the system's text is UTF-8.
  EXPECT_EQ(engine::InEncoding(kWorkedUtf8, OutputEncoding::kSystemCodePage), kWorkedUtf8);
#endif
}

TEST(Relabel, ValuesKeepTheirStateTheLinesTakeTheNewWords) {
  for (const bool sameWords : {false, true}) {
    engine::AwardList list;
    list.SetLabels(kWorkedUtf8, sameWords ? kWorkedUtf8 : "Conf");
    list.Insert("B", false);
    list.Insert("a", true);
    ASSERT_EQ(list.LineAt(0), "a     - " + (sameWords ? kWorkedUtf8 : "Conf"));
    list.Relabel(kWorked1252, sameWords ? kWorked1252 : "Conf?");
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.ConfirmedCount(), 1u) << sameWords;
    EXPECT_EQ(list.LineAt(0), "a     - " + (sameWords ? kWorked1252 : "Conf?"));
    EXPECT_EQ(list.LineAt(1), "B     - " + kWorked1252);
  }
}

// A run with non-ASCII captions and words, as the window hands them over (UTF-8), on a log
// whose values are Western bytes.
class EncodedRunTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir.File("log.adi"),
              "<EOH>\r\n<DXCC:3>291 <STATE:2>MA <QSL_RCVD:1>Y <EOR>\r\n"
              "<DXCC:3>291 <STATE:2>\xC9X <EOR>\r\n");
    host.source = dir.File("log.adi");
    host.output = dir.File("out.txt");
    host.country = "  291 UNITED STATES OF AMERICA";
    state.workedLabel = kWorkedUtf8;
    state.confirmedLabel = "Conf" + kArrowUtf8;
    state.awards[0] = *engine::ParseAwardChoice("STATE");
    state.captions[0] = kCaptionUtf8;
    state.user2On = state.user3On = false;
  }
  std::string Run() {
    engine::AwardList list;
    engine::RunConversion(host, state, list);
    EXPECT_TRUE(host.errors.empty()) << host.errors.front();
    return ReadFile(host.output);
  }

  TempDir dir;
  testing_support::FakeHost host;
  engine::ConversionState state;
};

TEST_F(EncodedRunTest, HeadingsAndWordsInTheOutputsEncodingValuesAsTheLogHasThem) {
  // A new file: UTF-8, but for the log's own bytes.
  const std::string utf8 =
      kCaptionUtf8 + ":\r\nMA     - Conf" + kArrowUtf8 + "\r\n\xC9X     - " + kWorkedUtf8 + "\r\n";
  EXPECT_EQ(Run(), utf8);
  // That file holds a Western byte of the log now: what a second run adds follows the system's
  // code page, as that of a file of Western text.
#ifdef _WIN32
  if (GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << GetACP();
  const std::string added =
      kCaption1252 + ":\r\nMA     - Conf?\r\n\xC9X     - " + kWorked1252 + "\r\n";
#else
  const std::string added = utf8;
#endif
  EXPECT_EQ(Run(), utf8 + added);
  // The state keeps its UTF-8 for the next run.
  EXPECT_EQ(state.workedLabel, kWorkedUtf8);
  EXPECT_EQ(state.captions[0], kCaptionUtf8);

  // A file of UTF-8 text: UTF-8 again.
  WriteFile(host.output, "Liste \xE2\x86\x92\r\n");
  EXPECT_EQ(Run(), "Liste \xE2\x86\x92\r\n" + utf8);
}

}  // namespace
