#pragma once
// What the windows of the other folders may ask of the main window and of the
// project window that holds them. The shell implements both; the drawing view
// and the results pane reach them without linking the shell:
//
//   if (IMainFrame* frame = IMainFrame::Get()) frame->SetZoomValue(75, CommandId::GraphicZoom);
//   if (IProjectWindow* window = IProjectWindow::Of(this)) window->SetRowHeight(0, 300);
//
// Both may be absent (a view tested on its own): callers test for null.

#include <QString>

#include "platform/commandids.h"

class QAbstractScrollArea;
class QStatusBar;
class QWidget;

class IMainFrame {
 public:
  // Status-bar panes after the message pane: pointer position, country, currency.
  static constexpr int kPanePosition = 58142;
  static constexpr int kPaneCountry = 58143;
  static constexpr int kPaneCurrency = 58144;

  virtual ~IMainFrame() = default;

  // The main window in force, or null. The shell installs it.
  static IMainFrame* Get();
  static void Set(IMainFrame* frame);

  // The zoom boxes of the main toolbar are CommandId::GraphicZoom (the
  // drawing's zoom) and CommandId::TextZoom (the results text size); a change
  // in one sends CommandId::ZoomBox to the active view.
  // Shows `percent` followed by "%" in box `boxId` (any other id: nothing).
  virtual void SetZoomValue(int percent, int boxId) = 0;
  // The percentage typed or chosen in the box: -1 when its text holds no '%'
  // or no number from 1 to 5000 before it; 0 for another id.
  virtual int GetZoomValue(int boxId) const = 0;
  // The box whose change sent the last CommandId::ZoomBox.
  virtual int ZoomBoxSender() const = 0;
  // TRUE while the splash screen is up.
  virtual bool IsSplashVisible() const = 0;
  // Text of a status-bar pane (the ids above); 0 is the message pane.
  virtual void SetPaneText(int paneId, const QString& text) = 0;
  virtual QStatusBar* StatusBar() const = 0;
  // TRUE once the main window closes for good: nothing new opens then (a
  // view that goes must not ask for a new project).
  virtual bool IsShuttingDown() const { return false; }
  // The main window itself (parent of modeless dialogs).
  virtual QWidget* Window() = 0;
  // Closes the project window that holds `widget` with its tab, asking to
  // save first as File > Close does; when it was the last one, a new
  // project takes its place as after File > Close. FALSE when the window
  // stays (the user cancelled, or there is none).
  virtual bool CloseProjectWindow(QWidget* widget);
  // Starts the round auto-scroll marker over `view` at the cursor (middle
  // button); FALSE when the view can scroll in neither direction. When it
  // ends by losing the focus, command 206 goes to the active view.
  virtual bool StartAutoScroll(QAbstractScrollArea* view) {
    (void)view;
    return false;
  }
};

// The project window: a splitter of two rows, the drawing view above the
// results pane.
class IProjectWindow {
 public:
  virtual ~IProjectWindow() = default;

  // The project window that holds `widget` (walking up its parents), or null.
  static IProjectWindow* Of(QWidget* widget);
  // Closes the project window that holds `widget`: through the main window
  // when there is one (IMainFrame::CloseProjectWindow), else the window
  // itself. FALSE when it stays.
  static bool Close(QWidget* widget);

  // The row's current height in pixels.
  virtual int GetRowHeight(int row) const = 0;
  // Sets the row's height (at least 0), lays the rows out again and returns
  // the height before.
  virtual int SetRowHeight(int row, int height) = 0;
  // Makes the pane of `row` the active one (the one commands go to first).
  virtual void SetActivePane(int row) = 0;
  // Remembers the two heights when both are at least 1; from then on every
  // resize keeps their proportion.
  virtual void SaveRowSizes() = 0;
  virtual bool IsSaved() const = 0;
  // A locked splitter ignores the mouse and keeps its rows on resizes.
  virtual void SetLocked(bool locked) = 0;
  virtual bool IsLocked() const = 0;
};
