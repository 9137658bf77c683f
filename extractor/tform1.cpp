#include "extractor/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <climits>

#include "engine/conversion_run.h"
#include "extractor/country_popup_list.h"
#include "extractor/country_row_delegate.h"
#include "extractor/error_handler.h"
#include "extractor/file_drop.h"
#include "extractor/file_names.h"
#include "extractor/filter_row.h"
#include "extractor/input_prompt.h"
#include "extractor/list_popup_style.h"
#include "extractor/quit_watch.h"

using extractor::RunCommand;

namespace {

std::string Bytes(const QString& text) {
  return text.toLocal8Bit().toStdString();
}
QString Text(const std::string& bytes) {
  return QString::fromLocal8Bit(bytes);
}

// Filters written as pairs of a description and a pattern, as the dialog takes them.
QStringList Filters(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  QStringList filters;
  for (const auto& [description, pattern] : pairs) {
    filters << QString("%1 (%2)").arg(description, pattern);
  }
  return filters;
}

// The least room between the text of a label and the control beside it.
constexpr int kLabelGap = 6;

// The program's icon at the sizes a title bar and a task bar use.
QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 256})
    icon.addFile(QString(":/icon/adif2tovrek-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace

TForm1::TForm1(const std::string& folder, QWidget* parent)
    : TForm1(data::ProgramFiles{folder, folder}, parent) {}

TForm1::TForm1(const data::ProgramFiles& files, QWidget* parent)
    : QWidget(parent),
      folder_(files.countryListFolder),
      settings_(files.settingsFolder),
      startFolder_(QDir::currentPath()) {
  setObjectName("Form1");
  CreateControls();
  FormCreate();
  // The desktop session ending (logging off, shutting down) reaches the program as a request
  // to quit, which closes the window; the settings then stay as they were.
  quitWatch_ = new extractor::QuitWatch(this);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(" ADIF to Tovrek Generator");
  setWindowIcon(ProgramIcon());
  setFixedSize(506, 251);
#ifdef Q_OS_WIN
  // Windows' own interface font (what its old "MS Sans Serif" now stands for), at 8 points.
  QFont font = QApplication::font();
  font.setPointSize(8);
#else
  QFont font("MS Sans Serif", 8);
  if (QFontInfo(font).family() != "MS Sans Serif") {
    // The platform's own font, at the size of the original at 96 dots per inch.
    font = QApplication::font();
    font.setPixelSize(11);
  }
#endif
  setFont(font);

  auto label = [this](const char* name, const char* text, QRect geometry) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
  };
  auto edit = [this](const char* name, QRect geometry) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setGeometry(geometry);
    return e;
  };
  auto button = [this](const char* name, const char* text, QRect geometry) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
  };

  Label1 = label("Label1", "ADIF source file:", {24, 8, 78, 13});
  Edit1 = edit("Edit1", {24, 24, 361, 21});
  Button1 = button("Button1", "Browse", {408, 24, 83, 21});
  Label2 = label("Label2", "Output Tovrek's file: ", {24, 48, 112, 13});
  Edit2 = edit("Edit2", {24, 64, 361, 21});
  Button2 = button("Button2", "Browse", {408, 64, 81, 21});
  Label3 = label("Label3", "DXCC Country: ", {24, 112, 74, 13});

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(104, 104, 281, 22);
  ComboBox1->setEditable(false);
  ComboBox1->setMaxVisibleItems(8);
  auto* popupStyle = new extractor::ListPopupStyle();
  popupStyle->setParent(ComboBox1);
  ComboBox1->setStyle(popupStyle);
  ComboBox1->setView(new extractor::CountryPopupList(ComboBox1));
  ComboBox1->setItemDelegate(new extractor::CountryRowDelegate(ComboBox1));

  Button4 = button("Button4", "Start", {408, 104, 83, 75});

  GroupBox1 = new QGroupBox(" Award's fields in Logger32 ", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(24, 138, 361, 41);
  auto check = [this](const char* name, const char* text, QRect geometry) {
    auto* c = new QCheckBox(text, GroupBox1);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setChecked(true);
    c->installEventFilter(this);
    return c;
  };
  CheckBox1 = check("CheckBox1", "CNTY", {8, 16, 97, 17});
  CheckBox2 = check("CheckBox2", "USER2", {128, 16, 97, 17});
  CheckBox3 = check("CheckBox3", "USER3", {248, 16, 97, 17});

  // The confirmations that count, in a row of their own below the award fields, laid out as
  // those are; the label names the row for screen readers.
  Label4 = label("Label4", "Confirmed by:", {24, 189, 68, 13});
  auto source = [this](const char* name, const char* text, int left, bool on) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(name);
    c->setGeometry(left, 187, 97, 17);
    c->setChecked(on);
    c->setAccessibleDescription(Label4->text());
    return c;
  };
  CheckBox4 = source("CheckBox4", "QSL card", 104, state_.confirmByCard);
  CheckBox5 = source("CheckBox5", "LoTW", 224, state_.confirmByLotw);
  CheckBox6 = source("CheckBox6", "eQSL", 344, state_.confirmByEqsl);

  // The band and the mode of the contacts that count, in a row of their own below.
  filters_ = new extractor::FilterRow(this, 211);
  filters_->OnChange([this] {
    state_.band = filters_->band();
    state_.mode = filters_->mode();
  });

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(0, 241, 506, 10);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFocusPolicy(Qt::NoFocus);
  // Screen readers hear the bar as a percentage, as a user sees it.
  connect(ProgressBar1, &QProgressBar::valueChanged, this, [this](int value) {
    const int span = ProgressBar1->maximum() - ProgressBar1->minimum();
    const qint64 percent = span > 0 ? qint64{value - ProgressBar1->minimum()} * 100 / span : 0;
    ProgressBar1->setAccessibleName(QString("%1%").arg(percent));
  });

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(272, 0, 113, 17);
  ListBox1->setSortingEnabled(true);
  ListBox1->hide();

  // Every control in the window's font: a style's fonts for kinds of controls (the Windows
  // theme's for buttons and check boxes) would otherwise take their place.
  for (QWidget* w : findChildren<QWidget*>())
    w->setFont(this->font());
  // Captions take the width their text needs in the font of this desktop (as labels of the
  // original platform size themselves to their text), keeping their left and top.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
      w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
  }
  // A label whose text would run under the control beside it moves that control (the whole
  // row of boxes) to the right, by what the text needs: the drop-down keeps its right edge.
  auto roomFor = [](const QLabel* label, QWidget* next) {
    const int end = label->x() + label->fontMetrics().horizontalAdvance(label->text().trimmed());
    return std::max(0, end + kLabelGap - next->x());
  };
  if (const int shift = roomFor(Label3, ComboBox1)) {
    ComboBox1->setGeometry(ComboBox1->geometry().adjusted(shift, 0, 0, 0));
  }
  if (const int shift = roomFor(Label4, CheckBox4)) {
    for (QWidget* box : {CheckBox4, CheckBox5, CheckBox6})
      box->move(box->pos() + QPoint(shift, 0));
  }
  for (auto [label, box] : {std::pair{filters_->bandLabel(), filters_->bandBox()},
                            std::pair{filters_->modeLabel(), filters_->modeBox()}}) {
    if (const int shift = roomFor(label, box))
      box->setGeometry(box->geometry().adjusted(shift, 0, 0, 0));
  }

  QWidget::setTabOrder(Edit1, Button1);
  QWidget::setTabOrder(Button1, Button4);
  QWidget::setTabOrder(Button4, CheckBox1);
  QWidget::setTabOrder(CheckBox1, CheckBox2);
  QWidget::setTabOrder(CheckBox2, CheckBox3);
  QWidget::setTabOrder(CheckBox3, CheckBox4);
  QWidget::setTabOrder(CheckBox4, CheckBox5);
  QWidget::setTabOrder(CheckBox5, CheckBox6);
  QWidget::setTabOrder(CheckBox6, filters_->bandBox());
  QWidget::setTabOrder(filters_->bandBox(), filters_->modeBox());
  QWidget::setTabOrder(filters_->modeBox(), Edit2);
  QWidget::setTabOrder(Edit2, Button2);
  QWidget::setTabOrder(Button2, ComboBox1);
  Label3->installEventFilter(this);
  // Each box is named by the label beside it, for screen readers.
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Label3->setBuddy(ComboBox1);
  Label4->setBuddy(CheckBox4);
  // Files dragged onto the path boxes or the window.
  new extractor::FileDrop(this, Edit1, Edit2);
  // Enter on a focused button presses it, as the space bar does.
  for (QPushButton* b : {Button1, Button2, Button4})
    b->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this,
          [this] { RunCommand(this, [this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this,
          [this] { RunCommand(this, [this] { Button2Click(); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { state_.cntyOn = on; });
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { state_.user2On = on; });
  connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { state_.user3On = on; });
  connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) { state_.confirmByCard = on; });
  connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) { state_.confirmByLotw = on; });
  connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) { state_.confirmByEqsl = on; });
}

void TForm1::FormCreate() {
  Edit1->clear();
  Edit2->clear();
  ProgressBar1->hide();
  RunCommand(this, [this] {
    data::LoadCountryList(folder_, *this);
    data::Settings settings = CollectSettings();
    settings_.Load(settings);
    ApplySettings(settings);
  });
}

void TForm1::OpenLog(const QString& path) {
  if (!path.isEmpty()) Edit1->setText(path);
}

data::Settings TForm1::CollectSettings() const {
  data::Settings s;
  // The settings file holds text in the system's code page, the paths too.
  s.sourcePath = Bytes(Edit1->text());
  s.outputPath = Bytes(Edit2->text());
  const QCheckBox* boxes[3] = {CheckBox1, CheckBox2, CheckBox3};
  for (int i = 0; i < 3; ++i) {
    s.captions[i] = Bytes(boxes[i]->text());
    s.switches[i] = boxes[i]->isChecked();
  }
  s.country = ComboBox1->currentIndex();
  const QCheckBox* sources[3] = {CheckBox4, CheckBox5, CheckBox6};
  for (int i = 0; i < 3; ++i)
    s.confirmedBy[i] = sources[i]->isChecked();
  s.band = filters_->band();
  s.mode = filters_->mode();
  s.workedLabel = state_.workedLabel;
  s.confirmedLabel = state_.confirmedLabel;
  return s;
}

void TForm1::ApplySettings(const data::Settings& s) {
  Edit1->setText(Text(s.sourcePath));
  Edit2->setText(Text(s.outputPath));
  QCheckBox* boxes[3] = {CheckBox1, CheckBox2, CheckBox3};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setText(Text(s.captions[i]));
    boxes[i]->setChecked(s.switches[i]);
  }
  SelectCountry(s.country);
  QCheckBox* sources[3] = {CheckBox4, CheckBox5, CheckBox6};
  for (int i = 0; i < 3; ++i)
    sources[i]->setChecked(s.confirmedBy[i]);
  filters_->Choose(s.band, s.mode);
  state_.band = filters_->band();
  state_.mode = filters_->mode();
  state_.workedLabel = s.workedLabel;
  state_.confirmedLabel = s.confirmedLabel;
}

QString TForm1::Browse(const QStringList& filters) {
  // A new dialog for every Browse, so that nothing typed or visited in a cancelled one comes
  // back: it opens on the name confirmed last, or on none. (Made only when needed, too: its
  // file system model watches folders.) It is the platform's own dialog where the platform has
  // one (Windows' dialog; a Linux desktop's, through its Qt platform theme), and Qt's otherwise.
  QFileDialog dialog(this);
  dialog.setObjectName("OpenDialog1");
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.first());
  if (!lastConfirmed_.isEmpty()) {
    const QFileInfo confirmed(lastConfirmed_);
    dialog.setDirectory(confirmed.absolutePath());
    dialog.selectFile(confirmed.fileName());
  } else if (QGuiApplication::platformName() == "windows") {
    // No folder of the program's own: Windows opens where this program's dialog was last.
    dialog.setDirectory(QString());
  } else {
    // Qt's dialog would otherwise open in the folder that any program's dialog visited last.
    dialog.setDirectory(startFolder_);
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return {};
  lastConfirmed_ = chosen.first();
  // Shown as the system writes paths: with backslashes on Windows.
  return QDir::toNativeSeparators(lastConfirmed_);
}

void TForm1::Button1Click() {
  const QString path = Browse(Filters({{"ADIF files (*.ADI)", "*.ADI *.adi"}, {"All files", "*"}}));
  if (!path.isEmpty()) Edit1->setText(path);
}

void TForm1::Button2Click() {
  QString path = Browse(Filters({{"TXT files", "*.txt"}, {"All files", "*"}}));
  if (path.isEmpty()) return;
  if (!path.contains('.')) path += ".txt";
  Edit2->setText(path);
}

void TForm1::Button4Click() {
  if (running_) return;  // one run at a time; a second Start during a run does nothing
  running_ = true;
  stopRequested_ = false;
  RunCommand(this, [this] { engine::RunConversion(*this, state_, awards_); });
  running_ = false;
  // The bar shows where the run got to once it is over: full after a whole run.
  ProgressBar1->setValue(ProgressValue(progressPosition_));
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    // The run was ended for the close; if the window stays open, no run goes on.
    ProgressBar1->hide();
    close();
  }
}

void TForm1::CheckBoxMouseUp(int index) {
  QCheckBox* boxes[3] = {CheckBox1, CheckBox2, CheckBox3};
  static const char* const kFields[3] = {"CNTY", "USER2", "USER3"};
  QCheckBox* box = boxes[index];
  box->setText(extractor::InputBox(
      this, "Name of field", QString("New name for %1 field").arg(kFields[index]), box->text()));
}

void TForm1::FormMouseUp() {
  QString worked = extractor::InputBox(this, "Translation", "Translation for \"Worked\"",
                                       Text(state_.workedLabel));
  state_.workedLabel = worked.isEmpty() ? "Worked" : Bytes(worked);
  QString confirmed = extractor::InputBox(this, "Translation", "Translation for \"Confirmed\"",
                                          Text(state_.confirmedLabel));
  state_.confirmedLabel = confirmed.isEmpty() ? "Confirm." : Bytes(confirmed);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        key->modifiers() == Qt::NoModifier) {
      button->click();
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    const bool inside = widget->rect().contains(mouse->position().toPoint());
    if (watched == Label3 && mouse->button() == Qt::LeftButton && inside) {
      RunCommand(this, [this] { Button1Click(); });
      return true;
    }
    const QObject* boxes[3] = {CheckBox1, CheckBox2, CheckBox3};
    for (int i = 0; i < 3; ++i) {
      if (watched == boxes[i] && mouse->button() == Qt::RightButton && inside) {
        RunCommand(this, [this, i] { CheckBoxMouseUp(i); });
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  // The window's own background only: not a control, nor the text of a label.
  if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()) &&
      childAt(event->position().toPoint()) == nullptr) {
    RunCommand(this, [this] { FormMouseUp(); });
  }
  QWidget::mouseReleaseEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    Button4->setFocus();
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (running_) {
    // End the run first (nothing written, no summary); the close follows when it has stopped.
    stopRequested_ = true;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  // Settings that were never loaded are not written over the user's file, a program that ends
  // for want of its country list writes none, and neither does the end of the desktop session.
  const bool saved = !settings_.loaded() || endRequested_ || quitWatch_->quitRequested() ||
                     RunCommand(this, [this] { settings_.Save(CollectSettings()); });
  if (saved) {
    event->accept();
    return;
  }
  // The first failure keeps the window open, as the message says. When the settings can't be
  // written again (a folder that stays read-only), the user may close without them.
  if (++failedSaves_ >= 2 && AskCloseWithoutSaving()) {
    event->accept();
    return;
  }
  event->ignore();
}

bool TForm1::AskCloseWithoutSaving() {
  QMessageBox box(QMessageBox::Question, extractor::kApplicationTitle,
                  QString("The settings could not be saved to %1.\n\nClose without saving them?")
                      .arg(QDir::toNativeSeparators(Text(settings_.path()))),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("CloseWithoutSaving");
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::string TForm1::SourcePath() {
  return extractor::FileNameBytes(Edit1->text());
}
std::string TForm1::OutputPath() {
  return extractor::FileNameBytes(Edit2->text());
}

std::string TForm1::SelectedCountryLine() {
  const int index = ComboBox1->currentIndex();
  return index < 0 ? std::string() : ComboBox1->itemData(index).toByteArray().toStdString();
}

void TForm1::SetProgressMaximum(std::int64_t maximum) {
  // A bar holds an int; a count beyond that is shown in steps. A range of 0 to 0 would make
  // the bar an endless busy indicator, so an empty count shows as 0 of 1.
  progressDivisor_ = std::max<std::int64_t>(1, (maximum + INT_MAX - 1) / INT_MAX);
  ProgressBar1->setMaximum(std::max(1, static_cast<int>(maximum / progressDivisor_)));
  ProgressBar1->setValue(0);
  progressPosition_ = 0;
  progressFill_ = -1;
}

int TForm1::ProgressValue(std::int64_t position) const {
  // A position beyond the maximum shows a full bar.
  return static_cast<int>(
      std::min<std::int64_t>(position / progressDivisor_, ProgressBar1->maximum()));
}

void TForm1::ShowProgress() {
  ProgressBar1->show();
}

void TForm1::SetProgressPosition(std::int64_t position) {
  progressPosition_ = position;
  const int value = ProgressValue(position);
  const int fill =
      static_cast<int>(std::int64_t{value} * ProgressBar1->width() / ProgressBar1->maximum());
  if (fill != progressFill_) {
    progressFill_ = fill;
    ProgressBar1->setValue(value);
  }
}

void TForm1::HideProgress() {
  ProgressBar1->hide();
}

bool TForm1::ProcessPendingEvents() {
  QCoreApplication::processEvents();
  return !stopRequested_;
}

void TForm1::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, "Error", Text(text), QMessageBox::Ok, this);
  box.exec();
}

void TForm1::ShowInformation(const std::string& text) {
  QMessageBox box(QMessageBox::Information, "Information", Text(text), QMessageBox::Ok, this);
  box.exec();
}

void TForm1::ClearCountries() {
  ComboBox1->clear();
}

void TForm1::AddCountry(const std::string& line) {
  ComboBox1->addItem(Text(line), QByteArray::fromStdString(line));
  // The drop-down selects its first item by itself; only SelectCountry chooses one, so that a
  // list whose reading fails part-way is left with none.
  if (ComboBox1->count() == 1) ComboBox1->setCurrentIndex(-1);
}

void TForm1::SelectCountry(int index) {
  ComboBox1->setCurrentIndex(index >= 0 && index < ComboBox1->count() ? index : -1);
}

int TForm1::CountryCount() const {
  return ComboBox1->count();
}

void TForm1::ShowPlainMessage(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Text(caption), Text(text), QMessageBox::Ok, this);
  box.exec();
}
