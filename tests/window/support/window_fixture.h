#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "window/main/tform1.h"
#include "window/support/window_test_support.h"

namespace window_testing {

// A window on a temporary program folder that holds the shipped country list.
class WindowTest : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(PendingAnswers(), 0u) << "a dialog the test expected was not shown";
    ForgetAnswers();
    if (form) {
      form->hide();  // closing would save settings; tests that want that close it themselves
      form.reset();
    }
  }

  TForm1& Open() {
    form = std::make_unique<TForm1>(folder.path());
    form->move(296, 133);
    form->show();
    return *form;
  }

  template <typename T>
  T* Get(const char* name) {
    T* child = Child<T>(form.get(), name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QLineEdit* Edit(const char* name) { return Get<QLineEdit>(name); }
  QCheckBox* Check(const char* name) { return Get<QCheckBox>(name); }
  QPushButton* Button(const char* name) { return Get<QPushButton>(name); }

  // Clicks Start and closes the message box the run shows, returning what it showed.
  Shown Start() {
    Shown shown;
    AcceptNextMessage(shown);
    Button("Button4")->click();
    return shown;
  }

  ProgramFolder folder;
  std::unique_ptr<TForm1> form;
};

}  // namespace window_testing
