#include "window/main/filter_row.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "engine/awards/band_mode.h"
#include "window/common/list_popup_style.h"

namespace extractor {
namespace {

constexpr const char* kAllBands = "All bands";
constexpr const char* kAllModes = "All modes";

// A list of twelve rows, as the country list opens as one of its own number.
void OpenAsList(QComboBox* box) {
  auto* style = new ListPopupStyle();
  style->setParent(box);
  box->setStyle(style);
}

// The text of the entry chosen, or empty when it is the first ("All ...").
std::string Chosen(const QComboBox* box) {
  return box->currentIndex() <= 0 ? std::string() : box->currentText().toStdString();
}

void ChooseText(QComboBox* box, const std::string& text) {
  const int found = text.empty() ? -1
                                 : box->findText(QString::fromStdString(text),
                                                 Qt::MatchFixedString);  // case-blind
  box->setCurrentIndex(found > 0 ? found : 0);
}

}  // namespace

FilterRow::FilterRow(QLabel* bandLabel, QComboBox* bandBox, QLabel* modeLabel, QComboBox* modeBox)
    : QObject(bandBox->window()),
      bandLabel_(bandLabel),
      bandBox_(bandBox),
      modeLabel_(modeLabel),
      modeBox_(modeBox) {
  OpenAsList(bandBox_);
  OpenAsList(modeBox_);
  bandBox_->addItem(kAllBands);
  for (const engine::Band& band : engine::Bands())
    bandBox_->addItem(QString::fromLatin1(band.name.data(), static_cast<int>(band.name.size())));
  modeBox_->addItem(kAllModes);
  for (const std::string& mode : engine::ModeChoices())
    modeBox_->addItem(QString::fromStdString(mode));
}

std::string FilterRow::band() const {
  return Chosen(bandBox_);
}

std::string FilterRow::mode() const {
  return Chosen(modeBox_);
}

void FilterRow::Choose(const std::string& band, const std::string& mode) {
  ChooseText(bandBox_, band);
  ChooseText(modeBox_, mode);
}

void FilterRow::OnChange(std::function<void()> changed) {
  connect(bandBox_, &QComboBox::currentIndexChanged, this, [changed] { changed(); });
  connect(modeBox_, &QComboBox::currentIndexChanged, this, [changed] { changed(); });
}

}  // namespace extractor
