#pragma once
// A zoom box of the main toolbar: the drawing's zoom (2000, editable) or
// the results text size (2001, a fixed list). Choosing an entry, or Enter
// after typing, reports the box through `changed`; the view then applies the
// value and shows what it applied (SetPercent). A text that is no number is
// replaced by the zoom in force.

#include <QComboBox>

#include "shell/zoomboxmodel.h"

class CZoomBox : public QComboBox {
  Q_OBJECT
 public:
  CZoomBox(int boxId, QWidget* parent = nullptr);
  int BoxId() const { return m_boxId; }
  const CZoomBoxModel& Model() const { return m_model; }

  // The percentage the box asks for now, within the box's range; -1 when
  // its text is no number.
  int Percent() const;
  // Shows "<percent>%", the value applied, and selects the whole text.
  void SetPercent(int percent);
  // Shows the value applied last again (after a text that was refused).
  void ShowApplied();

 signals:
  void changed(int boxId);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int m_boxId;
  CZoomBoxModel m_model;
};
