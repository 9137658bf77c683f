#pragma once

#include <string>

#include "data/country_list.h"

class QComboBox;
class QWidget;

namespace extractor {

// The country drop-down as the country list fills it, with the list's message shown over
// `window`.
class CountryBox : public data::CountryListView {
 public:
  CountryBox(QWidget* window, QComboBox* box) : window_(window), box_(box) {}

  // Whether loading the list asked the program to end (the list is missing).
  bool endRequested() const { return endRequested_; }

  void ClearCountries() override;
  void AddCountry(const std::string& line) override;
  void SelectCountry(int index) override;
  int CountryCount() const override;
  void ShowPlainMessage(const std::string& caption, const std::string& text) override;
  void RequestEnd() override { endRequested_ = true; }

 private:
  QWidget* window_;
  QComboBox* box_;
  bool endRequested_ = false;
};

}  // namespace extractor
