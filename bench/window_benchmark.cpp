// Measures a whole run through the real window (offscreen) against the headless run on the same
// log, in the same process.
//
// Usage: window_benchmark LOG COUNTRY_LIST WORK_DIR [benchmark flags]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <map>

#include "bench_host.h"
#include "engine/conversion_run.h"
#include "extractor/program.h"
#include "extractor/tform1.h"
#include "min_time.h"

namespace {

// Closes each message box as soon as it shows, keeping its text; no timer runs meanwhile, so
// the run serves no event that the benchmark itself adds.
class SummaryCloser : public QObject {
 public:
  QString summary;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        summary = box->text();
        QTimer::singleShot(0, box, [box] { box->close(); });
      }
    }
    return false;
  }
};

// Clicks Start; returns the summary that the run showed.
QString WindowRun(TForm1& form, const std::string& output) {
  std::filesystem::remove(output);
  SummaryCloser closer;
  qApp->installEventFilter(&closer);
  form.findChild<QPushButton*>("Button4")->click();
  qApp->removeEventFilter(&closer);
  return closer.summary;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  extractor::Application::PrepareEventLoop();
  extractor::Application app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s LOG COUNTRY_LIST WORK_DIR [benchmark flags]\n", argv[0]);
    return 2;
  }
  const std::string log = argv[1];
  const std::string folder = std::string(argv[3]) + "/window-bench/";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(argv[2], folder + "adifDXCC.txt",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string output = folder + "output.txt";

  TForm1 form(folder);
  form.show();
  form.findChild<QLineEdit*>("Edit1")->setText(QString::fromLocal8Bit(log));
  form.findChild<QLineEdit*>("Edit2")->setText(QString::fromLocal8Bit(output));
  auto* combo = form.findChild<QComboBox*>("ComboBox1");
  combo->setCurrentIndex(combo->findText("  291 UNITED STATES OF AMERICA"));

  auto headless = [&](benchmark::State& s) {
    for (auto _ : s)
      benchmark::DoNotOptimize(HeadlessRun(log, output));
  };
  auto window = [&](benchmark::State& s) {
    for (auto _ : s) {
      if (WindowRun(form, output).isEmpty()) s.SkipWithError("the run showed no summary");
    }
  };
  QuickestOf(benchmark::RegisterBenchmark("headless run", headless), 5);
  QuickestOf(benchmark::RegisterBenchmark("window run", window), 5);

  const std::map<std::string, double> ms = RunBenchmarks(argc, argv, 4);
  std::printf("window run / headless run: %.2f x\n", ms.at("window run") / ms.at("headless run"));
  form.hide();  // no settings are written for the benchmark
  std::filesystem::remove_all(folder);
  return 0;
}
