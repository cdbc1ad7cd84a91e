/*
 * Qt dialogs for room shapes: entering a rectangle's size, typing a polygon outline corner by
 * corner, moving or inserting one corner, and turning a column. Each dialog keeps its values in a
 * model object (m_form, m_edit or m_rotation) that holds exact millimetres. The line edits push
 * only user-typed text into that model through textEdited. On accept, a field is parsed again only
 * when its text differs from what the model would show. The polygon dialog registers itself in the
 * controller's edit context while open and unregisters on Close or destruction; the corner dialog
 * is driven by m_edit's onShow and onEnd callbacks.
 */
#include "view/ui/shapedialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/quantoraapp.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "view/drawinglimit.h"
#include "view/roomtools.h"
#include "view/ui/quantoraview.h"
#include "view/viewcommandrules.h"

namespace {

// Maps a units constant to the suffix used in titles and labels; any other value, millimetres
// included, falls through to "mm".
QString UnitLabel(int unit) {
  switch (unit) {
    case units::kMetres:
      return QStringLiteral("m");
    case units::kInches:
      return QStringLiteral("in.");
    case units::kFeet:
      return QStringLiteral("ft.");
    default:
      return QStringLiteral("mm");
  }
}

// The minimum width fits the text "-0000000.000" in the edit's own font, so a signed seven-digit
// value with three decimals shows whole.
QLineEdit* LengthEdit(QWidget* parent, const QString& tip) {
  auto* edit = new QLineEdit(parent);
  edit->setToolTip(tip);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000000.000")));
  return edit;
}

// Shows the message with the given id as an exclamation box with only an OK button.
void Tell(int id) { ShowMessage(id, IUserInterface::Ok, IUserInterface::Exclamation); }

}  // namespace

// ---- rectangle -------------------------------------------------------------------

CDlgRectShape::CDlgRectShape(int unit, QWidget* parent) : QDialog(parent), m_form(unit) {
  setWindowTitle(tr("Rectangular Shape"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("Shape dimensions (%1)").arg(UnitLabel(unit)), this);
  auto* form = new QFormLayout(group);
  m_width = LengthEdit(group, tr("Width of the room"));
  m_depth = LengthEdit(group, tr("Depth of the room"));
  m_width->setText(m_form.WidthText());
  m_depth->setText(m_form.DepthText());
  form->addRow(tr("&Width:"), m_width);
  form->addRow(tr("&Depth:"), m_depth);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Only what the user types changes the exact sizes.
  connect(m_width, &QLineEdit::textEdited, this,
          [this](const QString& t) { m_form.SetWidthText(t); });
  connect(m_depth, &QLineEdit::textEdited, this,
          [this](const QString& t) { m_form.SetDepthText(t); });
}

// The comparison short-circuits, so an untouched field is never re-parsed; a changed one goes
// through SetWidthText or SetDepthText, whose false result means it is not a number.
void CDlgRectShape::accept() {
  // A field the user left as shown keeps its exact millimetres.
  const bool widthRead =
      m_width->text() == m_form.WidthText() || m_form.SetWidthText(m_width->text());
  const bool depthRead =
      m_depth->text() == m_form.DepthText() || m_form.SetDepthText(m_depth->text());
  // Any failure returns without closing, so the user can correct the entry in place.
  if (!widthRead || !depthRead || !m_form.IsValid()) {
    ShowMessage(tr("Width and depth must be numbers greater than 0."), IUserInterface::Ok,
                IUserInterface::Exclamation);
    // Width is blamed unless it was read and is positive. For example, width "abc" focuses width,
    // while width 3 with depth 0 focuses depth.
    Refused(widthRead && m_form.Width() > 0 ? m_depth : m_width);
    return;
  }
  // Checked only after both sizes are valid numbers above zero.
  if (m_form.IsTooLarge()) {
    ShowMessage(m_form.TooLargeText(), IUserInterface::Ok, IUserInterface::Exclamation);
    // A width over kMaxSide is refused first; otherwise the depth must be the side that is too
    // large.
    Refused(m_form.Width() > CDlgRectShapeModel::kMaxSide ? m_width : m_depth);
    return;
  }
  QDialog::accept();
}

void CDlgRectShape::Refused(QLineEdit* field) {
  // The user corrects the refused field by typing over it at once.
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

// ---- new shape ---------------------------------------------------------------------

CDlgNewShape::CDlgNewShape(CQuantoraView& view, CPolyShape& outline, int unit, QWidget* parent)
    : QDialog(parent), m_view(view), m_outline(outline), m_form(unit) {
  setWindowTitle(tr("New Polygonal Shape (%1)").arg(UnitLabel(unit)));
  // Qt deletes the dialog after it closes, so the destructor may run late and must not touch a
  // view that is gone.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Every field measures the next corner from the last one (the first corner
  // from the origin), as offsets or as the wall's length and direction.
  auto* from = new QLabel(tr("The next corner, measured from the last corner:"), this);
  from->setObjectName(QStringLiteral("fromLastCorner"));
  layout->addWidget(from);
  m_x = LengthEdit(this, tr("Offset of the next corner across, from the last corner"));
  m_y = LengthEdit(this, tr("Offset of the next corner up, from the last corner"));
  m_distance = LengthEdit(this, tr("Length of the next wall, from the last corner"));
  m_angle = LengthEdit(
      this,
      tr("Direction of the next wall from the last corner, degrees clockwise from the right"));
  form->addRow(tr("&X:"), m_x);
  form->addRow(tr("&Y:"), m_y);
  form->addRow(tr("&Distance:"), m_distance);
  form->addRow(tr("An&gle:"), m_angle);
  layout->addLayout(form);
  m_noMouse = new QCheckBox(tr("Disable &mouse"), this);
  layout->addWidget(m_noMouse);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* add = buttons->addButton(tr("&Add point"), QDialogButtonBox::ActionRole);
  QPushButton* apply = buttons->addButton(tr("A&pply"), QDialogButtonBox::ApplyRole);
  QPushButton* remove = buttons->addButton(tr("&Remove last"), QDialogButtonBox::ActionRole);
  QPushButton* finish = buttons->addButton(tr("&Finish"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  // Enter adds a corner, not finishes the outline.
  add->setDefault(true);
  layout->addWidget(buttons);
  connect(add, &QPushButton::clicked, this, &CDlgNewShape::AddPoint);
  connect(apply, &QPushButton::clicked, this, &CDlgNewShape::ApplyOffset);
  connect(remove, &QPushButton::clicked, this, &CDlgNewShape::RemoveLast);
  connect(finish, &QPushButton::clicked, this, &CDlgNewShape::Finish);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_noMouse, &QCheckBox::toggled, this, [this](bool on) { m_form.SetMouseDisabled(on); });
  // Typing X or Y recomputes Distance and Angle, and typing either polar field recomputes X and Y,
  // but only when the text parses. setText does not emit textEdited, so the two lambdas never
  // trigger each other.
  const auto offset = [this] {
    if (m_form.SetOffsetText(m_x->text(), m_y->text())) {
      m_distance->setText(m_form.DistanceText());
      m_angle->setText(m_form.AngleText());
    }
  };
  const auto polar = [this] {
    if (m_form.SetPolarText(m_distance->text(), m_angle->text())) {
      m_x->setText(m_form.XText());
      m_y->setText(m_form.YText());
    }
  };
  connect(m_x, &QLineEdit::textEdited, this, offset);
  connect(m_y, &QLineEdit::textEdited, this, offset);
  connect(m_distance, &QLineEdit::textEdited, this, polar);
  connect(m_angle, &QLineEdit::textEdited, this, polar);
  Show();
  // Registration is undone by Close or by the destructor, whichever comes first.
  view.Controller().Context().SetNewShapeDialog(this);
}

CDlgNewShape::~CDlgNewShape() {
  // An ended dialog has let go of its view already, and waits for its
  // deletion, which may come after the view is gone.
  if (m_closed) return;
  CEditContext& context = m_view.Controller().Context();
  // Clears the slot only if it still points here, so a dialog registered later is left in place.
  if (context.NewShapeDialog() == this) context.SetNewShapeDialog(nullptr);
}

void CDlgNewShape::Show() {
  m_x->setText(m_form.XText());
  m_y->setText(m_form.YText());
  m_distance->setText(m_form.DistanceText());
  m_angle->setText(m_form.AngleText());
}

// Returns true and changes nothing while mouse input is disabled. Otherwise the form takes the
// offset from the last corner to the pointer, the fields are refreshed, and false is returned.
bool CDlgNewShape::FromMouse(const CFPoint& last, const CFPoint& pointer) {
  if (m_form.IsMouseDisabled()) return true;
  m_form.FromMouse(last, pointer);
  Show();
  return false;
}

// Two checks in order: the fields must parse, then the resulting corner must pass NextCornerFits.
// Each failure shows its own message and returns false.
bool CDlgNewShape::ReadOffset(const CFPoint& last) {
  // A field the user left as shown keeps its exact millimetres.
  const bool numbers = (m_x->text() == m_form.XText() && m_y->text() == m_form.YText()) ||
                       m_form.SetOffsetText(m_x->text(), m_y->text());
  if (!numbers) {
    ShowMessage(drawinglimit::OffsetNotANumberText(), IUserInterface::Ok,
                IUserInterface::Exclamation);
    return false;
  }
  if (!m_form.NextCornerFits(last)) {
    ShowMessage(drawinglimit::CornerTooFarText(m_form.Unit()), IUserInterface::Ok,
                IUserInterface::Exclamation);
    return false;
  }
  return true;
}

void CDlgNewShape::ApplyOffset() {
  // The head of the point list is the newest corner, as RemoveLast also relies on; without any
  // corner there is nothing to measure from.
  if (m_outline.IsEmpty()) return;
  const CFPoint last = *m_outline.GetPointList().GetHead();
  if (!ReadOffset(last)) return;
  // Apply only moves the tracking point as a preview; no corner is added.
  m_outline.SetTrackingPoint(m_form.NextCorner(last));
  m_view.Repaint();
}

void CDlgNewShape::AddPoint() {
  // Before any corner the offset is taken from the model origin, where the
  // rectangular rooms start too.
  const CFPoint last =
      m_outline.IsEmpty() ? CFPoint(0, 0) : CFPoint(*m_outline.GetPointList().GetHead());
  if (!ReadOffset(last)) return;
  // The corner is measured from the same last point that ReadOffset checked.
  CRoomTools::AddTypedCorner(m_view.Controller(), m_outline, m_form.NextCorner(last));
}

void CDlgNewShape::RemoveLast() {
  if (m_outline.IsEmpty()) return;
  // Drops the newest corner and moves the tracking point to the new newest one; once the outline
  // is empty, the tracking point is left as it was.
  m_outline.RemoveHead();
  if (!m_outline.IsEmpty()) m_outline.SetTrackingPoint(*m_outline.GetPointList().GetHead());
  m_view.Repaint();
}

// A refusal from FinishOutline returns false and keeps the dialog open. After closing, further
// calls return true and do nothing.
bool CDlgNewShape::Finish() {
  if (m_closed) return true;
  if (!CRoomTools::FinishOutline(m_view.Controller(), m_outline)) return false;
  Close(true);
  return true;
}

// Abandons the outline once; after Close, m_closed turns a later reject into a no-op.
void CDlgNewShape::reject() {
  if (m_closed) return;
  CRoomTools::AbandonOutline(m_view.Controller(), m_outline);
  Close(false);
}

void CDlgNewShape::Close(bool finished) {
  // Set first, so the destructor and any re-entered Finish or reject see the dialog as ended.
  m_closed = true;
  m_view.Controller().Context().SetNewShapeDialog(nullptr);
  (void)finished;
  // The view's end of an outline (undo step, guided starts); the
  // controller's own when the view does not take it.
  if (!m_view.CCommandTarget::Execute(CommandId::OutlineFinished))
    m_view.Controller().OutlineFinished();
  m_view.Repaint();
  // done hides the dialog, and WA_DeleteOnClose then deletes it.
  QDialog::done(finished ? Accepted : Rejected);
}

// ---- point edit --------------------------------------------------------------------

CDlgEditCeilings::CDlgEditCeilings(CQuantoraView& view, CPolyShape& shape, bool insert, int unit,
                                   QWidget* parent)
    : QDialog(parent), m_view(view), m_edit(view.Controller(), shape, insert, unit) {
  // m_edit, built from the controller, the shape, the insert flag and the unit, carries out the
  // edit; the dialog only mirrors its values.
  setWindowTitle(insert ? tr("Insert Corner") : tr("Move Corner"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_x = LengthEdit(this, tr("Displacement across, %1").arg(UnitLabel(unit)));
  m_y = LengthEdit(this, tr("Displacement up, %1").arg(UnitLabel(unit)));
  form->addRow(tr("&X:"), m_x);
  form->addRow(tr("&Y:"), m_y);
  layout->addLayout(form);
  m_useMouse = new QCheckBox(tr("Use &Mouse"), this);
  m_useMouse->setToolTip(tr("Place the corner with the mouse in the drawing; a click ends"));
  m_useMouse->setStatusTip(m_useMouse->toolTip());
  layout->addWidget(m_useMouse);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
          [this] { Apply(); });
  connect(m_x, &QLineEdit::textEdited, this, [this](const QString& t) { Form().SetXText(t); });
  connect(m_y, &QLineEdit::textEdited, this, [this](const QString& t) { Form().SetYText(t); });
  // Turning the mouse on first needs readable fields. If that fails, or m_edit refuses the switch,
  // the box is set back under a QSignalBlocker so this lambda is not re-entered. Commands are
  // refreshed either way.
  connect(m_useMouse, &QCheckBox::toggled, this, [this](bool on) {
    if ((on && !ReadFields()) || !m_edit.UseMouse(on)) {
      const QSignalBlocker blocker(m_useMouse);
      m_useMouse->setChecked(!on);
    }
    m_view.CommandsChanged();
  });
  // m_edit calls onShow when its values change and onEnd when the edit ends, for example after a
  // click in mouse mode.
  m_edit.onShow = [this] { Show(); };
  m_edit.onEnd = [this](bool accepted) { Ended(accepted); };
  Show();
}

void CDlgEditCeilings::Show() {
  m_x->setText(Form().XText());
  m_y->setText(Form().YText());
}

bool CDlgEditCeilings::ReadFields() {
  // A field the user left as shown keeps its exact millimetres.
  const bool numbers = (m_x->text() == Form().XText() || Form().SetXText(m_x->text())) &&
                       (m_y->text() == Form().YText() || Form().SetYText(m_y->text()));
  if (!numbers)
    ShowMessage(drawinglimit::OffsetNotANumberText(), IUserInterface::Ok,
                IUserInterface::Exclamation);
  return numbers;
}

// The dialog does not close here; closing happens only through Ended, reached from m_edit's onEnd
// or from reject.
void CDlgEditCeilings::accept() {
  if (m_closing) return;
  if (ReadFields()) m_edit.Accept();
}

void CDlgEditCeilings::reject() {
  if (m_closing) return;
  // An edit that has already ended gets no callback, so the dialog closes itself as rejected.
  // Otherwise it cancels the edit and closes when onEnd arrives.
  if (m_edit.IsEnded()) return Ended(false);
  m_edit.Cancel();
}

void CDlgEditCeilings::Ended(bool accepted) {
  // Ended can be reached both from onEnd and from reject, so it runs only once.
  if (m_closing) return;
  m_closing = true;
  m_view.Repaint();
  m_view.CommandsChanged();
  // The main window comes to the front again.
  if (QWidget* top = m_view.window()) top->activateWindow();
  QDialog::done(accepted ? Accepted : Rejected);
}

// ---- rotate ------------------------------------------------------------------------

CDlgRotate::CDlgRotate(CQuantoraView& view, QWidget* parent)
    : QDialog(parent), m_view(view), m_rotation(view.GetDocument(), &view.Controller()) {
  setWindowTitle(tr("Rotate Column"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_angle = new QSpinBox(this);
  // The range comes from CColumnRotation's limits. It starts at 0, so no turn is previewed until
  // the user changes the value.
  m_angle->setRange(CColumnRotation::kMinAngle, CColumnRotation::kMaxAngle);
  m_angle->setValue(0);
  m_angle->setSuffix(QStringLiteral("\u00b0"));
  m_angle->setToolTip(
      tr("Angle of the turn in whole degrees; the column follows as you change it"));
  m_angle->setStatusTip(m_angle->toolTip());
  form->addRow(tr("&Angle:"), m_angle);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
          [this] { Preview(); });
  // Every change previews the turn at once; Apply repeats the same preview.
  connect(m_angle, &QSpinBox::valueChanged, this, [this] { Preview(); });
  // At the top-left corner of the drawing, clear of the column.
  move(view.mapToGlobal(QPoint(0, 0)));
}

void CDlgRotate::Preview() {
  m_rotation.Preview(m_angle->value());
  m_view.Repaint();
}

void CDlgRotate::accept() {
  // Commits text typed in the spin box but not yet taken, so the angle accepted is the one shown.
  m_angle->interpretText();
  // A refused turn shows a message and keeps the dialog open, so another angle can be tried.
  if (!m_rotation.Accept(m_angle->value())) {
    Tell(CRoomTools::kMessageLinesIntersected);
    m_view.Repaint();
    return;
  }
  m_view.Repaint();
  QDialog::accept();
}

void CDlgRotate::reject() {
  // Cancels the rotation before closing, then repaints the view.
  m_rotation.Cancel();
  m_view.Repaint();
  QDialog::reject();
}
