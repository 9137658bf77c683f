#include "extractor/award_choosers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace extractor {
namespace {

constexpr const char* kOldCaptions[3] = {"CNTY", "USER2", "USER3"};

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// What a switch shows for `choice`: its old caption for its default, else the award's name.
QString CaptionOf(int box, const engine::AwardChoice& choice) {
  return choice == engine::DefaultAward(box) ? QString(kOldCaptions[box]) : Text(choice.Name());
}

// Whether `caption` is one the user did not give: empty, the switch's old caption (in any case:
// an empty caption is read back from the settings as "User2"), the name of an award of the
// table, or the name of the award it counted.
bool NotRenamed(const QString& caption, int box, const engine::AwardChoice& counted) {
  if (caption.isEmpty() || caption.compare(kOldCaptions[box], Qt::CaseInsensitive) == 0 ||
      caption == CaptionOf(box, counted)) {
    return true;
  }
  for (const engine::Award& award : engine::AwardTable()) {
    if (caption == Text(std::string(award.name))) return true;
  }
  return false;
}

}  // namespace

AwardChoosers::AwardChoosers(const std::array<QComboBox*, 3>& choosers,
                             const std::array<QCheckBox*, 3>& switches, QGroupBox* group)
    : QObject(group),
      choosers_(choosers),
      switches_(switches),
      group_(group),
      choices_{engine::DefaultAward(0), engine::DefaultAward(1), engine::DefaultAward(2)} {
  for (int box = 0; box < 3; ++box) {
    QComboBox* chooser = choosers_[box];
    for (const engine::Award& award : engine::AwardTable())
      chooser->addItem(Text(std::string(award.name)), Text(std::string(award.id)));
    chooser->setToolTip("The award this field counts: pick one, or type an ADIF field's name");
    chooser->setAccessibleName(QString("Award of %1").arg(kOldCaptions[box]));
    chooser->setCurrentIndex(box);
    chooser->lineEdit()->setCursorPosition(0);
    connect(chooser, &QComboBox::textActivated, this, [this, box] { Take(box); });
    connect(chooser->lineEdit(), &QLineEdit::editingFinished, this, [this, box] { Take(box); });
  }
}

void AwardChoosers::Choose(int box, const std::string& text) {
  const std::optional<engine::AwardChoice> choice = engine::ParseAwardChoice(text);
  Set(box, choice ? *choice : engine::DefaultAward(box));
}

void AwardChoosers::Take(int box) {
  const std::optional<engine::AwardChoice> choice =
      engine::ChosenAward(choosers_[box]->currentText().toStdString());
  Set(box, choice ? *choice : choices_[box]);
}

void AwardChoosers::Set(int box, const engine::AwardChoice& choice) {
  const engine::AwardChoice counted = choices_[box];
  choices_[box] = choice;
  QComboBox* chooser = choosers_[box];
  const int index = chooser->findData(Text(choice.Text()));
  if (choice.award && index >= 0) {
    chooser->setCurrentIndex(index);
  } else {
    chooser->setCurrentIndex(-1);
    chooser->setEditText(Text(choice.Name()));
  }
  // A name longer than the box shows its start.
  chooser->lineEdit()->setCursorPosition(0);
  // A caption changes with the award only, and only one the user did not give.
  if (!(counted == choice) && NotRenamed(switches_[box]->text(), box, counted)) {
    switches_[box]->setText(CaptionOf(box, choice));
  }
  bool defaults = true;
  for (int b = 0; b < 3; ++b)
    defaults = defaults && choices_[b] == engine::DefaultAward(b);
  group_->setTitle(defaults ? " Award's fields in Logger32 " : " Award's fields ");
  if (!(counted == choice) && changed_) changed_();
}

}  // namespace extractor
