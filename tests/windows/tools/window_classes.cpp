// Lists the visible top-level windows, one a line: the window class, a tab, the title. The smoke
// test reads it to tell the system's own file dialog (class "#32770") from any other window.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  wchar_t name[256] = {};
  wchar_t title[512] = {};
  GetClassNameW(window, name, 256);
  GetWindowTextW(window, title, 512);
  std::printf("%ls\t%ls\n", name, title);
  return TRUE;
}

}  // namespace

int wmain() {
  EnumWindows(PrintWindow, 0);
  return 0;
}
