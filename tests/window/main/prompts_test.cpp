#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "window/support/window_fixture.h"

namespace window_testing {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// What an input prompt showed, and how to answer it.
struct Prompt {
  QString caption, prompt, text;
  bool allSelected = false;
  int maxLength = 0;
};

enum class Answer { kOk, kCancel, kEscape, kClose };

void AnswerPrompt(Prompt& seen, Answer answer, const QString& entry = {}) {
  WhenModal([&seen, answer, entry](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>("Edit");
    ASSERT_NE(edit, nullptr);
    seen.caption = modal->windowTitle();
    seen.prompt = modal->findChild<QLabel*>("Prompt")->text();
    seen.text = edit->text();
    seen.allSelected = edit->selectedText() == edit->text();
    seen.maxLength = edit->maxLength();
    switch (answer) {
      case Answer::kOk:
        edit->setText(entry);
        QTest::keyClick(edit, Qt::Key_Return);
        break;
      case Answer::kCancel:
        edit->setText("typed but cancelled");
        modal->findChild<QPushButton*>("Cancel")->click();
        break;
      case Answer::kEscape:
        edit->setText("typed but escaped");
        QTest::keyClick(edit, Qt::Key_Escape);
        break;
      case Answer::kClose:
        edit->setText("typed but closed");
        modal->close();
        break;
    }
  });
}

class PromptTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }
  void RightClick(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::RightButton, {}, at.isNull() ? widget->rect().center() : at);
  }
};

TEST_F(PromptTest, RenameAFieldSwitch) {
  Prompt seen;
  AnswerPrompt(seen, Answer::kOk, "Grid");
  RightClick(Check("CheckBox2"));
  EXPECT_EQ(seen.caption, "Name of field");
  EXPECT_EQ(seen.prompt, "New name for USER2 field");
  EXPECT_EQ(seen.text, "USER2");
  EXPECT_TRUE(seen.allSelected);
  EXPECT_EQ(seen.maxLength, 255);
  EXPECT_EQ(Check("CheckBox2")->text(), "Grid");
  EXPECT_TRUE(Check("CheckBox2")->isChecked());  // the right button does not tick

  for (Answer answer : {Answer::kCancel, Answer::kEscape, Answer::kClose}) {
    AnswerPrompt(seen, answer);
    RightClick(Check("CheckBox3"));
    EXPECT_EQ(seen.prompt, "New name for USER3 field");
    EXPECT_EQ(Check("CheckBox3")->text(), "USER3");
  }
  // An empty name brings the box's own caption back.
  AnswerPrompt(seen, Answer::kOk, "");
  RightClick(Check("CheckBox1"));
  EXPECT_EQ(seen.prompt, "New name for CNTY field");
  EXPECT_EQ(Check("CheckBox1")->text(), "CNTY");
}

TEST_F(PromptTest, RenameABoxOnAnotherAward) {
  auto choose = [this](const char* name, const QString& text) {
    auto* chooser = Get<QComboBox>(name);
    chooser->setFocus();
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser->lineEdit(), text);
    QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
  };
  choose("ComboBox4", "CQ zones");
  choose("ComboBox5", "sig_info");
  struct Case {
    const char* box;
    QString entry;
    QString prompt;   // the prompt's line
    QString caption;  // the caption after it
  };
  const Case cases[] = {
      {"CheckBox1", "Zones", "New name for the CQ zones field", "Zones"},
      {"CheckBox1", "", "New name for the CQ zones field", "CQ zones"},
      {"CheckBox1", "   ", "New name for the CQ zones field", "CQ zones"},
      {"CheckBox2", "", "New name for the SIG_INFO field", "SIG_INFO"},
      {"CheckBox3", "", "New name for USER3 field", "USER3"},
  };
  for (const Case& c : cases) {
    Prompt seen;
    AnswerPrompt(seen, Answer::kOk, c.entry);
    RightClick(Check(c.box));
    EXPECT_EQ(seen.prompt, c.prompt) << c.box;
    EXPECT_EQ(Check(c.box)->text(), c.caption) << c.box << " " << c.entry.toStdString();
  }
  // A run heads the box's list with the caption brought back, never with a bare colon.
  WriteFile(folder.File("log.adi"), "<EOH>\r\n<DXCC:1>1 <CQZ:1>5 <EOR>\r\n");
  Edit("Edit1")->setText(QString::fromStdString(folder.File("log.adi")));
  Edit("Edit2")->setText(QString::fromStdString(folder.File("out.txt")));
  Get<QComboBox>("ComboBox1")->setCurrentIndex(2);  // "    1 CANADA"
  Shown summary;
  AcceptNextMessage(summary);
  Button("Button4")->click();
  EXPECT_EQ(ReadFile(folder.File("out.txt")), "CQ zones:\r\n5     - Worked\r\n");
}

TEST_F(PromptTest, PromptsOpenOverTheWindowWholeOnTheScreen) {
  const QRect area = form->screen()->availableGeometry();
  for (const QPoint at : {QPoint(296, 133), area.bottomRight() - QPoint(100, 60)}) {
    form->move(at);
    QRect shown;
    WhenModal([&](QWidget* modal) {
      shown = modal->frameGeometry();
      modal->close();
    });
    RightClick(Check("CheckBox2"));
    EXPECT_TRUE(area.contains(shown)) << at.x() << "," << at.y();
    // Over the window: its middle when the window lies whole on the screen.
    EXPECT_TRUE(form->frameGeometry().intersects(shown));
    if (area.contains(form->frameGeometry())) {
      EXPECT_LE((shown.center() - form->frameGeometry().center()).manhattanLength(), 8);
    }
  }
}

TEST_F(PromptTest, LongStartingTextIsKeptButTypingStopsAt255) {
  const QString longCaption(300, 'c');
  Check("CheckBox1")->setText(longCaption);
  // OK without an edit keeps the whole text.
  Prompt seen;
  AnswerPrompt(seen, Answer::kOk, longCaption);
  RightClick(Check("CheckBox1"));
  EXPECT_EQ(seen.text, longCaption);
  EXPECT_EQ(Check("CheckBox1")->text(), longCaption);

  // Typing neither lengthens a long text nor a short one beyond 255 characters; shortening a
  // long text is an edit like any other.
  struct Case {
    QString start;
    QList<Qt::Key> keys;
    int length;
  };
  const Case cases[] = {
      {longCaption, {Qt::Key_End, Qt::Key_A}, 300},
      {longCaption, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_A}, 299},
      {QString(254, 's'), {Qt::Key_End, Qt::Key_A, Qt::Key_B}, 255},
  };
  for (const Case& c : cases) {
    Check("CheckBox1")->setText(c.start);
    QString typed;
    WhenModal([&](QWidget* modal) {
      auto* edit = modal->findChild<QLineEdit*>("Edit");
      for (Qt::Key key : c.keys)
        QTest::keyClick(edit, key);
      typed = edit->text();
      QTest::keyClick(edit, Qt::Key_Return);
    });
    RightClick(Check("CheckBox1"));
    EXPECT_EQ(typed.size(), c.length);
    EXPECT_EQ(Check("CheckBox1")->text(), typed);
  }
}

TEST_F(PromptTest, ClicksThroughTheWindowSystemReachTheControls) {
  // On a real display a click comes to the window first, not to the control under it.
  QWindow* window = form->windowHandle();
  ASSERT_NE(window, nullptr);
  auto at = [this](const char* name) {
    QWidget* w = Get<QWidget>(name);
    return w->mapTo(form.get(), w->rect().center());
  };
  Prompt seen;
  AnswerPrompt(seen, Answer::kOk, "Zone");
  QTest::mouseClick(window, Qt::RightButton, {}, at("CheckBox3"));
  EXPECT_EQ(Check("CheckBox3")->text(), "Zone");
  bool browsed = false;
  WhenModal([&](QWidget* modal) {
    browsed = true;
    modal->close();
  });
  QTest::mouseClick(window, Qt::LeftButton, {}, at("Label3"));
  EXPECT_TRUE(browsed);
}

TEST_F(PromptTest, TranslateTheLabels) {
  Prompt worked, confirmed, needed;
  AnswerPrompt(worked, Answer::kOk, "QSO");
  AnswerPrompt(confirmed, Answer::kCancel);
  AnswerPrompt(needed, Answer::kOk, "Fehlt");
  RightClick(form.get(), {450, 8});
  EXPECT_EQ(worked.caption, "Translation");
  EXPECT_EQ(worked.prompt, "Translation for \"Worked\"");
  EXPECT_EQ(worked.text, "Worked");
  EXPECT_EQ(confirmed.prompt, "Translation for \"Confirmed\"");
  EXPECT_EQ(confirmed.text, "Confirm.");
  // The word of an award's item still needed comes third.
  EXPECT_EQ(needed.caption, "Translation");
  EXPECT_EQ(needed.prompt, "Translation for \"Needed\"");
  EXPECT_EQ(needed.text, "Needed");
  EXPECT_TRUE(needed.allSelected);
  EXPECT_EQ(form->state().workedLabel, "QSO");
  EXPECT_EQ(form->state().confirmedLabel, "Confirm.");
  EXPECT_EQ(form->state().neededLabel, "Fehlt");

  // Empty entries fall back to the defaults.
  AnswerPrompt(worked, Answer::kOk, "");
  AnswerPrompt(confirmed, Answer::kOk, "");
  AnswerPrompt(needed, Answer::kOk, "");
  RightClick(form.get(), {10, 186});
  EXPECT_EQ(worked.text, "QSO");
  EXPECT_EQ(needed.text, "Fehlt");
  EXPECT_EQ(form->state().workedLabel, "Worked");
  EXPECT_EQ(form->state().confirmedLabel, "Confirm.");
  EXPECT_EQ(form->state().neededLabel, "Needed");

  // Cancelled, the word stays; the settings keep it.
  AnswerPrompt(worked, Answer::kCancel);
  AnswerPrompt(confirmed, Answer::kCancel);
  AnswerPrompt(needed, Answer::kOk, "Manque");
  RightClick(form.get(), {450, 8});
  AnswerPrompt(worked, Answer::kCancel);
  AnswerPrompt(confirmed, Answer::kCancel);
  AnswerPrompt(needed, Answer::kEscape);
  RightClick(form.get(), {450, 8});
  EXPECT_EQ(form->state().neededLabel, "Manque");
  EXPECT_TRUE(form->close());
  EXPECT_NE(ReadFile(folder.File("kelmora.ini"))
                .find("[QSOs info]\r\nWorked=Worked\r\n"
                      "Confirmed=Confirm.\r\nNeeded=Manque\r\n"),
            std::string::npos);
  Open();
  EXPECT_EQ(form->state().neededLabel, "Manque");
}

TEST_F(PromptTest, RightClicksThatOpenNothing) {
  bool opened = false;
  WhenModal([&](QWidget* modal) {
    opened = true;
    modal->close();
  });
  RightClick(Edit("Edit1"));
  RightClick(Get<QWidget>("ComboBox1"));
  RightClick(Get<QWidget>("ComboBox2"));
  RightClick(Get<QWidget>("ComboBox3"));
  RightClick(form.get(), Get<QWidget>("Label5")->geometry().center());
  RightClick(Button("Button4"));
  RightClick(Check("CheckBox5"));  // only the award fields are renamed
  RightClick(form.get(), Get<QWidget>("Label1")->geometry().center());  // the text of a label
  RightClick(form.get(), Get<QWidget>("GroupBox1")->geometry().topLeft() + QPoint(200, 3));
  QTest::mouseClick(form.get(), Qt::LeftButton, {}, {450, 8});
  QTest::mouseClick(Check("CheckBox1"), Qt::MiddleButton);
  WaitUntil([] { return false; }, 50);
  EXPECT_FALSE(opened);
  EXPECT_EQ(PendingAnswers(), 1u);
  ForgetAnswers();
  EXPECT_TRUE(Check("CheckBox1")->isChecked());
  EXPECT_FALSE(Check("CheckBox5")->isChecked());
}

TEST_F(PromptTest, LabelTranslatedDuringARunHoldsFromTheNextRun) {
  WriteFile(folder.File("log.adi"),
            "<EOH>\r\n<DXCC:1>1 <CNTY:1>A <EOR>\r\n<DXCC:1>1 <CNTY:1>B <EOR>\r\n");
  Edit("Edit1")->setText(QString::fromStdString(folder.File("log.adi")));
  Edit("Edit2")->setText(QString::fromStdString(folder.File("out.txt")));
  Get<QComboBox>("ComboBox1")->setCurrentIndex(2);  // "    1 CANADA", after "All DXCC entities"
  Prompt worked, confirmed, needed;
  Shown summary;
  // After the first line the run serves events: the right click opens the prompts there.
  AnswerPrompt(worked, Answer::kOk, "QSO");
  AnswerPrompt(confirmed, Answer::kOk, "QSL");
  AnswerPrompt(needed, Answer::kCancel);
  AcceptNextMessage(summary);
  QTimer::singleShot(0, [&] { RightClick(form.get(), {450, 8}); });
  Button("Button4")->click();
  EXPECT_EQ(summary.text,
            "Analize is finished!\n2 records are saved.\n0 confirmed, 2 worked only.");
  EXPECT_EQ(ReadFile(folder.File("out.txt")), "A     - Worked\r\nB     - Worked\r\n");
  EXPECT_EQ(form->state().workedLabel, "QSO");
  AcceptNextMessage(summary);
  Button("Button4")->click();
  EXPECT_EQ(ReadFile(folder.File("out.txt")),
            "A     - Worked\r\nB     - Worked\r\n"
            "A     - QSO\r\nB     - QSO\r\n");
}

}  // namespace
}  // namespace window_testing
