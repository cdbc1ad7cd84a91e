/*
 * Declares the address page, which shows a CAdressPPModel held by value. The model is reachable
 * through Model(), and OnOK passes straight to the model's own OnOK.
 */
#pragma once
// The Address page of the user or a customer, over CAdressPPModel.

#include "settings/adressppmodel.h"
#include "settings/ui/optionpage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CAdressPP : public COptionPage {
  Q_OBJECT

 public:
  CAdressPP(CAdress* address, const QString& caption, bool userPage, QWidget* parent = nullptr);
  CAdressPPModel& Model() { return m_model; }
  // This only takes effect when it is called before OnInitPage, which hands the locale to the
  // model.
  void SetLocaleIdentifier(const QString& identifier) { m_locale = identifier; }

  void OnInitPage() override;
  bool OnKillActive() override;
  void OnOK() override { m_model.OnOK(); }

 private:
  QLineEdit* Edit(const char* name);

  CAdressPPModel m_model;
  QString m_locale;
  QLabel* m_companyLabel;
  QLabel* m_contactLabel;
  QLineEdit* m_company;
  QComboBox* m_country;
  QLineEdit* m_contact;
  QLineEdit* m_street;
  QLineEdit* m_street2;
  QLineEdit* m_telFax;
  QLineEdit* m_town;
  QLineEdit* m_email;
  QCheckBox* m_show;
};
