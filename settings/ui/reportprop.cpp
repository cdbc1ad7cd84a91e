/*
 * Builds the Paths page: an editable template folder with Browse, a label showing the current
 * template, and a hidden presets path. OnInitPage copies all three from CReportPropModel, and
 * OnKillActive writes the two paths back. OK is handled in the header.
 */
#include "settings/ui/reportprop.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CReportProp::CReportProp(CGeneralSettings* settings, QWidget* parent)
    : COptionPage(tr("Paths"), parent), m_model(settings) {
  setObjectName(QStringLiteral("pathsPage"));
  auto* box = new QGroupBox(tr("Report Template Source Path"), this);
  auto* grid = new QGridLayout(box);
  m_templatePath = new QLineEdit(box);
  m_templatePath->setObjectName(QStringLiteral("templatePath"));
  m_templatePath->setToolTip(tr("Folder of the guide-specification templates"));
  m_templatePath->setMinimumWidth(280);
  auto* label = new QLabel(tr("&Path:"), box);
  label->setBuddy(m_templatePath);
  auto* browse = new QPushButton(tr("&Browse..."), box);
  browse->setObjectName(QStringLiteral("browseTemplatePath"));
  browse->setToolTip(tr("Choose the folder of the guide-specification templates"));
  // The typed path goes into the model first, so browsing starts from it. The field is updated
  // only when the model's OnBrowse returns true.
  connect(browse, &QPushButton::clicked, this, [this] {
    m_model.m_templatePath = m_templatePath->text();
    if (m_model.OnBrowse()) m_templatePath->setText(m_model.m_templatePath);
  });
  m_templateName = new QLabel(box);
  m_templateName->setObjectName(QStringLiteral("templateName"));
  grid->addWidget(label, 0, 0);
  grid->addWidget(m_templatePath, 0, 1);
  grid->addWidget(browse, 0, 2);
  grid->addWidget(new QLabel(tr("Current Report Template:"), box), 1, 0, 1, 2);
  grid->addWidget(m_templateName, 2, 0, 1, 3);

  // The presets folder is kept in the profile but not shown.
  m_gridSystemsPath = new QLineEdit(this);
  m_gridSystemsPath->setObjectName(QStringLiteral("gridSystemsPath"));
  // Although hidden, the field is filled in OnInitPage and read back in OnKillActive, so the
  // stored path passes through unchanged.
  m_gridSystemsPath->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addStretch(1);
}

void CReportProp::OnInitPage() {
  m_model.OnInitDialog();
  m_templatePath->setText(m_model.m_templatePath);
  m_templateName->setText(m_model.m_templateName);
  m_gridSystemsPath->setText(m_model.m_gridSystemsPath);
}

// No check is made on the paths, so leaving this page never fails.
bool CReportProp::OnKillActive() {
  m_model.m_templatePath = m_templatePath->text();
  m_model.m_gridSystemsPath = m_gridSystemsPath->text();
  return true;
}
