// The award each switch counts, chosen below it; "All DXCC entities"; both kept in the settings
// and used by a run.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "window/window_fixture.h"

namespace window_testing {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class AwardChooserTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }
  // Types `text` into the chooser `name` and presses Enter, as a user does.
  void Type(const char* name, const QString& text) {
    auto* chooser = Get<QComboBox>(name);
    chooser->setFocus();
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser->lineEdit(), text);
    QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
  }
  std::string Ini() const { return folder.File("kelmora.ini"); }
};

TEST_F(AwardChooserTest, ChoosingAnAwardNamesTheSwitchUnlessTheUserDid) {
  auto* group = Get<QGroupBox>("GroupBox1");
  EXPECT_EQ(group->title(), " Award's fields in Logger32 ");
  // An award of the table, by its name in any case.
  Type("ComboBox4", "cq ZONES");
  EXPECT_EQ(Check("CheckBox1")->text(), "CQ zones");
  EXPECT_EQ(Get<QComboBox>("ComboBox4")->currentText(), "CQ zones");
  EXPECT_EQ(form->state().awards[0].Text(), "WAZ");
  EXPECT_EQ(group->title(), " Award's fields ");
  // Any other field by its name, kept in upper case.
  Type("ComboBox5", "sig_info");
  EXPECT_EQ(Check("CheckBox2")->text(), "SIG_INFO");
  EXPECT_EQ(form->state().awards[1].Text(), "SIG_INFO");
  // What is no field's name puts the award back.
  Type("ComboBox5", "my state");
  EXPECT_EQ(Get<QComboBox>("ComboBox5")->currentText(), "SIG_INFO");
  // A caption the user gave stays, whatever the award.
  Check("CheckBox3")->setText("Grids");
  Type("ComboBox6", "Grid squares");
  EXPECT_EQ(Check("CheckBox3")->text(), "Grids");
  EXPECT_EQ(form->state().awards[2].Text(), "VUCC");
  // Back to the defaults: the old captions and title.
  Type("ComboBox4", "County (Logger32)");
  Type("ComboBox5", "logger32_user_2");
  Type("ComboBox6", "Logger32 user 3");
  EXPECT_EQ(Check("CheckBox1")->text(), "CNTY");
  EXPECT_EQ(Check("CheckBox2")->text(), "USER2");
  EXPECT_EQ(Check("CheckBox3")->text(), "Grids");
  EXPECT_EQ(group->title(), " Award's fields in Logger32 ");
}

TEST_F(AwardChooserTest, AwardsAndAllEntitiesAreKeptInTheSettings) {
  auto* countries = Get<QComboBox>("ComboBox1");
  EXPECT_EQ(countries->itemText(0), "All DXCC entities");
  countries->setCurrentIndex(countries->findText("  291 UNITED STATES OF AMERICA"));
  countries->setCurrentIndex(0);
  EXPECT_TRUE(form->state().allEntities);
  EXPECT_EQ(form->SelectedCountryLine(), "");
  Type("ComboBox4", "US states");
  Type("ComboBox6", "Pota_Ref");
  EXPECT_TRUE(form->close());
  const std::string ini = ReadFile(Ini());
  EXPECT_NE(ini.find("Country=284\r\nAll entities=1\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[Fields]\r\nCNTY=WAS\r\nUSER2=LOGGER32_USER_2\r\nUSER3=POTA_REF\r\n"),
            std::string::npos)
      << ini;
  EXPECT_NE(ini.find("[Awards]\r\nCNTY=US states\r\n"), std::string::npos) << ini;
  Open();
  EXPECT_EQ(Get<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(Get<QComboBox>("ComboBox4")->currentText(), "US states");
  EXPECT_EQ(Get<QComboBox>("ComboBox6")->currentText(), "POTA_REF");
  EXPECT_EQ(Check("CheckBox1")->text(), "US states");
  EXPECT_EQ(form->state().awards[2].Text(), "POTA_REF");
  // Typing in the country list never finds the entry before it.
  Get<QComboBox>("ComboBox1")->setFocus();
  QTest::keyClicks(Get<QComboBox>("ComboBox1"), "all");
  EXPECT_NE(Get<QComboBox>("ComboBox1")->currentIndex(), 0);
}

TEST_F(AwardChooserTest, ARunWritesEachAwardsListAfterItsCaption) {
  WriteFile(folder.File("log.adi"),
            "<EOH>\r\n<DXCC:3>291 <STATE:2>ma <CQZ:1>5 <QSL_RCVD:1>Y <EOR>\r\n"
            "<DXCC:1>1 <STATE:2>ON <CQZ:1>5 <EOR>\r\n<CQZ:2>14 <EOR>\r\n");
  Edit("Edit1")->setText(QString::fromStdString(folder.File("log.adi")));
  Edit("Edit2")->setText(QString::fromStdString(folder.File("out.txt")));
  Get<QComboBox>("ComboBox1")->setCurrentIndex(0);  // every entity, and contacts without one
  Type("ComboBox4", "US states");
  Type("ComboBox5", "CQ zones");
  Check("CheckBox3")->setChecked(false);
  EXPECT_EQ(Start().text,
            "Analize is finished!\n4 records are saved.\n2 confirmed, 2 worked only.");
  EXPECT_EQ(ReadFile(folder.File("out.txt")),
            "US states:\r\nMA     - Confirm.\r\nON     - Worked\r\n"
            "CQ zones:\r\n14     - Worked\r\n5     - Confirm.\r\n");
}

}  // namespace
}  // namespace window_testing
