#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "window/window_fixture.h"

namespace window_testing {
namespace {

TEST_F(WindowTest, ControlsCaptionsAndPlaces) {
  Open();
  EXPECT_EQ(form->windowTitle(), " ADIF to Tovrek Generator");
  EXPECT_EQ(form->size(), QSize(506, 201));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());  // fixed: no resizing
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

  struct Expected {
    const char* name;
    QRect geometry;
    QString text;
  };
  const Expected controls[] = {
      {"Label1", {24, 8, 78, 13}, "ADIF source file:"},
      {"Edit1", {24, 24, 361, 21}, ""},
      {"Button1", {408, 24, 83, 21}, "Browse"},
      {"Label2", {24, 48, 112, 13}, "Output Tovrek's file: "},
      {"Edit2", {24, 64, 361, 21}, ""},
      {"Button2", {408, 64, 81, 21}, "Browse"},
      {"Label3", {24, 112, 74, 13}, "DXCC Country: "},
      {"ComboBox1", {104, 104, 281, 22}, ""},
      {"Button4", {408, 104, 83, 75}, "Start"},
      {"GroupBox1", {24, 138, 361, 41}, " Award's fields in Logger32 "},
      {"CheckBox1", {8, 16, 97, 17}, "CNTY"},
      {"CheckBox2", {128, 16, 97, 17}, "USER2"},
      {"CheckBox3", {248, 16, 97, 17}, "USER3"},
      {"ProgressBar1", {0, 191, 506, 10}, ""},
      {"ListBox1", {272, 0, 113, 17}, ""},
  };
  for (const Expected& c : controls) {
    QWidget* w = Get<QWidget>(c.name);
    ASSERT_NE(w, nullptr);
    if (qobject_cast<QLabel*>(w)) {
      // A label is as wide as its text needs in the font of this desktop.
      EXPECT_EQ(w->pos(), c.geometry.topLeft()) << c.name;
      EXPECT_GE(w->width(), std::max(c.geometry.width(), w->sizeHint().width())) << c.name;
    } else {
      if (qobject_cast<QLabel*>(w)) {
        // A label is as wide as its text needs in the font of this desktop.
        EXPECT_EQ(w->pos(), c.geometry.topLeft()) << c.name;
        EXPECT_GE(w->width(), std::max(c.geometry.width(), w->sizeHint().width())) << c.name;
      } else {
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
      }
    }
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) text = group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    EXPECT_EQ(text, c.text) << c.name;
  }
  EXPECT_FALSE(Get<QWidget>("ProgressBar1")->isVisible());
  EXPECT_FALSE(Get<QWidget>("ListBox1")->isVisible());
  auto* combo = Get<QComboBox>("ComboBox1");
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->maxVisibleItems(), 8);
  EXPECT_EQ(combo->view()->sizeHintForRow(0), 16);
}

TEST_F(WindowTest, FirstUseState) {
  Open();
  EXPECT_EQ(Edit("Edit1")->text(), "");
  EXPECT_EQ(Edit("Edit2")->text(), "");
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"})
    EXPECT_TRUE(Check(name)->isChecked());
  auto* combo = Get<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->count(), 403);
  EXPECT_EQ(combo->currentIndex(), 264);
  EXPECT_EQ(form->state().workedLabel, "Worked");
  EXPECT_EQ(form->state().confirmedLabel, "Confirm.");
}

TEST_F(WindowTest, FocusStartsOnStartAndTabsInOrder) {
  Open();
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(WaitUntil([&] { return form->focusWidget() != nullptr; }));
  EXPECT_EQ(form->focusWidget()->objectName(), "Button4");
  // From Edit1, the Tab key visits the controls in this order and comes back.
  Edit("Edit1")->setFocus();
  const QStringList order = {"Button1", "Button4", "CheckBox1", "CheckBox2", "CheckBox3",
                             "Edit2",   "Button2", "ComboBox1", "Edit1"};
  for (const QString& next : order) {
    QWidget* current = form->focusWidget();
    ASSERT_NE(current, nullptr);
    QTest::keyClick(current, Qt::Key_Tab);
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName(), next);
  }
}

}  // namespace
}  // namespace window_testing
