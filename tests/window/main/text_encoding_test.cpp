// Non-ASCII captions, status words and folders: the settings file holds the captions and words
// in the system's code page (as it always has), the run hands them to the engine as UTF-8, the
// output gets them in one encoding per file, and every box shows the paths as typed.
#include <QComboBox>
#include <QMessageBox>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "window/support/window_fixture.h"

namespace window_testing {
namespace {

using testing_support::WriteFile;

// A file name from UTF-8, as the program's file layer takes it on every system.
std::filesystem::path NativePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
void WriteUtf8Named(const std::string& path, const std::string& bytes) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}
std::string ReadUtf8Named(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
// A text in the system's code page, as the settings file holds it.
std::string Local(const QString& text) {
  return text.toLocal8Bit().toStdString();
}
std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

const QString kCaption = QString::fromUtf8("Comt\xC3\xA9");
const QString kWorked = QString::fromUtf8("Travaill\xC3\xA9");
const QString kConfirmed = QString::fromUtf8("Confirm\xC3\xA9");
const QString kNeeded = QString::fromUtf8(
    "N\xC3\xA9"
    "cessaire");
const QString kFolder = QString::fromUtf8(
    "Donn\xC3\xA9"
    "es \xC3\xBC");
// The log's values are its own bytes (a Western letter here), written as they are.
const std::string kLog =
    "<EOH>\r\n<DXCC:3>291 <STATE:2>MA <QSL_RCVD:1>Y <EOR>\r\n<DXCC:3>291 <STATE:2>\xC9X <EOR>\r\n";

class TextEncodingTest : public WindowTest {
 protected:
  void SetUp() override {
    dir = folder.File(Utf8(kFolder));
    std::filesystem::create_directory(NativePath(dir));
    WriteUtf8Named(dir + "/log.adi", kLog);
    WriteFile(folder.File("kelmora.ini"),
              "[Awards]\r\nCNTY=" + Local(kCaption) +
                  "\r\n[Append]\r\nUSER2=0\r\nUSER3=0\r\n"
                  "[QSOs info]\r\nWorked=" +
                  Local(kWorked) + "\r\nConfirmed=" + Local(kConfirmed) +
                  "\r\nNeeded=" + Local(kNeeded) + "\r\n[Fields]\r\nCNTY=STATE\r\n");
    Open();
    form->setEventIntervalForTesting(std::chrono::nanoseconds::zero());
    Edit("Edit1")->setText(QString::fromStdString(dir + "/log.adi"));
    Edit("Edit2")->setText(QString::fromStdString(dir + "/out.txt"));
    auto* combo = Get<QComboBox>("ComboBox1");
    combo->setCurrentIndex(combo->findText("  291 UNITED STATES OF AMERICA"));
  }

  std::string dir;  // a folder with non-ASCII characters in its name, as UTF-8
};

TEST_F(TextEncodingTest, CaptionsAndWordsInOneEncodingPerOutputValuesAsTheLogHasThem) {
  // Read from the settings in the system's code page.
  EXPECT_EQ(Check("CheckBox1")->text(), kCaption);
  EXPECT_EQ(form->state().neededLabel, Utf8(kNeeded));  // the run's words are UTF-8
  EXPECT_EQ(Start().text,
            "Analize is finished!\n2 records are saved.\n1 confirmed, 1 worked only.");
  // A new output: UTF-8, but for the log's own bytes.
  const std::string utf8 = Utf8(kCaption) + ":\r\nMA     - " + Utf8(kConfirmed) +
                           "\r\n\xC9X     - " + Utf8(kWorked) + "\r\n";
  EXPECT_EQ(ReadUtf8Named(dir + "/out.txt"), utf8);

  // That output is no longer UTF-8 (the log's Western letter): what a second run adds is in the
  // system's code page, as in a file of the system's own text.
  EXPECT_EQ(Start().text,
            "Analize is finished!\n2 records are saved.\n1 confirmed, 1 worked only.");
  const std::string local = Local(kCaption) + ":\r\nMA     - " + Local(kConfirmed) +
                            "\r\n\xC9X     - " + Local(kWorked) + "\r\n";
  EXPECT_EQ(ReadUtf8Named(dir + "/out.txt"), utf8 + local);

  // A UTF-8 output of other text: UTF-8.
  WriteUtf8Named(dir + "/other.txt", Utf8(kFolder) + "\r\n");
  Edit("Edit2")->setText(QString::fromStdString(dir + "/other.txt"));
  Start();
  EXPECT_EQ(ReadUtf8Named(dir + "/other.txt"), Utf8(kFolder) + "\r\n" + utf8);

  // The settings keep the words and the caption in the system's code page, as before.
  EXPECT_TRUE(form->close());
  const std::string ini = testing_support::ReadFile(folder.File("kelmora.ini"));
  EXPECT_NE(ini.find("\r\nCNTY=" + Local(kCaption) + "\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Worked=" + Local(kWorked) + "\r\nConfirmed=" + Local(kConfirmed) +
                     "\r\nNeeded=" + Local(kNeeded)),
            std::string::npos)
      << ini;
}

TEST_F(TextEncodingTest, BoxesShowNonAsciiPathsAsTyped) {
  WriteUtf8Named(dir + "/log-as-output.adi", kLog);
  struct Case {
    const char* what;
    QString source, output;
    QString caption, text;
  };
  const QString log = QString::fromStdString(dir + "/log.adi");
  const QString missing = QString::fromStdString(dir + "/missing.adi");
  const QString noFolder = QString::fromStdString(dir + "/" + Utf8(kFolder) + "/out.txt");
  const QString holdsLog = QString::fromStdString(dir + "/log-as-output.adi");
  const Case cases[] = {
      {"a source that is not there", missing, QString::fromStdString(dir + "/out.txt"),
       "ADIF to Tovrek generator", "Cannot open file " + missing + "."},
      {"an output in a folder that is not there", log, noFolder, "Error",
       "Invalid filename.\n" + noFolder},
      {"an output that holds a log", log, holdsLog, "Error",
       "The output file holds an ADIF log:\n" + holdsLog + "\nChoose another output file."},
  };
  for (const Case& c : cases) {
    Edit("Edit1")->setText(c.source);
    Edit("Edit2")->setText(c.output);
    const Shown shown = Start();
    EXPECT_EQ(shown.caption, c.caption) << c.what;
    EXPECT_EQ(shown.text, c.text) << c.what;
    EXPECT_TRUE(shown.text.contains(kFolder)) << c.what;
  }
}

}  // namespace
}  // namespace window_testing
