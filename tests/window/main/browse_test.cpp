#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "window/support/window_fixture.h"

namespace window_testing {
namespace {

// What the file dialog showed when it opened.
struct DialogSeen {
  QStringList filters;
  QString selectedFilter;
  QString name;
  QString folder;
  bool native = true;
};

// Handles the next file dialog: records it, then confirms `choice` or cancels when it is empty.
void AnswerFileDialog(DialogSeen& seen, const QString& choice) {
  WhenModal([&seen, choice](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen.filters = dialog->nameFilters();
    seen.selectedFilter = dialog->selectedNameFilter();
    seen.name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    seen.folder = dialog->directory().absolutePath();
    seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    if (choice.isEmpty()) {
      dialog->reject();
    } else {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(choice);  // as if typed
      static_cast<QDialog*>(dialog)->accept();
    }
  });
}

class BrowseTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }
  QString Path(const std::string& name) { return QString::fromStdString(folder.File(name)); }
  // A path as the path boxes show it: with the system's separators.
  static QString AsShown(const QString& path) { return QDir::toNativeSeparators(path); }
};

TEST_F(BrowseTest, SourceBrowseTakesAnyNameAndRemembersIt) {
  DialogSeen seen;
  const QString chosen = Path("not-yet-there.adi");
  Edit("Edit1")->setText("/from/settings.adi");
  AnswerFileDialog(seen, chosen);
  Button("Button1")->click();
  EXPECT_TRUE(seen.native);  // the platform's own dialog where it has one (not offscreen)
  EXPECT_EQ(seen.filters, (QStringList{"ADIF files (*.ADI) (*.adi *.adif *.adx *.ADI *.ADIF *.ADX)",
                                       "All files (*)"}));
  EXPECT_EQ(seen.selectedFilter, "ADIF files (*.ADI)");
  EXPECT_EQ(seen.name, "");  // no name before the first confirmation
  EXPECT_EQ(Edit("Edit1")->text(), AsShown(chosen));

  // The output Browse opens in the folder of the name confirmed last, but never offers the log
  // as the output; a name without a dot gets ".txt".
  AnswerFileDialog(seen, Path("awards"));
  Button("Button2")->click();
  EXPECT_EQ(seen.filters, (QStringList{"TXT files (*.txt)", "All files (*)"}));
  EXPECT_EQ(seen.name, "");
  EXPECT_EQ(seen.folder, QDir(QString::fromStdString(folder.path())).absolutePath());
  EXPECT_EQ(Edit("Edit2")->text(), AsShown(Path("awards")) + ".txt");

  // A name confirmed last that is not the log's is offered.
  AnswerFileDialog(seen, "");
  Button("Button2")->click();
  EXPECT_EQ(seen.name, "awards");

  // And the source Browse opens on the output name, as confirmed (without the ".txt").
  AnswerFileDialog(seen, "");
  Button("Button1")->click();
  EXPECT_EQ(seen.name, "awards");
}

TEST_F(BrowseTest, CancelLeavesThePathBox) {
  DialogSeen seen;
  AnswerFileDialog(seen, Path("first.adi"));
  Button("Button1")->click();
  Edit("Edit2")->setText("kept.txt");
  AnswerFileDialog(seen, "");
  Button("Button2")->click();
  EXPECT_EQ(Edit("Edit2")->text(), "kept.txt");
  EXPECT_EQ(Edit("Edit1")->text(), AsShown(Path("first.adi")));
}

TEST_F(BrowseTest, NothingOfACancelledBrowseComesBack) {
  std::filesystem::create_directory(folder.File("visited"));
  const QString start = QDir::currentPath();
  // A name typed and a folder visited in a cancelled dialog...
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(Path("visited"));
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("typed.adi");
    dialog->reject();
  });
  Button("Button1")->click();
  // ...are gone in the next Browse of either kind, and OK takes no name there.
  for (const char* button : {"Button2", "Button1"}) {
    QString name, directory;
    bool stillOpenAfterOk = false;
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      directory = dialog->directory().absolutePath();
      QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
      stillOpenAfterOk = dialog->isVisible();
      dialog->reject();
    });
    Button(button)->click();
    EXPECT_EQ(name, "") << button;
    EXPECT_EQ(directory, start) << button;
    EXPECT_TRUE(stillOpenAfterOk) << button;
  }
  EXPECT_EQ(Edit("Edit1")->text(), "");
  EXPECT_EQ(Edit("Edit2")->text(), "");
}

TEST_F(BrowseTest, EnterOnAFocusedButtonPressesIt) {
  for (const char* button : {"Button1", "Button2"}) {
    DialogSeen seen;
    AnswerFileDialog(seen, "");
    Button(button)->setFocus();
    QTest::keyClick(Button(button), Qt::Key_Return);
    EXPECT_FALSE(seen.filters.isEmpty()) << button;
  }
  Shown shown;
  AcceptNextMessage(shown);
  QTest::keyClick(Button("Button4"), Qt::Key_Enter);
  EXPECT_EQ(shown.text, "No source file set!");
}

TEST_F(BrowseTest, DotInAFolderNameMeansNoExtensionIsAdded) {
  std::filesystem::create_directory(folder.File("my.logs"));
  DialogSeen seen;
  AnswerFileDialog(seen, Path("my.logs/awards"));
  Button("Button2")->click();
  EXPECT_EQ(Edit("Edit2")->text(), AsShown(Path("my.logs/awards")));
}

TEST_F(BrowseTest, ClickOnCountryLabelBrowsesForTheSource) {
  DialogSeen seen;
  AnswerFileDialog(seen, Path("via-label.adi"));
  QTest::mouseClick(Get<QLabel>("Label3"), Qt::LeftButton);
  EXPECT_EQ(seen.filters.first(), "ADIF files (*.ADI) (*.adi *.adif *.adx *.ADI *.ADIF *.ADX)");
  EXPECT_EQ(Edit("Edit1")->text(), AsShown(Path("via-label.adi")));
}

}  // namespace
}  // namespace window_testing
