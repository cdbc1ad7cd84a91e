/*
 * Declares the tax option page. It owns a CCurrencyPropModel, fills and reads three tax fields,
 * and forwards OK straight to the model's OnOK.
 */
#pragma once
// The tax defaults of new projects, over CCurrencyPropModel.

#include "settings/currencypropmodel.h"
#include "settings/ui/optionpage.h"

class QLineEdit;

class CCurrencyProp : public COptionPage {
  Q_OBJECT

 public:
  explicit CCurrencyProp(CGeneralSettings* settings = nullptr, QWidget* parent = nullptr);
  // Returns the page's own model by reference, so callers can reach its values without going
  // through the line edits.
  CCurrencyPropModel& Model() { return m_model; }

  void OnInitPage() override;
  bool OnKillActive() override;
  void OnOK() override { m_model.OnOK(); }

 private:
  CCurrencyPropModel m_model;
  QLineEdit* m_labour;
  QLineEdit* m_other;
  QLineEdit* m_panels;
};
