#pragma once
// The room-shape dialogs: thin forms over the shape form models. The
// rectangle dialog is modal; the new-shape and point edit dialogs are
// modeless and work on the drawing view's document.

#include <QDialog>
#include <memory>

#include "geometry/polyshape.h"
#include "view/columnrotation.h"
#include "view/pointedit.h"
#include "view/shapedialogmodels.h"

class CColumn;
class CQuantoraView;
class QCheckBox;
class QLineEdit;
class QSpinBox;

class CDlgRectShape : public QDialog {
  Q_OBJECT
 public:
  CDlgRectShape(int unit, QWidget* parent = nullptr);
  const CDlgRectShapeModel& Form() const { return m_form; }
  QLineEdit* WidthEdit() const { return m_width; }
  QLineEdit* DepthEdit() const { return m_depth; }
  void accept() override;

 private:
  // Gives the focus back to the field a refusal points at, its text selected.
  void Refused(QLineEdit* field);
  CDlgRectShapeModel m_form;
  QLineEdit* m_width;
  QLineEdit* m_depth;
};

class CDlgNewShape : public QDialog {
  Q_OBJECT
 public:
  CDlgNewShape(CQuantoraView& view, CPolyShape& outline, int unit, QWidget* parent = nullptr);
  ~CDlgNewShape() override;
  CDlgNewShapeModel& Form() { return m_form; }
  // The pointer moved: the fields follow unless the mouse is disabled;
  // TRUE while disabled.
  bool FromMouse(const CFPoint& last, const CFPoint& pointer);
  void AddPoint();
  void RemoveLast();
  void ApplyOffset();
  // Ends the outline; FALSE (dialog stays) with fewer than 3 corners.
  bool Finish();
  void reject() override;
  void accept() override { Finish(); }
  QLineEdit* XEdit() const { return m_x; }
  QLineEdit* YEdit() const { return m_y; }

 private:
  void Show();
  // The typed offset taken for the next corner after `last`; FALSE (and the
  // user told why) when it is not a number or puts the corner beyond the
  // drawing.
  bool ReadOffset(const CFPoint& last);
  void Close(bool finished);
  CQuantoraView& m_view;
  CPolyShape& m_outline;
  CDlgNewShapeModel m_form;
  QLineEdit* m_x;
  QLineEdit* m_y;
  QLineEdit* m_distance;
  QLineEdit* m_angle;
  QCheckBox* m_noMouse;
  bool m_closed = false;
};

// The point edit dialog: the displacement of the corner typed, applied or
// taken with the mouse (Use Mouse) over a CPointEdit.
class CDlgEditCeilings : public QDialog {
  Q_OBJECT
 public:
  // `insert`: a corner is inserted after the selected one; else it moves.
  CDlgEditCeilings(CQuantoraView& view, CPolyShape& shape, bool insert, int unit,
                   QWidget* parent = nullptr);
  CPointEdit& Edit() { return m_edit; }
  CDlgEditCeilingsModel& Form() { return m_edit.Form(); }
  // Applies the typed displacement; FALSE when refused (message shown).
  bool Apply() { return ReadFields() && m_edit.Apply(); }
  void accept() override;
  void reject() override;
  QLineEdit* XEdit() const { return m_x; }
  QLineEdit* YEdit() const { return m_y; }
  QCheckBox* UseMouseBox() const { return m_useMouse; }

 private:
  void Show();
  // The typed displacement taken; FALSE (the user told) when not a number.
  bool ReadFields();
  // The edit ended: the window goes.
  void Ended(bool accepted);
  CQuantoraView& m_view;
  CPointEdit m_edit;
  QLineEdit* m_x;
  QLineEdit* m_y;
  QCheckBox* m_useMouse;
  bool m_closing = false;
};

// The rotate dialog: the selected column follows the angle while the dialog
// is open; OK keeps the turn, Cancel puts the column back.
class CDlgRotate : public QDialog {
  Q_OBJECT
 public:
  CDlgRotate(CQuantoraView& view, QWidget* parent = nullptr);
  CColumnRotation& Rotation() { return m_rotation; }
  QSpinBox* AngleBox() const { return m_angle; }
  void accept() override;
  void reject() override;

 private:
  void Preview();
  CQuantoraView& m_view;
  CColumnRotation m_rotation;
  QSpinBox* m_angle;
};
