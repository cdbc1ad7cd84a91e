/*
 * Builds the General page: unit radio buttons, the two drawing steps, start-up check boxes,
 * automatic dimension lines and the results-grid font. Load copies CGeneralPropModel into the
 * widgets, and ReadControls copies them back, with OnKillActive adding the model's own check. A
 * unit change goes through the model and then reloads every widget, because the model replaces the
 * steps. SetUnits can be called before the page is initialised; the unit is then held in
 * m_pendingUnit and applied by OnInitPage.
 */
#include "settings/ui/generalprop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/custfontdialog.h"

CGeneralProp::CGeneralProp(CGeneralSettings* settings, QWidget* parent)
    : COptionPage(tr("General"), parent), m_model(settings) {
  setObjectName(QStringLiteral("generalPage"));

  auto* units = new QGroupBox(tr("Units"), this);
  auto* unitsLayout = new QVBoxLayout(units);
  // Each button's id in this group is its unit code, so button(m_model.m_units) finds the button
  // to check.
  m_unitButtons = new QButtonGroup(this);
  const struct {
    const char* text;
    const char* name;
    int code;
    bool enabled;
  } unitList[] = {{QT_TR_NOOP("&mm"), "unitMm", 0, true},
                  {QT_TR_NOOP("m"), "unitM", 1, false},
                  {QT_TR_NOOP("&inches"), "unitInches", 2, true},
                  {QT_TR_NOOP("feet"), "unitFeet", 3, false}};
  for (const auto& u : unitList) {
    auto* button = new QRadioButton(tr(u.text), units);
    button->setObjectName(QString::fromLatin1(u.name));
    button->setEnabled(u.enabled);
    m_unitButtons->addButton(button, u.code);
    unitsLayout->addWidget(button);
  }
  // idClicked fires for user clicks only. Programmatic setChecked calls in Load and SetUnits do
  // not re-enter OnUnitClicked.
  connect(m_unitButtons, &QButtonGroup::idClicked, this, [this](int id) { OnUnitClicked(id); });

  auto* step = new QGroupBox(tr("Step"), this);
  auto* stepLayout = new QGridLayout(step);
  m_stepX = NumberEdit(QStringLiteral("stepX"), tr("Drawing step across, in the display unit"));
  m_stepY = NumberEdit(QStringLiteral("stepY"), tr("Drawing step up, in the display unit"));
  auto* xLabel = new QLabel(tr("&x:"), step);
  xLabel->setBuddy(m_stepX);
  auto* yLabel = new QLabel(tr("&y:"), step);
  yLabel->setBuddy(m_stepY);
  stepLayout->addWidget(xLabel, 0, 0);
  stepLayout->addWidget(m_stepX, 0, 1);
  stepLayout->addWidget(yLabel, 1, 0);
  stepLayout->addWidget(m_stepY, 1, 1);
  stepLayout->setRowStretch(2, 1);

  m_hideStartUpMenu = new QCheckBox(tr("&Hide Start-up Menu"), this);
  m_hideStartUpMenu->setObjectName(QStringLiteral("hideStartUpMenu"));
  m_hideStartUpMenu->setToolTip(tr("Start without the start-up menu"));
  m_noWizardAssistant = new QCheckBox(tr("Enable/Disable Wizard Assistant"), this);
  m_noWizardAssistant->setObjectName(QStringLiteral("noWizardAssistant"));
  // The check box is hidden, but Load and ReadControls still carry its value between the model and
  // the widget, so the stored setting is kept.
  m_noWizardAssistant->hide();

  auto* dims = new QGroupBox(tr("Create Dimension Lines"), this);
  auto* dimsLayout = new QVBoxLayout(dims);
  m_autoDimLines = new QCheckBox(tr("&Automatic"), dims);
  m_autoDimLines->setObjectName(QStringLiteral("autoDimLines"));
  m_autoDimLines->setToolTip(tr("Create the dimension lines of new rooms automatically"));
  dimsLayout->addWidget(m_autoDimLines);

  auto* font = new QGroupBox(tr("Result's grid font"), this);
  auto* fontLayout = new QHBoxLayout(font);
  m_gridFont = new QLabel(font);
  m_gridFont->setObjectName(QStringLiteral("gridFont"));
  m_gridFont->setFrameShape(QFrame::StyledPanel);
  m_gridFont->setMinimumWidth(160);
  auto* change = new QPushButton(tr("&Change..."), font);
  change->setObjectName(QStringLiteral("changeGridFont"));
  change->setToolTip(tr("Choose the font of the results grid"));
  connect(change, &QPushButton::clicked, this, [this] { OnChangeFont(); });
  fontLayout->addWidget(new QLabel(tr("Current Font:"), font));
  fontLayout->addWidget(m_gridFont, 1);
  fontLayout->addWidget(change);

  auto* top = new QHBoxLayout;
  top->addWidget(units);
  top->addWidget(step);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_hideStartUpMenu);
  layout->addWidget(m_noWizardAssistant);
  layout->addWidget(dims);
  layout->addWidget(font);
  layout->addStretch(1);
}

void CGeneralProp::OnInitPage() {
  m_model.OnInitDialog();
  Load();
  // Applied after Load, because the unit switch reloads the widgets from the model and must act on
  // initialised data.
  if (m_pendingUnit >= 0) SetUnits(m_pendingUnit);
  // Cleared so that a later initialisation does not repeat the switch.
  m_pendingUnit = -1;
}

void CGeneralProp::Load() {
  // If m_units matches no button id, no unit is checked.
  if (QAbstractButton* b = m_unitButtons->button(m_model.m_units)) b->setChecked(true);
  ShowFloat(m_stepX, m_model.m_stepX);
  ShowFloat(m_stepY, m_model.m_stepY);
  m_hideStartUpMenu->setChecked(m_model.m_hideStartUpMenu);
  m_noWizardAssistant->setChecked(m_model.m_noWizardAssistant);
  m_autoDimLines->setChecked(m_model.m_autoDimLines);
  m_gridFont->setText(m_model.GridFontText());
}

bool CGeneralProp::ReadControls() {
  double x = 0.0, y = 0.0;
  // Both steps are parsed before anything is stored. If either is refused, the model stays
  // unchanged and the page is not left.
  if (!ReadReal(m_stepX, x) || !ReadReal(m_stepY, y)) return false;
  // The steps are kept as float in the model, so the typed double is narrowed here.
  m_model.m_stepX = static_cast<float>(x);
  m_model.m_stepY = static_cast<float>(y);
  m_model.m_hideStartUpMenu = m_hideStartUpMenu->isChecked();
  m_model.m_noWizardAssistant = m_noWizardAssistant->isChecked();
  m_model.m_autoDimLines = m_autoDimLines->isChecked();
  return true;
}

void CGeneralProp::OnUnitClicked(int unit) {
  // The steps are replaced by the new unit's defaults, so a wrong number
  // typed in them does not matter here.
  m_model.m_hideStartUpMenu = m_hideStartUpMenu->isChecked();
  m_model.m_autoDimLines = m_autoDimLines->isChecked();
  // The widgets are reloaded only when the model's SetUnits returns true; the reload puts the new
  // unit's steps over whatever was typed.
  if (m_model.SetUnits(unit)) Load();
}

void CGeneralProp::SetUnits(int unit) {
  // Before initialisation the model has not been loaded, so only the last requested unit is
  // remembered.
  if (!IsInitialized()) {
    // Not shown yet: the switch follows its initialisation.
    m_pendingUnit = unit;
    return;
  }
  OnUnitClicked(unit);
  // The button is checked here because this path does not come from a click; it shows the unit the
  // model actually accepted.
  if (QAbstractButton* b = m_unitButtons->button(m_model.m_units)) b->setChecked(true);
}

void CGeneralProp::OnChangeFont() {
  // Face and size can be chosen, the style not.
  CCustFontDialog dialog(false, true, m_model.GridFont(), this);
  dialog.setWindowTitle(tr("Results Grid Font"));
  // On cancel, both the model's font and the label stay as they were.
  if (dialog.exec() != QDialog::Accepted) return;
  m_model.SetGridFont(dialog.ChosenFont());
  m_gridFont->setText(m_model.GridFontText());
}

// The fields are read first, so CheckValues judges the typed values. A false result keeps the user
// on the page.
bool CGeneralProp::OnKillActive() { return ReadControls() && m_model.CheckValues(); }

void CGeneralProp::OnOK() { m_model.OnOK(); }
