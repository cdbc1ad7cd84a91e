/*
 * Declares a tax page that wraps a CCurrencyProp as its model in place of CCurrencyPropModel. It
 * has the same three fields, and OK is forwarded to the wrapped object's OnOK.
 */
#pragma once
// The tax defaults of new projects, over CCurrencyProp.

#include "settings/currencyprop.h"
#include "settings/ui/optionpage.h"

class QLineEdit;

class CCurrencyPropPage : public COptionPage {
  Q_OBJECT

 public:
  explicit CCurrencyPropPage(CGeneralSettings* settings = nullptr, QWidget* parent = nullptr);
  // Returns the wrapped CCurrencyProp by reference, not a copy.
  CCurrencyProp& Model() { return m_model; }

  void OnInitPage() override;
  bool OnKillActive() override;
  void OnOK() override { m_model.OnOK(); }

 private:
  CCurrencyProp m_model;
  QLineEdit* m_labour;
  QLineEdit* m_other;
  QLineEdit* m_panels;
};
