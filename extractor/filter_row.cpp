#include "extractor/filter_row.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "engine/band_mode.h"
#include "extractor/list_popup_style.h"

namespace extractor {
namespace {

constexpr const char* kAllBands = "All bands";
constexpr const char* kAllModes = "All modes";

QComboBox* DropDown(QWidget* window, const char* name, QRect geometry) {
  auto* box = new QComboBox(window);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setEditable(false);
  box->setMaxVisibleItems(12);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  // A list of twelve rows, as the country list opens as one of its own number.
  auto* style = new ListPopupStyle();
  style->setParent(box);
  box->setStyle(style);
  return box;
}

QLabel* Label(QWidget* window, const char* name, const char* text, QRect geometry) {
  auto* label = new QLabel(text, window);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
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

FilterRow::FilterRow(QWidget* window, int top)
    : QObject(window),
      bandLabel_(Label(window, "Label5", "Band:", {24, top + 4, 29, 13})),
      bandBox_(DropDown(window, "ComboBox2", {104, top, 105, 22})),
      modeLabel_(Label(window, "Label6", "Mode:", {224, top + 4, 31, 13})),
      modeBox_(DropDown(window, "ComboBox3", {264, top, 121, 22})) {
  bandBox_->addItem(kAllBands);
  for (const engine::Band& band : engine::Bands())
    bandBox_->addItem(QString::fromLatin1(band.name.data(), static_cast<int>(band.name.size())));
  modeBox_->addItem(kAllModes);
  for (const std::string& mode : engine::ModeChoices())
    modeBox_->addItem(QString::fromStdString(mode));
  bandLabel_->setBuddy(bandBox_);
  modeLabel_->setBuddy(modeBox_);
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
