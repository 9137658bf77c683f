// Measures whole runs through the real window against the headless run on the same logs, in the
// same process, and how late the window's own timer events come during a window run; the county
// map of all 3,077 targets (the result window opened with it against without it, the map drawn
// and a frame of a drag that pans it against a repaint of the table beside it); and, where
// WORK_DIR holds the chase log (100,000 values), the result window of that run (opened, its
// needed and all values shown, its grid shown and scrolled to the end) against the run itself.
// And the result window of a million values made up for it: how late the window's timer comes
// while it opens, sorts by three columns, filters and saves its table as CSV, each action timed
// against a plain sort of a million numbers in the same run.
// The platform is whatever QT_QPA_PLATFORM names (bench/run gives it an X11 display when it can).
// Where WORK_DIR holds the log of 2 million distinct values, a process of its own makes two runs
// of it through the window, one after the other, and reports the memory of each: its peak, what
// stays after it, and what one result of that log takes.
//
// Usage: window_benchmark RECORD_LOG FIELD_LOG COUNTRY_LIST WORK_DIR [benchmark flags]
//        window_benchmark --two-runs LOG COUNTRY_LIST WORK_DIR
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>

#include "bench_host.h"
#include "data/maps/map_shapes.h"
#include "engine/run/conversion_run.h"
#include "min_time.h"
#include "window/main/tform1.h"
#include "window/map/map_page.h"
#include "window/map/map_view.h"
#include "window/result/contacts_loader.h"
#include "window/result/contacts_pane.h"
#include "window/result/csv_save.h"
#include "window/result/result_filter.h"
#include "window/result/result_page.h"
#include "window/result/result_window.h"
#include "window/result/value_table_model.h"
#include "window/startup/program.h"

namespace {

constexpr int kTickMs = 20;

// A timer that should fire every 20 ms while a run goes on; keeps the worst lateness of its
// firings, each measured from the moment the one before it fired (the first from its start).
class LatenessProbe : public QObject {
 public:
  LatenessProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
      const qint64 now = clock_.nsecsElapsed();
      worstNs = std::max(worstNs, now - last_ - kTickMs * qint64{1000000});
      last_ = now;
    });
  }
  void Start() {
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  void Stop() { timer_.stop(); }

  qint64 worstNs = 0;

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
};

// Closes each message box as soon as it shows, keeping its text, and stops the probe there: the
// run is over once its summary shows.
class SummaryCloser : public QObject {
 public:
  explicit SummaryCloser(LatenessProbe& probe) : probe_(probe) {}
  QString summary;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        probe_.Stop();
        summary = box->text();
        QTimer::singleShot(0, box, [box] { box->close(); });
      }
    }
    return false;
  }

 private:
  LatenessProbe& probe_;
};

// A result of one box with `values` values on twelve bands, as a county award's could be: every
// third confirmed, every seventh needed (MadeUpChase gives the worked ones ten calls to chase).
std::shared_ptr<engine::RunResult> MadeUpResult(int values) {
  auto result = std::make_shared<engine::RunResult>();
  result->bandsInLog = (std::uint64_t{1} << 12) - 1;
  engine::ResultTab tab;
  tab.caption = "Made up";
  tab.hasList = true;
  tab.rows.resize(static_cast<size_t>(values));
  std::mt19937 random(7);
  for (int i = 0; i < values; ++i) {
    engine::ResultRow& row = tab.rows[static_cast<size_t>(i)];
    row.value = "V" + std::to_string(i);
    row.status = i % 7 == 0   ? engine::ResultStatus::kNeeded
                 : i % 3 == 0 ? engine::ResultStatus::kConfirmed
                              : engine::ResultStatus::kWorked;
    row.written = row.status != engine::ResultStatus::kNeeded;
    if (!row.written) continue;
    row.contacts = static_cast<std::int64_t>(random() % 200);
    row.first = engine::ResultContact{"K" + std::to_string(random() % 100000), "20240101", "1200",
                                      "20m", "CW"};
    row.bandsWorked = random() & 0xFFF;
    if (row.status == engine::ResultStatus::kConfirmed) {
      row.bandsConfirmed = row.bandsWorked & 0x7FF;
      row.confirmedBy = 1 + random() % 7;
    }
  }
  result->tabs = {std::move(tab)};
  return result;
}

// Ten calls to chase for each worked value of `result`'s one box, as its contacts would give.
std::vector<std::string> MadeUpChase(const engine::RunResult& result) {
  std::mt19937 random(11);
  std::vector<std::string> cells(result.tabs[0].rows.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    if (result.tabs[0].rows[i].status != engine::ResultStatus::kWorked) continue;
    for (int call = 0; call < 10; ++call)
      cells[i] += (call ? ", W" : "W") + std::to_string(random() % 100000);
  }
  return cells;
}

// Runs `action`, then serves the window's events until `done` holds; returns how late the probe's
// timer came at most meanwhile, in milliseconds.
double ServedWhile(LatenessProbe& probe, const std::function<void()>& action,
                   const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  probe.worstNs = 0;
  probe.Start();
  QTimer::singleShot(0, &loop, [&] {
    action();
    check.start(1);
  });
  loop.exec();
  probe.Stop();
  return static_cast<double>(probe.worstNs) / 1e6;
}

// Clicks Start; returns the summary that the run showed.
QString WindowRun(TForm1& form, const std::string& log, const std::string& output,
                  LatenessProbe& probe) {
  std::filesystem::remove(output);
  form.findChild<QLineEdit*>("Edit1")->setText(QString::fromLocal8Bit(log));
  SummaryCloser closer(probe);
  qApp->installEventFilter(&closer);
  probe.Start();
  form.findChild<QPushButton*>("Button4")->click();
  probe.Stop();
  qApp->removeEventFilter(&closer);
  return closer.summary;
}

// A line "Name:  <n> kB" of /proc/self/status, in MB.
double StatusMb(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name, 0) == 0) return std::stod(line.substr(std::strlen(name))) / 1024.0;
  }
  return -1;
}

// The bytes the allocator has handed out and not had back, in MB (resident memory where the
// allocator can't say).
double InUseMb() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
  return StatusMb("VmRSS:");
#endif
}

// The peak resident memory starts again from what is resident now.
void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// Two runs of `log` through the window, one after the other, with the memory of each: its peak,
// and what is resident and in use once it has ended; and what one result of the log takes.
int TwoRuns(const std::string& log, const std::string& countryList, const std::string& work) {
  const std::string folder = work + "/window-memory/";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(countryList, folder + "adifDXCC.txt",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string output = folder + "output.txt";
  double resultMb = 0;
  {
    const double before = InUseMb();
    const auto result = HeadlessResult(log, output, {});
    resultMb = InUseMb() - before;
  }
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  {
    TForm1 form(folder);
    form.show();
    form.findChild<QLineEdit*>("Edit2")->setText(QString::fromLocal8Bit(output));
    auto* combo = form.findChild<QComboBox*>("ComboBox1");
    combo->setCurrentIndex(combo->findText("  291 UNITED STATES OF AMERICA"));
    for (int i = 0; i < 20; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double baseRss = StatusMb("VmRSS:"), baseInUse = InUseMb();
    std::printf("window before the runs: resident %.0f MB, in use %.0f MB\n", baseRss, baseInUse);
    std::printf("one result of the log, alone: %.0f MB in use\n", resultMb);
    LatenessProbe probe;
    for (int run = 1; run <= 2; ++run) {
      ResetPeak();
      if (WindowRun(form, log, output, probe).isEmpty()) {
        std::fprintf(stderr, "the run showed no summary\n");
        return 1;
      }
      // The window frees the run's list (and the last result) beside it: until that has ended.
      for (double was = -1, now = InUseMb(); now != was; was = now, now = InUseMb()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(100);
      }
      std::printf(
          "run %d: peak resident %.0f MB; after it resident %.0f MB, in use %.0f MB "
          "(%.0f MB more than before the runs)\n",
          run, StatusMb("VmHWM:"), StatusMb("VmRSS:"), InUseMb(), InUseMb() - baseInUse);
    }
    form.hide();  // no settings are written for the benchmark
  }
  std::filesystem::remove_all(folder);
  return 0;
}

// The memory of two runs of `log` through the window, in a process of its own (so that nothing
// measured before lingers in it).
void TwoRunsApart(const std::string& log, const std::string& countryList, const std::string& work) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      "'" + self + "' --two-runs '" + log + "' '" + countryList + "' '" + work + "'";
  std::printf("two runs of %s through the window:\n", log.c_str());
  std::fflush(stdout);
  if (std::system(command.c_str()) != 0) std::printf("the two runs failed\n");
}

// A result of the US counties award with every one of its 3,077 targets, a third of them each
// confirmed, worked and needed; or the same rows for an award without a map.
std::shared_ptr<engine::RunResult> CountyResult(bool withMap) {
  auto result = std::make_shared<engine::RunResult>();
  engine::ResultTab tab;
  tab.caption = "US counties";
  tab.award = withMap ? "USACA" : "";
  tab.hasList = true;
  int i = 0;
  for (const data::MapItem& item : data::LoadMapShapes(data::MapKind::kUsCounties).items) {
    if (!item.target) continue;
    engine::ResultRow row;
    row.value = item.key;
    row.status = static_cast<engine::ResultStatus>(i++ % 3);
    row.contacts = row.status == engine::ResultStatus::kNeeded ? 0 : 1;
    tab.rows.push_back(std::move(row));
  }
  result->tabs.push_back(std::move(tab));
  return result;
}

// The slowest frame of the drags measured, in milliseconds.
double worstPanFrameMs = 0;

// Registers them; the window they draw in is returned, to be closed before the program ends.
std::unique_ptr<window::ResultWindow> RegisterMapBenchmarks() {
  for (const bool withMap : {false, true}) {
    QuickestOf(benchmark::RegisterBenchmark(
                   withMap ? "county map/window opened with it" : "county map/window without it",
                   [withMap](benchmark::State& s) {
                     const auto result = CountyResult(withMap);
                     for (auto _ : s) {
                       window::ResultWindow window(result);
                       window.resize(900, 700);
                       window.show();
                       if (withMap) window.page(0)->showMap();
                       QCoreApplication::processEvents();
                     }
                   }),
               5);
  }
  // One window for the drawing: the table and the map of the same page, at the same size.
  auto window = std::make_unique<window::ResultWindow>(CountyResult(true));
  window->resize(900, 700);
  window->show();
  window::ResultPage* page = window->page(0);
  QCoreApplication::processEvents();
  QuickestOf(benchmark::RegisterBenchmark("county map/table repainted",
                                          [page](benchmark::State& s) {
                                            page->showGrid(false);
                                            QCoreApplication::processEvents();
                                            for (auto _ : s)
                                              page->valueTable()->viewport()->repaint();
                                          }),
             10);
  QuickestOf(benchmark::RegisterBenchmark("county map/drawn whole",
                                          [page](benchmark::State& s) {
                                            page->showMap();
                                            QCoreApplication::processEvents();
                                            window::MapView* view = page->mapPage()->view();
                                            for (auto _ : s) {
                                              view->Fit();  // drawn anew, not from the picture
                                              view->repaint();
                                            }
                                          }),
             10);
  // A frame of a drag across the view by the mouse, zoomed in four times: the mean of its 100
  // frames (the picture kept moved, drawn anew now and then), the slowest kept apart.
  QuickestOf(benchmark::RegisterBenchmark(
                 "county map/a frame of a drag",
                 [page](benchmark::State& s) {
                   page->showMap();
                   QCoreApplication::processEvents();
                   window::MapView* view = page->mapPage()->view();
                   auto send = [view](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
                     QMouseEvent event(type, at, view->mapToGlobal(at),
                                       type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                       buttons, Qt::NoModifier);
                     QCoreApplication::sendEvent(view, &event);
                   };
                   for (auto _ : s) {
                     s.PauseTiming();
                     view->Fit();
                     view->ZoomBy(4, QRectF(view->MapRect()).center());
                     view->repaint();
                     QPointF at = QRectF(view->MapRect()).center();
                     send(QEvent::MouseButtonPress, at, Qt::LeftButton);
                     s.ResumeTiming();
                     const qreal step = view->MapRect().width() / 100.0;
                     QElapsedTimer frame;
                     for (int i = 0; i < 100; ++i) {
                       frame.start();
                       at -= QPointF(step, step / 2);
                       send(QEvent::MouseMove, at, Qt::LeftButton);
                       view->repaint();
                       worstPanFrameMs = std::max(worstPanFrameMs,
                                                  static_cast<double>(frame.nsecsElapsed()) / 1e6);
                     }
                     s.PauseTiming();
                     send(QEvent::MouseButtonRelease, at, Qt::NoButton);
                     s.ResumeTiming();
                   }
                 }),
             10);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--two-runs") {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    window::Application::PrepareEventLoop();
    window::Application app(argc, argv);
    return TwoRuns(argv[2], argv[3], argv[4]);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  window::Application::PrepareEventLoop();
  window::Application app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s RECORD_LOG FIELD_LOG COUNTRY_LIST WORK_DIR [benchmark flags]\n",
                 argv[0]);
    return 2;
  }
  const std::string platform = QGuiApplication::platformName() == "xcb"
                                   ? "X11"
                                   : QGuiApplication::platformName().toStdString();
  const std::vector<std::pair<std::string, std::string>> variants = {{"one-record-a-line", argv[1]},
                                                                     {"one-field-a-line", argv[2]}};
  const std::string folder = std::string(argv[4]) + "/window-bench/";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(argv[3], folder + "adifDXCC.txt",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string output = folder + "output.txt";

  TForm1 form(folder);
  form.show();
  form.findChild<QLineEdit*>("Edit2")->setText(QString::fromLocal8Bit(output));
  auto* combo = form.findChild<QComboBox*>("ComboBox1");
  combo->setCurrentIndex(combo->findText("  291 UNITED STATES OF AMERICA"));
  // Let the window reach the display before anything is measured.
  for (int i = 0; i < 20; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

  std::map<std::string, LatenessProbe> probes;
  for (const auto& [name, log] : variants) {
    QuickestOf(benchmark::RegisterBenchmark(("headless run/" + name).c_str(),
                                            [log = log, output](benchmark::State& s) {
                                              for (auto _ : s)
                                                benchmark::DoNotOptimize(HeadlessRun(log, output));
                                            }),
               5);
    LatenessProbe& probe = probes[name];
    QuickestOf(
        benchmark::RegisterBenchmark(("window run/" + name).c_str(),
                                     [&form, &probe, log = log, output](benchmark::State& s) {
                                       for (auto _ : s) {
                                         if (WindowRun(form, log, output, probe).isEmpty())
                                           s.SkipWithError("the run showed no summary");
                                       }
                                     }),
        5);
  }

  // The result window of 100,000 values, against the run that found them.
  const std::string chaseLog = std::string(argv[4]) + "/log-chase.adi";
  const std::array<std::string, 3> chaseAward = {"APP_BENCH_VALUE", "", ""};
  const bool haveChase = std::filesystem::exists(chaseLog);
  if (haveChase) {
    QuickestOf(benchmark::RegisterBenchmark("headless run/chase log",
                                            [chaseLog, output, chaseAward](benchmark::State& s) {
                                              for (auto _ : s)
                                                benchmark::DoNotOptimize(
                                                    HeadlessResult(chaseLog, output, chaseAward));
                                            }),
               3);
    const auto result = HeadlessResult(chaseLog, output, chaseAward);
    QuickestOf(benchmark::RegisterBenchmark("result window/100000 values",
                                            [result](benchmark::State& s) {
                                              for (auto _ : s) {
                                                window::ResultWindow window(result);
                                                window.show();
                                                QCoreApplication::processEvents();
                                                window::ResultPage* page = window.page(0);
                                                page->setView(window::ResultView::kWorkedOnly);
                                                page->setView(window::ResultView::kAll);
                                                page->showGrid(true);
                                                page->bandGrid()->scrollToBottom();
                                                QCoreApplication::processEvents();
                                              }
                                            }),
               3);
  }

  // The result window of a million values: each action's time and the window's worst lateness.
  constexpr int kMillion = 1000000;
  const auto million = MadeUpResult(kMillion);
  const std::vector<std::string> millionChase = MadeUpChase(*million);
  std::map<std::string, double> lateMs;
  QuickestOf(benchmark::RegisterBenchmark("plain sort of a million numbers",
                                          [](benchmark::State& s) {
                                            std::mt19937 random(3);
                                            std::vector<std::uint32_t> numbers(kMillion);
                                            for (auto _ : s) {
                                              s.PauseTiming();
                                              for (auto& n : numbers)
                                                n = random();
                                              s.ResumeTiming();
                                              std::stable_sort(numbers.begin(), numbers.end());
                                              benchmark::DoNotOptimize(numbers.data());
                                            }
                                          }),
             3);
  auto late = [&lateMs](const std::string& name, double ms) {
    lateMs[name] = std::max(lateMs.count(name) ? lateMs[name] : 0.0, ms);
  };
  QuickestOf(benchmark::RegisterBenchmark(
                 "result window of a million values/open",
                 [&, million](benchmark::State& s) {
                   for (auto _ : s) {
                     std::unique_ptr<window::ResultWindow> window;
                     std::vector<std::string> cells = millionChase;
                     late("result window of a million values/open",
                          ServedWhile(
                              probes["result window"],
                              [&] {
                                window = std::make_unique<window::ResultWindow>(million);
                                window->page(0)->valueModel()->setChase(std::move(cells));
                                window->show();
                              },
                              [&] { return window && window->isVisible(); }));
                   }
                 }),
             3);
  struct Sorted {
    const char* name;
    int column;
  };
  for (const Sorted& sorted : {Sorted{"sort by First call", 3}, Sorted{"sort by Calls to chase", 8},
                               Sorted{"sort by Contacts", 2}}) {
    const std::string name = std::string("result window of a million values/") + sorted.name;
    QuickestOf(benchmark::RegisterBenchmark(
                   name.c_str(),
                   [&, million, name, column = sorted.column](benchmark::State& s) {
                     window::ResultWindow window(million);
                     window.page(0)->valueModel()->setChase(millionChase);
                     window.show();
                     QCoreApplication::processEvents();
                     QTableView* table = window.page(0)->valueTable();
                     auto* rows = qobject_cast<window::ResultFilter*>(table->model());
                     for (auto _ : s) {
                       late(name, ServedWhile(
                                      probes["result window"],
                                      [&] { table->sortByColumn(column, Qt::DescendingOrder); },
                                      [&] { return !rows->sorting(); }));
                       s.PauseTiming();
                       table->sortByColumn(-1, Qt::AscendingOrder);
                       s.ResumeTiming();
                     }
                   }),
               3);
  }
  QuickestOf(
      benchmark::RegisterBenchmark("result window of a million values/filter",
                                   [&, million](benchmark::State& s) {
                                     window::ResultWindow window(million);
                                     window.page(0)->valueModel()->setChase(millionChase);
                                     window.show();
                                     QCoreApplication::processEvents();
                                     window::ResultPage* page = window.page(0);
                                     for (auto _ : s) {
                                       late("result window of a million values/filter",
                                            ServedWhile(
                                                probes["result window"],
                                                [&] {
                                                  page->setView(window::ResultView::kWorkedOnly);
                                                  QCoreApplication::processEvents();
                                                  page->setView(window::ResultView::kAll);
                                                },
                                                [] { return true; }));
                                     }
                                   }),
      3);
  QuickestOf(benchmark::RegisterBenchmark(
                 "result window of a million values/grid shown and a band sorted",
                 [&, million](benchmark::State& s) {
                   for (auto _ : s) {
                     s.PauseTiming();
                     window::ResultWindow window(million);
                     window.page(0)->valueModel()->setChase(millionChase);
                     window.show();
                     QCoreApplication::processEvents();
                     window::ResultPage* page = window.page(0);
                     s.ResumeTiming();
                     window::ResultFilter* rows = nullptr;
                     late("result window of a million values/grid shown and a band sorted",
                          ServedWhile(
                              probes["result window"],
                              [&] {
                                page->showGrid(true);  // the grid gets its rows here
                                rows =
                                    qobject_cast<window::ResultFilter*>(page->bandGrid()->model());
                                page->bandGrid()->sortByColumn(6, Qt::AscendingOrder);
                              },
                              [&] { return rows && !rows->sorting(); }));
                   }
                 }),
             3);
  QuickestOf(
      benchmark::RegisterBenchmark("result window of a million values/select all and copy",
                                   [&, million](benchmark::State& s) {
                                     window::ResultWindow window(million);
                                     window.page(0)->valueModel()->setChase(millionChase);
                                     window.show();
                                     QCoreApplication::processEvents();
                                     QTableView* table = window.page(0)->valueTable();
                                     for (auto _ : s) {
                                       late("result window of a million values/select all and copy",
                                            ServedWhile(
                                                probes["result window"],
                                                [&] {
                                                  table->selectAll();
                                                  window.CopySelection();
                                                },
                                                [&] { return !window.copying(); }));
                                     }
                                   }),
      3);
  const QString csv = QString::fromLocal8Bit(folder + "million.csv");
  QuickestOf(
      benchmark::RegisterBenchmark("result window of a million values/save as CSV",
                                   [&, million](benchmark::State& s) {
                                     window::ResultWindow window(million);
                                     window.page(0)->valueModel()->setChase(millionChase);
                                     window.show();
                                     QCoreApplication::processEvents();
                                     for (auto _ : s) {
                                       std::unique_ptr<window::CsvSave> save;
                                       late("result window of a million values/save as CSV",
                                            ServedWhile(
                                                probes["result window"],
                                                [&] {
                                                  save = std::make_unique<window::CsvSave>(
                                                      *window.page(0)->shownRows(), csv);
                                                  if (!save->Start())
                                                    s.SkipWithError("the CSV could not be opened");
                                                },
                                                [&] { return save && !save->active(); }));
                                     }
                                   }),
      3);
  std::unique_ptr<window::ResultWindow> mapWindow = RegisterMapBenchmarks();
  // A value of 10,000 contacts shown below the table once the window has read them back, against
  // the run that found them.
  const std::string oneValueLog = std::string(argv[4]) + "/log-one-value-10000.adi";
  if (!std::filesystem::exists(oneValueLog)) {
    std::FILE* file = std::fopen(oneValueLog.c_str(), "wb");
    std::fputs("<ADIF_VER:5>3.1.4 <EOH>\r\n", file);
    for (int i = 0; i < 10000; ++i) {
      std::fprintf(file,
                   "<DXCC:3>291 <CALL:6>K%05d <QSO_DATE:8>2020%02d%02d <TIME_ON:4>%02d%02d "
                   "<BAND:3>20m <MODE:2>CW <CNTY:8>MA,Essex <QSLSDATE:8>20210101 <EOR>\r\n",
                   i, 1 + i % 12, 1 + i % 28, i % 24, i % 60);
    }
    std::fclose(file);
  }
  QuickestOf(benchmark::RegisterBenchmark("headless run/one value of 10000 contacts",
                                          [oneValueLog, output](benchmark::State& s) {
                                            for (auto _ : s)
                                              benchmark::DoNotOptimize(
                                                  HeadlessResult(oneValueLog, output, {}));
                                          }),
             5);
  const auto oneValue = HeadlessResult(oneValueLog, output, {});
  auto contactsWindow = std::make_unique<window::ResultWindow>(oneValue);
  contactsWindow->show();
  while (contactsWindow->contactsLoader()->state() == window::ContactsLoader::State::kReading)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QuickestOf(benchmark::RegisterBenchmark(
                 "contacts shown/10000",
                 [window = contactsWindow.get()](benchmark::State& s) {
                   QTableView* table = window->page(0)->valueTable();
                   QTableView* contacts = window->page(0)->contactsPane()->contactsTable();
                   int essex = 0;
                   while (essex < table->model()->rowCount() &&
                          table->model()->index(essex, 0).data().toString() != "MA,Essex")
                     ++essex;
                   for (auto _ : s) {
                     table->setCurrentIndex({});
                     QCoreApplication::processEvents();
                     table->setCurrentIndex(table->model()->index(essex, 0));
                     contacts->scrollToBottom();
                     contacts->repaint();
                     QCoreApplication::processEvents();
                     if (contacts->model()->rowCount() != 10000) s.SkipWithError("not shown");
                   }
                 }),
             5);

  const std::map<std::string, double> ms = RunBenchmarks(argc, argv, 5);
  std::printf("\n");
  for (const auto& [name, log] : variants) {
    if (!ms.count("window run/" + name) || !ms.count("headless run/" + name)) continue;
    std::printf("window run on %s (%s) / headless run: %.2f x, events late by at most %.0f ms\n",
                platform.c_str(), name.c_str(),
                ms.at("window run/" + name) / ms.at("headless run/" + name),
                static_cast<double>(probes[name].worstNs) / 1e6);
  }
  if (haveChase && ms.count("result window/100000 values")) {
    std::printf("result window of 100000 values on %s: %.0f ms, %.2f x the run that found them\n",
                platform.c_str(), ms.at("result window/100000 values"),
                ms.at("result window/100000 values") / ms.at("headless run/chase log"));
  }
  if (ms.count("plain sort of a million numbers")) {
    const double baseline = ms.at("plain sort of a million numbers");
    for (const auto& [name, worst] : lateMs) {
      if (!ms.count(name)) continue;
      std::printf(
          "%s on %s: %.0f ms, %.2f x a plain sort of a million numbers, events late by at "
          "most %.0f ms\n",
          name.c_str(), platform.c_str(), ms.at(name), ms.at(name) / baseline, worst);
    }
  }
  if (ms.count("county map/drawn whole") && ms.count("county map/table repainted")) {
    const double table = ms.at("county map/table repainted");
    std::printf(
        "county map of 3077 targets on %s: opening the window with it %.2f x without it; "
        "drawn whole in %.1f ms, %.1f x a repaint of the table; a frame of a drag %.2f ms "
        "(%.2f x the table's repaint), the slowest %.1f ms\n",
        platform.c_str(),
        ms.at("county map/window opened with it") / ms.at("county map/window without it"),
        ms.at("county map/drawn whole"), ms.at("county map/drawn whole") / table,
        ms.at("county map/a frame of a drag") / 100,
        ms.at("county map/a frame of a drag") / 100 / table, worstPanFrameMs);
  }
  mapWindow.reset();
  if (ms.count("contacts shown/10000")) {
    std::printf("a value's 10000 contacts shown on %s: %.1f ms, %.2f x the run that found them\n",
                platform.c_str(), ms.at("contacts shown/10000"),
                ms.at("contacts shown/10000") / ms.at("headless run/one value of 10000 contacts"));
  }
  contactsWindow.reset();
  form.hide();  // no settings are written for the benchmark
  std::filesystem::remove_all(folder);
  const std::string twoMillion = std::string(argv[4]) + "/log-distinct-2000000.adi";
  if (std::filesystem::exists(twoMillion)) TwoRunsApart(twoMillion, argv[3], argv[4]);
  return 0;
}
