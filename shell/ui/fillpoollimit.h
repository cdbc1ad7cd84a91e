#pragma once
// Qt's raster engine shares out each large fill among the threads of the
// global thread pool, and the first such fills start a thread for every
// core. While the start-up paints the main window's first frame, starting
// and waking those threads costs the GUI thread more than the fills they
// take over. CFillPoolLimit keeps the pool to one thread from its making
// until the watched window's first frame is painted (or until it goes),
// then gives the pool back its own limit.

#include <QObject>

class QWidget;

class CFillPoolLimit : public QObject {
 public:
  CFillPoolLimit();
  ~CFillPoolLimit() override;
  CFillPoolLimit(const CFillPoolLimit&) = delete;
  CFillPoolLimit& operator=(const CFillPoolLimit&) = delete;

  // Lifts the limit once `window` has painted its first frame; at once
  // without a window.
  void LiftAfterFirstFrame(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Lift();

  int m_ownLimit = 0;  // the pool's limit before; 0 once given back
};
