/*
 * The dialog lists the import's layers in the order getLayers gives them and asks for the ratio of
 * one drawing unit to millimetres or inches, as import.units says; Scale turns the ratio into a
 * scale through CDxfImport::ScaleForRatio. CDxfImportDialogPrompt wraps it: chooseFile remembers
 * the chosen file's folder under "Path", and chooseLayer preloads the ratio stored for the
 * import's unit and stores the accepted one back. A cancelled dialog leaves the out-parameters and
 * the stored values as they were.
 */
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
#include "platform/units.h"

CDxfImportDlg::CDxfImportDlg(const CDxfImport& import, QWidget* parent)
    : QDialog(parent), m_units(import.units) {
  setWindowTitle(tr("DXF Import: Layer and Scale"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("Select a layer to import:"), this);
  auto* groupLayout = new QVBoxLayout(group);
  auto* hint = new QLabel(tr("Please specify the layer from which you would like to import a room "
                             "space. Only closed polygonal spaces are imported."),
                          group);
  hint->setWordWrap(true);
  groupLayout->addWidget(hint);
  m_layers = new QComboBox(group);
  m_layers->setToolTip(tr("The layer whose closed outlines become rooms"));
  for (const CDxfImport::DxfLayer& layer : import.getLayers()) m_layers->addItem(layer.name);
  // With no layers the combo box stays at -1, which SelectedIndex passes on.
  if (m_layers->count() > 0) m_layers->setCurrentIndex(0);
  groupLayout->addWidget(m_layers);
  layout->addWidget(group);

  auto* explanation =
      new QLabel(m_units == units::kInches
                     ? tr("Because DXF files do not include information about units, you have to "
                          "specify here the ratio between DXF units and inches. This value is used "
                          "during the import.")
                     : tr("Because DXF files do not include information about units, you have to "
                          "specify here the ratio between DXF units and millimetres. This value is "
                          "used during the import."),
                 this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  auto* row = new QHBoxLayout;
  auto* unitLabel = new QLabel(tr("1 &unit  ="), this);
  m_ratio = new QSpinBox(this);
  // The range is set before the value so that the default is clamped into it.
  m_ratio->setRange(kMinRatio, kMaxRatio);
  // Only a starting value: chooseLayer replaces it with the remembered ratio.
  m_ratio->setValue(static_cast<int>(CDxfImport::DefaultRatio(m_units)));
  m_ratio->setToolTip(tr("How long one drawing unit is"));
  unitLabel->setBuddy(m_ratio);
  row->addWidget(unitLabel);
  row->addWidget(m_ratio, 1);
  row->addWidget(new QLabel(m_units == units::kInches ? tr("inches") : tr("mm"), this));
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // About sixty average characters wide, so the wrapped explanations stay readable.
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

int CDxfImportDlg::SelectedIndex() const { return m_layers->currentIndex(); }

double CDxfImportDlg::Scale() const { return CDxfImport::ScaleForRatio(m_units, m_ratio->value()); }

CDxfImportDialogPrompt::CDxfImportDialogPrompt(QWidget* parent, ReadValue readValue,
                                               WriteValue writeValue)
    : m_parent(parent), m_readValue(std::move(readValue)), m_writeValue(std::move(writeValue)) {}

QString CDxfImportDialogPrompt::chooseFile() {
  const QString path =
      UserInterface().ChooseOpenFile(QObject::tr("DXF Import"), Read(QStringLiteral("Path")),
                                     QObject::tr("DXF drawings (*.dxf);;All files (*)"));
  // Stores the folder rather than the file, so the next import opens there; a cancelled choice
  // keeps the folder stored before.
  if (!path.isEmpty()) Write(QStringLiteral("Path"), QFileInfo(path).absolutePath());
  return path;
}

bool CDxfImportDialogPrompt::chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) {
  CDxfImportDlg dialog(import, m_parent);
  // The name depends on the unit, so millimetre and inch users each keep their own last ratio.
  const QString ratioName = CDxfImport::RatioValueName(import.units);
  dialog.Ratio()->setValue(
      static_cast<int>(CDxfImport::OfferedRatio(import.units, Read(ratioName))));
  // Returning before any write leaves the stored ratio and the out-parameters unchanged on cancel.
  if (dialog.exec() != QDialog::Accepted) return false;
  *layerIndex = dialog.SelectedIndex();
  *scale = dialog.Scale();
  // Stores the integer ratio as shown, not the scale derived from it.
  Write(ratioName, QString::number(dialog.Ratio()->value()));
  return true;
}

void CDxfImportDialogPrompt::showError(const QString& message) {
  ShowMessage(message, IUserInterface::Ok, IUserInterface::Exclamation);
}
