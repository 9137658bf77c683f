#include "window/common/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace extractor {

QPoint FittedPosition(const QRect& frame, const QRect& available) {
  auto fit = [](int at, int size, int first, int room) {
    return std::max(first, std::min(at, first + room - size));
  };
  return {fit(frame.x(), frame.width(), available.x(), available.width()),
          fit(frame.y(), frame.height(), available.y(), available.height())};
}

namespace {

// The frame the desktop has given `window`, or the style's estimate of it before it is shown.
QMargins FrameMargins(QWidget& window) {
  QMargins margins;
  if (window.windowHandle()) margins = window.windowHandle()->frameMargins();
  if (margins.isNull()) {
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    margins = {border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
               border};
  }
  return margins;
}

}  // namespace

void PlaceWindow(QWidget& window, QPoint designed) {
  const QMargins margins = FrameMargins(window);
  const QScreen* screen = QGuiApplication::screenAt(designed);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    window.move(designed);
    return;
  }
  const QRect frame(designed, window.size().grownBy(margins));
  window.move(FittedPosition(frame, screen->availableGeometry()));
}

void CenterOver(QWidget& window, const QWidget* over) {
  const QWidget* top = over ? over->window() : nullptr;
  const QScreen* screen = top ? top->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame(QPoint(), window.size().grownBy(FrameMargins(window)));
  frame.moveCenter(top ? top->frameGeometry().center() : screen->availableGeometry().center());
  window.move(FittedPosition(frame, screen->availableGeometry()));
}

}  // namespace extractor
