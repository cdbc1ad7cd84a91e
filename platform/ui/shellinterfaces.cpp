/*
 * Holds the registered main window in one file-scope pointer and finds a project window by walking
 * a widget's parents. Closing goes through the main window when one is registered, and otherwise
 * closes the found window directly.
 */
#include "platform/ui/shellinterfaces.h"

#include <QWidget>

namespace {
IMainFrame* g_mainFrame = nullptr;
}

IMainFrame* IMainFrame::Get() { return g_mainFrame; }

void IMainFrame::Set(IMainFrame* frame) { g_mainFrame = frame; }

IProjectWindow* IProjectWindow::Of(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* window = dynamic_cast<IProjectWindow*>(w)) return window;
  }
  return nullptr;
}

bool IMainFrame::CloseProjectWindow(QWidget* widget) {
  // The default closes the found window directly, asking nothing itself.
  auto* window = dynamic_cast<QWidget*>(IProjectWindow::Of(widget));
  return window && window->close();
}

bool IProjectWindow::Close(QWidget* widget) {
  if (IMainFrame* frame = IMainFrame::Get()) return frame->CloseProjectWindow(widget);
  auto* window = dynamic_cast<QWidget*>(Of(widget));
  return window && window->close();
}
