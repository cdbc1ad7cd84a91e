/*
 * Shows a grid's shifts, angle, lights, hanger distances and border panel sizes, and sends the
 * user's changes to the model. A spin step goes through OnStepped to the model, and ScheduleApply
 * posts one zero-delay ApplyNow, so several steps taken before the event loop runs lead to one
 * Apply and one border refresh. Leaving a shift field runs that field's limit check, and leaving a
 * changed hanger field calls OnHangerChanged. m_showing is raised while model values are written
 * into the widgets, and the handlers skip their work while it is set. Apply and OK first read
 * every field back through ReadFields, and both OK and Cancel drop any pending layout before OnOK
 * or OnCancel runs.
 */
#include "systemdialogs/ui/dlggridedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "platform/ui/numberfields.h"

namespace {

// Spin boxes that tell a step apart from typing: a step starts from the
// whole-number part of what was typed and is reported at once.
template <class Base>
class CSteppingSpin : public Base {
 public:
  using Base::Base;
  // Runs after the base step, so a handler that reads value() gets the stepped value, not the old
  // one.
  std::function<void()> onStep;
  bool wholeSteps = false;
  void stepBy(int steps) override {
    // std::trunc rounds toward zero, so 2.7 steps from 2 and -2.7 steps from -2, never from -3.
    if (wholeSteps) this->setValue(std::trunc(this->value()));
    Base::stepBy(steps);
    if (onStep) onStep();
  }
};
using CStepSpin = CSteppingSpin<QSpinBox>;
using CStepDoubleSpin = CSteppingSpin<CNumberSpinBox>;

}  // namespace

// BuildWidgets must come first, because ShowFields and ShowBorders use the widget pointers it
// sets.
CDlgGridEdit::CDlgGridEdit(CQuantoraDoc* document, QWidget* parent)
    : QDialog(parent), m_model(document) {
  setObjectName(QStringLiteral("DlgGridEdit"));
  setWindowTitle(tr("Grid Edit"));
  BuildWidgets();
  ShowFields();
  ShowBorders();
}

CDlgGridEdit::~CDlgGridEdit() = default;

void CDlgGridEdit::BuildWidgets() {
  using Field = CDlgGridEditModel::Field;
  const QString unit = m_model.UnitsLabel();
  const int decimals = m_model.Decimals();
  auto* layout = new QVBoxLayout(this);

  // Each shift spin gets a symmetric range of -range to +range. With keyboard tracking off, typed
  // text is taken only when the field is finished, and each step reports the stepped value to
  // OnStepped with the spin's field.
  const auto makeShift = [&](const QString& name, Field field, int range) {
    auto* spin = new CStepDoubleSpin(this);
    spin->setObjectName(name);
    spin->setDecimals(decimals);
    spin->setRange(-range, range);
    spin->setKeyboardTracking(false);
    spin->setAccelerated(true);
    spin->wholeSteps = true;
    spin->onStep = [this, spin, field] { OnStepped(field, spin->value()); };
    return spin;
  };
  auto* moving = new QGroupBox(tr("Moving (%1)").arg(unit), this);
  moving->setObjectName(QStringLiteral("groupMoving"));
  m_mainShift =
      makeShift(QStringLiteral("spinMainShift"), Field::kMainShift, m_model.MainShiftRange());
  m_crossShift =
      makeShift(QStringLiteral("spinCrossShift"), Field::kCrossShift, m_model.CrossShiftRange());
  // The secondary grid shift uses the cross shift's range.
  m_channelShift = makeShift(QStringLiteral("spinChannelShift"), Field::kChannelShift,
                             m_model.CrossShiftRange());
  auto* angle = new CStepSpin(this);
  angle->setObjectName(QStringLiteral("spinAngle"));
  // The angle is a whole number from 0 to 180, so it has no whole-number truncation.
  angle->setRange(0, 180);
  angle->setKeyboardTracking(false);
  angle->onStep = [this, angle] { OnStepped(Field::kAngle, angle->value()); };
  m_angle = angle;
  auto* lights = new CStepSpin(this);
  lights->setObjectName(QStringLiteral("spinLights"));
  lights->setRange(0, m_model.MaxLights());
  lights->setKeyboardTracking(false);
  lights->onStep = [this, lights] { OnStepped(Field::kLights, lights->value()); };
  m_lights = lights;

  auto* movingLayout = new QGridLayout(moving);
  int row = 0;
  // `row` is captured by reference and shared by both grids, so it is reset to 0 before the hanger
  // rows are added. Each label's mnemonic moves the focus to its buddy field.
  const auto addRow = [&](QGridLayout* grid, const QString& text, QWidget* field) {
    auto* label = new QLabel(text, grid->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    ++row;
  };
  addRow(movingLayout, tr("&Main runners:"), m_mainShift);
  addRow(movingLayout, tr("&Cross Sections:"), m_crossShift);
  addRow(movingLayout, tr("&Secondary Grid:"), m_channelShift);
  addRow(movingLayout, tr("Grid &angle:"), m_angle);
  addRow(movingLayout, tr("&Lights:"), m_lights);
  layout->addWidget(moving);

  auto* hangers = new QGroupBox(tr("Hangers (%1)").arg(unit), this);
  hangers->setObjectName(QStringLiteral("groupHangers"));
  const auto makeHanger = [&](const QString& name) {
    auto* spin = new CNumberSpinBox(this);
    spin->setObjectName(name);
    spin->setDecimals(decimals);
    // There are no buttons and so no steps: a hanger value reaches the model only through
    // editingFinished, never through OnStepped.
    spin->setRange(-1e9, 1e9);
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spin->setKeyboardTracking(false);
    return spin;
  };
  m_hangerDistance = makeHanger(QStringLiteral("editHangerDistance"));
  m_maxToWall = makeHanger(QStringLiteral("editMaxToWall"));
  auto* hangerLayout = new QGridLayout(hangers);
  row = 0;
  addRow(hangerLayout, tr("&Distance:"), m_hangerDistance);
  addRow(hangerLayout, tr("Max to &wall:"), m_maxToWall);
  layout->addWidget(hangers);

  m_showBorder = new QCheckBox(tr("Show &border"), this);
  m_showBorder->setObjectName(QStringLiteral("checkShowBorder"));
  m_showBorder->setChecked(true);
  layout->addWidget(m_showBorder);
  m_borderGroup = new QGroupBox(tr("Border panels (%1)").arg(unit), this);
  m_borderGroup->setObjectName(QStringLiteral("groupBorders"));
  auto* borderLayout = new QGridLayout(m_borderGroup);
  const QString sides[4] = {tr("Bottom:"), tr("Left:"), tr("Top:"), tr("Right:")};
  for (int i = 0; i < 4; ++i) {
    m_borders[i] = new QLineEdit(m_borderGroup);
    m_borders[i]->setReadOnly(true);
    m_borders[i]->setFocusPolicy(Qt::NoFocus);
    m_borders[i]->setAlignment(Qt::AlignRight);
    m_borders[i]->setObjectName(QStringLiteral("border%1").arg(i));
    // This lays the four sides out as two rows of label and field pairs: i=0 Bottom at row 0,
    // columns 0–1; i=1 Left at row 0, columns 2–3; i=2 Top at row 1, columns 0–1; i=3 Right at row
    // 1, columns 2–3. The index i is also the side passed to BorderText.
    borderLayout->addWidget(new QLabel(sides[i], m_borderGroup), i / 2, (i % 2) * 2);
    borderLayout->addWidget(m_borders[i], i / 2, (i % 2) * 2 + 1);
  }
  layout->addWidget(m_borderGroup);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("buttonApply"));
  buttons->button(QDialogButtonBox::Apply)->setToolTip(tr("Lay the grid out with these values"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgGridEdit::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgGridEdit::reject);
  // If any field is refused, nothing is applied. Otherwise both the fields and the borders are
  // shown again after OnApplyButton, from whatever values the model now holds.
  connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
    if (!ReadFields()) return;
    m_model.OnApplyButton();
    ShowFields();
    ShowBorders();
  });

  // Leaving a shift field runs its limit test; leaving a hanger field
  // stores the hanger values.
  const auto onLeave = [this](QDoubleSpinBox* spin, Field field,
                              bool (CDlgGridEditModel::*check)(double)) {
    // The old value is read before SetValue so that the check can be given it. When the check
    // fails, the fields are redrawn from the model, replacing what the user typed. Area-only grids
    // skip all of this.
    connect(spin, &QDoubleSpinBox::editingFinished, this, [this, spin, field, check] {
      if (m_showing || m_model.AreaOnly()) return;
      const double old = m_model.Value(field);
      m_model.SetValue(field, spin->value());
      if (!(m_model.*check)(old)) ShowFields();
    });
  };
  onLeave(m_mainShift, Field::kMainShift, &CDlgGridEditModel::CheckMainRunnerShift);
  onLeave(m_crossShift, Field::kCrossShift, &CDlgGridEditModel::CheckCrossShift);
  onLeave(m_channelShift, Field::kChannelShift, &CDlgGridEditModel::CheckChannelShift);
  for (auto [spin, field] : {std::pair{m_hangerDistance, Field::kHangerDistance},
                             std::pair{m_maxToWall, Field::kMaxToWall}}) {
    connect(spin, &QDoubleSpinBox::editingFinished, this, [this, spin = spin, field = field] {
      // Leaving a hanger field without changing its value neither stores it nor calls
      // OnHangerChanged.
      if (m_showing || spin->value() == m_model.Value(field)) return;
      m_model.SetValue(field, spin->value());
      m_model.OnHangerChanged();
    });
  }
  connect(m_showBorder, &QCheckBox::toggled, this, &CDlgGridEdit::OnShowBorder);

  // Enabling.
  m_lights->setEnabled(m_model.LightsEnabled());
  m_channelShift->setEnabled(m_model.ChannelShiftEnabled());
  // In area-only mode, the angle and the three shifts are disabled and the border display is
  // turned off. The lights and hanger fields stay as set above.
  if (m_model.AreaOnly()) {
    m_showBorder->setChecked(false);
    m_showBorder->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(m_angle), static_cast<QWidget*>(m_mainShift),
                       static_cast<QWidget*>(m_crossShift), static_cast<QWidget*>(m_channelShift)})
      w->setEnabled(false);
    OnShowBorder(false);
  }
}

void CDlgGridEdit::ShowFields() {
  m_showing = true;
  m_angle->setValue(m_model.Angle());
  // The model's light count is cast to int for the integer spin.
  m_lights->setValue(static_cast<int>(m_model.LightCount()));
  m_mainShift->setValue(m_model.MainShift());
  m_crossShift->setValue(m_model.CrossShift());
  m_channelShift->setValue(m_model.ChannelShift());
  m_hangerDistance->setValue(m_model.HangerDistance());
  m_maxToWall->setValue(m_model.MaxToWall());
  m_showing = false;
}

void CDlgGridEdit::ShowBorders() {
  for (int i = 0; i < 4; ++i) m_borders[i]->setText(m_model.BorderText(i));
}

void CDlgGridEdit::OnShowBorder(bool on) {
  m_borderGroup->setVisible(on);
  // Resizes the dialog to fit now that the border group is shown or hidden.
  adjustSize();
}

void CDlgGridEdit::OnStepped(CDlgGridEditModel::Field field, double value) {
  if (m_showing) return;
  // A layout is scheduled only when the model accepts the value.
  if (m_model.SetValue(field, value)) ScheduleApply();
}

void CDlgGridEdit::ScheduleApply() {
  // The step is painted first; steps that come before the layout runs are
  // laid out together.
  if (m_applyPending) return;
  // Only the first step posts the timer. Later steps before it fires only set model values, and
  // the one ApplyNow lays them all out. A zero delay lets already queued events, such as the
  // repaint of the stepped spin, run first.
  m_applyPending = true;
  QTimer::singleShot(0, this, &CDlgGridEdit::ApplyNow);
}

void CDlgGridEdit::ApplyNow() {
  // accept and reject clear the flag, so a timer that fires after OK or Cancel returns without
  // calling Apply.
  if (!m_applyPending) return;
  m_applyPending = false;
  m_model.Apply();
  ShowBorders();
}

bool CDlgGridEdit::ReadFields() {
  using Field = CDlgGridEditModel::Field;
  const std::pair<QAbstractSpinBox*, Field> fields[] = {{m_angle, Field::kAngle},
                                                        {m_lights, Field::kLights},
                                                        {m_mainShift, Field::kMainShift},
                                                        {m_crossShift, Field::kCrossShift},
                                                        {m_channelShift, Field::kChannelShift},
                                                        {m_hangerDistance, Field::kHangerDistance},
                                                        {m_maxToWall, Field::kMaxToWall}};
  for (const auto& [spin, field] : fields) {
    // Commits text typed but not yet taken, since keyboard tracking is off, so the value read
    // below matches what is on screen.
    spin->interpretText();
    double value = 0.0;
    // The array holds both integer and double spins through their common base, and the cast picks
    // the right value() for each.
    if (auto* i = qobject_cast<QSpinBox*>(spin)) value = i->value();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(spin)) value = d->value();
    // Only what the user changed counts as changed.
    if (value != m_model.Value(field) && !m_model.SetValue(field, value)) {
      // Fields after the refused one are not read, but fields before it have already been stored
      // in the model.
      spin->setFocus();
      return false;
    }
  }
  return true;
}

void CDlgGridEdit::accept() {
  // A refused field keeps the dialog open, with the focus on that field.
  if (!ReadFields()) return;
  // This drops a queued layout so that it cannot run after OnOK.
  m_applyPending = false;
  // The wait cursor is shown only around the model's OK work and is restored before the dialog
  // closes.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_model.OnOK();
  QApplication::restoreOverrideCursor();
  QDialog::accept();
}

void CDlgGridEdit::reject() {
  // Cancel reads no fields, and a queued layout is dropped before OnCancel.
  m_applyPending = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_model.OnCancel();
  QApplication::restoreOverrideCursor();
  QDialog::reject();
}
