#include "dxfimport/ui/dxfimportdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dxfimport/dxfimport.h"
#include "platform/uiseam.h"

CDxfImportDlg::CDxfImportDlg(const CDxfImport& import, QWidget* parent)
    : QDialog(parent), m_units(import.units) {
  setWindowTitle(tr("DXF import"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("Select a layer to import:"), this);
  auto* groupLayout = new QVBoxLayout(group);
  auto* hint = new QLabel(tr("Please, specify the layer name from where you would like to import a "
                             "room space. Only closed polygonal spaces will be imported."),
                          group);
  hint->setWordWrap(true);
  groupLayout->addWidget(hint);
  m_layers = new QComboBox(group);
  m_layers->setToolTip(tr("The layer whose closed outlines become rooms"));
  for (const CDxfImport::DxfLayer& layer : import.getLayers()) m_layers->addItem(layer.name);
  if (m_layers->count() > 0) m_layers->setCurrentIndex(0);
  groupLayout->addWidget(m_layers);
  layout->addWidget(group);

  auto* explanation =
      new QLabel(tr("Because DXF files does not include the information about units you have to "
                    "specify here the ratio between DXF units and milimeters. This value will be "
                    "used during import process. "),
                 this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  auto* row = new QHBoxLayout;
  auto* unitLabel = new QLabel(tr("1 &unit  ="), this);
  m_ratio = new QSpinBox(this);
  m_ratio->setRange(kMinRatio, kMaxRatio);
  m_ratio->setValue(static_cast<int>(CDxfImport::DefaultRatio(m_units)));
  m_ratio->setToolTip(tr("How long one drawing unit is"));
  unitLabel->setBuddy(m_ratio);
  row->addWidget(unitLabel);
  row->addWidget(m_ratio, 1);
  row->addWidget(new QLabel(m_units == 2 ? tr("inches") : tr("mm"), this));
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

int CDxfImportDlg::SelectedIndex() const { return m_layers->currentIndex(); }

double CDxfImportDlg::Scale() const { return CDxfImport::ScaleForRatio(m_units, m_ratio->value()); }

CDxfImportDialogPrompt::CDxfImportDialogPrompt(QWidget* parent, std::function<QString()> readFolder,
                                               std::function<void(const QString&)> writeFolder)
    : m_parent(parent),
      m_readFolder(std::move(readFolder)),
      m_writeFolder(std::move(writeFolder)) {}

QString CDxfImportDialogPrompt::chooseFile() {
  const QString folder = m_readFolder ? m_readFolder() : QString();
  const QString path = UserInterface().ChooseOpenFile(
      QObject::tr("DXF Import"), folder, QObject::tr("DXF drawings (*.dxf);;All files (*)"));
  if (!path.isEmpty() && m_writeFolder) m_writeFolder(QFileInfo(path).absolutePath());
  return path;
}

bool CDxfImportDialogPrompt::chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) {
  CDxfImportDlg dialog(import, m_parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  *layerIndex = dialog.SelectedIndex();
  *scale = dialog.Scale();
  return true;
}

void CDxfImportDialogPrompt::showError(const QString& message) {
  ShowMessage(message, IUserInterface::Ok, IUserInterface::Exclamation);
}
