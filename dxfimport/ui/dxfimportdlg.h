#pragma once
// The layer and scale of a DXF import, and the prompt that asks the user
// for the drawing, the layer and the scale through the program's windows.

#include <QDialog>
#include <QString>
#include <functional>

#include "dxfimport/dxfimport.h"
#include "dxfimport/dxfimportprompt.h"

class QComboBox;
class QSpinBox;

class CDxfImportDlg : public QDialog {
  Q_OBJECT
 public:
  // Ratio range: drawing units to millimetres (inches for an inch user).
  static constexpr int kMinRatio = CDxfImport::kMinRatio;
  static constexpr int kMaxRatio = CDxfImport::kMaxRatio;

  CDxfImportDlg(const CDxfImport& import, QWidget* parent = nullptr);
  // The chosen layer (-1 without layers) and millimetres per drawing unit.
  int SelectedIndex() const;
  double Scale() const;
  QComboBox* Layers() const { return m_layers; }
  QSpinBox* Ratio() const { return m_ratio; }

 private:
  int m_units;
  QComboBox* m_layers;
  QSpinBox* m_ratio;
};

class CDxfImportDialogPrompt : public CDxfImportPrompt {
 public:
  // What the prompt remembers between imports, read and written by name
  // through the two functions: the last folder ("Path") and the last ratio
  // (CDxfImport::RatioValueName).
  using ReadValue = std::function<QString(const QString& name)>;
  using WriteValue = std::function<void(const QString& name, const QString& value)>;
  CDxfImportDialogPrompt(QWidget* parent, ReadValue readValue, WriteValue writeValue);
  QString chooseFile() override;
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override;
  void showError(const QString& message) override;

 private:
  QString Read(const QString& name) const { return m_readValue ? m_readValue(name) : QString(); }
  void Write(const QString& name, const QString& value) const {
    if (m_writeValue) m_writeValue(name, value);
  }

  QWidget* m_parent;
  ReadValue m_readValue;
  WriteValue m_writeValue;
};
