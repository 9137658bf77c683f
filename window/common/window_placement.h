#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace extractor {

// Where a window whose outer frame is `frame` goes so that it lies whole inside `available`:
// where it is when it fits, otherwise moved just enough (to the available area's top left
// corner when it is larger than the area).
QPoint FittedPosition(const QRect& frame, const QRect& available);

// Moves the top-level `window` to `designed` (the top left corner of its frame), or just far
// enough from it to lie whole on the screen's available area. The frame is the one the desktop
// has given the window, or the style's estimate of it before the window is first shown.
void PlaceWindow(QWidget& window, QPoint designed);

// Moves the top-level `window` (a dialog) over the middle of the window of `over`, or of the
// screen when there is none, just far enough from there to lie whole on that window's screen.
void CenterOver(QWidget& window, const QWidget* over);

}  // namespace extractor
