#pragma once
// The layer and scale of a DXF import, and the prompt that asks the user
// for the drawing, the layer and the scale through the program's windows.

#include <QDialog>
#include <QString>
#include <functional>

#include "dxfimport/dxfimportprompt.h"

class CDxfImport;
class QComboBox;
class QSpinBox;

class CDxfImportDlg : public QDialog {
  Q_OBJECT
 public:
  // Ratio range: drawing units to millimetres (inches for an inch user).
  static constexpr int kMinRatio = 1;
  static constexpr int kMaxRatio = 1000000;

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
  // The last folder is read and written through the two functions.
  CDxfImportDialogPrompt(QWidget* parent, std::function<QString()> readFolder,
                         std::function<void(const QString&)> writeFolder);
  QString chooseFile() override;
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override;
  void showError(const QString& message) override;

 private:
  QWidget* m_parent;
  std::function<QString()> m_readFolder;
  std::function<void(const QString&)> m_writeFolder;
};
