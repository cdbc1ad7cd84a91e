/*
 * Declares a Paths page that wraps a CReportProp as its model in place of CReportPropModel. It has
 * the same widgets, and OK is forwarded to the wrapped object's OnOK.
 */
#pragma once
// The Paths page, over CReportProp.

#include "settings/reportprop.h"
#include "settings/ui/optionpage.h"

class QLabel;
class QLineEdit;

class CReportPropPage : public COptionPage {
  Q_OBJECT

 public:
  explicit CReportPropPage(CGeneralSettings* settings = nullptr, QWidget* parent = nullptr);
  // Returns the wrapped CReportProp by reference, not a copy.
  CReportProp& Model() { return m_model; }

  void OnInitPage() override;
  bool OnKillActive() override;
  void OnOK() override { m_model.OnOK(); }

 private:
  CReportProp m_model;
  QLineEdit* m_templatePath;
  QLabel* m_templateName;
  QLineEdit* m_gridSystemsPath;
};
