// The row of the band and the mode of the contacts that count.
#include <QMessageBox>
#include <QTest>

#include "window/support/window_fixture.h"

namespace window_testing {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

QComboBox* Band(TForm1& form) {
  return Child<QComboBox>(&form, "ComboBox2");
}
QComboBox* Mode(TForm1& form) {
  return Child<QComboBox>(&form, "ComboBox3");
}

TEST_F(WindowTest, TheBandsAndModesOffered) {
  Open();
  QComboBox* band = Band(*form);
  QComboBox* mode = Mode(*form);
  EXPECT_FALSE(band->isEditable());
  EXPECT_FALSE(mode->isEditable());
  EXPECT_EQ(band->count(), 34);  // "All bands" and the 33 bands of the ADIF standard
  EXPECT_EQ(band->itemText(0), "All bands");
  EXPECT_EQ(band->itemText(1), "2190m");
  EXPECT_EQ(band->itemText(4), "160m");
  EXPECT_EQ(band->itemText(33), "submm");
  EXPECT_EQ(mode->itemText(0), "All modes");
  EXPECT_EQ(mode->itemText(1), "CW");
  EXPECT_EQ(mode->itemText(2), "Phone");
  EXPECT_EQ(mode->itemText(3), "Digital");
  EXPECT_EQ(band->currentText(), "All bands");
  EXPECT_EQ(mode->currentText(), "All modes");
  EXPECT_TRUE(form->state().band.empty());
  EXPECT_TRUE(form->state().mode.empty());
}

TEST_F(WindowTest, TypingFindsABandOrAMode) {
  Open();
  QComboBox* band = Band(*form);
  band->setFocus();
  QTest::keyClicks(band, "20");
  EXPECT_EQ(band->currentText(), "20m");
  EXPECT_EQ(form->state().band, "20m");
  QComboBox* mode = Mode(*form);
  mode->setFocus();
  QTest::keyClicks(mode, "ft");
  EXPECT_EQ(mode->currentText(), "FT4");
  EXPECT_EQ(form->state().mode, "FT4");
}

TEST_F(WindowTest, TheFiltersAreKeptInTheSettings) {
  Open();
  Band(*form)->setCurrentIndex(Band(*form)->findText("70cm"));
  Mode(*form)->setCurrentIndex(Mode(*form)->findText("Digital"));
  EXPECT_TRUE(form->close());
  const std::string ini = ReadFile(folder.File("kelmora.ini"));
  EXPECT_NE(ini.find("[Filter]\r\nBand=70cm\r\nMode=Digital\r\n"), std::string::npos) << ini;
  Open();
  EXPECT_EQ(Band(*form)->currentText(), "70cm");
  EXPECT_EQ(Mode(*form)->currentText(), "Digital");
  EXPECT_EQ(form->state().band, "70cm");
  EXPECT_EQ(form->state().mode, "Digital");
  form->hide();
  // Stored by hand: any case; an unknown text reads as all.
  WriteFile(folder.File("kelmora.ini"), "[filter]\r\nband=20M\r\nmode=no such mode\r\n");
  Open();
  EXPECT_EQ(Band(*form)->currentText(), "20m");
  EXPECT_EQ(Mode(*form)->currentText(), "All modes");
  EXPECT_TRUE(form->state().mode.empty());
}

TEST_F(WindowTest, ARunWithAFilter) {
  WriteFile(folder.File("log.adi"),
            "<EOH>\r\n"
            "<DXCC:3>291 <CNTY:2>AA <BAND:3>20m <MODE:3>FT8 <EOR>\r\n"
            "<DXCC:3>291 <CNTY:2>BB <BAND:3>40m <MODE:3>FT8 <EOR>\r\n"
            "<DXCC:3>291 <CNTY:2>CC <FREQ:6>14.025 <MODE:2>CW <EOR>\r\n");
  Open();
  Edit("Edit1")->setText(QString::fromStdString(folder.File("log.adi")));
  Edit("Edit2")->setText(QString::fromStdString(folder.File("out.txt")));
  auto* country = Get<QComboBox>("ComboBox1");
  country->setCurrentIndex(country->findText("  291 UNITED STATES OF AMERICA"));
  Band(*form)->setCurrentIndex(Band(*form)->findText("20m"));
  EXPECT_EQ(Start().text,
            "Analize is finished!\n2 records are saved.\n0 confirmed, 2 worked only.");
  EXPECT_EQ(ReadFile(folder.File("out.txt")), "AA     - Worked\r\nCC     - Worked\r\n");
  Mode(*form)->setCurrentIndex(Mode(*form)->findText("CW"));
  EXPECT_EQ(Start().text,
            "Analize is finished!\n1 records are saved.\n0 confirmed, 1 worked only.");
  EXPECT_EQ(ReadFile(folder.File("out.txt")),
            "AA     - Worked\r\nCC     - Worked\r\nCC     - Worked\r\n");
}

}  // namespace
}  // namespace window_testing
