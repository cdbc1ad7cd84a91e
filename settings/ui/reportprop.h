/*
 * Declares the Paths page. It owns a CReportPropModel, exchanges the template and presets paths
 * with it, and forwards OK straight to the model's OnOK.
 */
#pragma once
// The Paths page, over CReportPropModel.

#include "settings/reportpropmodel.h"
#include "settings/ui/optionpage.h"

class QLabel;
class QLineEdit;

class CReportProp : public COptionPage {
  Q_OBJECT

 public:
  explicit CReportProp(CGeneralSettings* settings = nullptr, QWidget* parent = nullptr);
  // Returns the page's own model by reference, so callers can reach its paths without the widgets.
  CReportPropModel& Model() { return m_model; }

  void OnInitPage() override;
  bool OnKillActive() override;
  void OnOK() override { m_model.OnOK(); }

 private:
  CReportPropModel m_model;
  QLineEdit* m_templatePath;
  QLabel* m_templateName;
  QLineEdit* m_gridSystemsPath;
};
