#include "extractor/country_box.h"

#include <QComboBox>
#include <QMessageBox>

namespace extractor {

void CountryBox::ClearCountries() {
  box_->clear();
}

void CountryBox::AddCountry(const std::string& line) {
  box_->addItem(QString::fromLocal8Bit(line), QByteArray::fromStdString(line));
  // The drop-down selects its first item by itself; only SelectCountry chooses one, so that a
  // list whose reading fails part-way is left with none.
  if (box_->count() == 1) box_->setCurrentIndex(-1);
}

void CountryBox::SelectCountry(int index) {
  box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}

int CountryBox::CountryCount() const {
  return box_->count();
}

void CountryBox::ShowPlainMessage(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(caption),
                  QString::fromLocal8Bit(text), QMessageBox::Ok, window_);
  box.exec();
}

}  // namespace extractor
