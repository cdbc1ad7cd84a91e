#pragma once
// A page of the "Ceiling Items" sheet: the product list of one element with
// its item number, price, discount, installation time and the two costs. A
// thin form over CElementPropPageModel; the element changes only when the sheet is
// confirmed.

#include <QPointer>
#include <memory>

#include "platform/ui/propertypage.h"
#include "systemdialogs/elementproppagemodel.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CElementPropPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CElementPropPage(std::unique_ptr<CElementPropPageModel> model,
                            QWidget* parent = nullptr);
  ~CElementPropPage() override;

  CElementPropPageModel& Model() { return *m_model; }
  // Green when a product is chosen, red otherwise.
  static QIcon LightIcon(bool chosen);
  void UpdateTabLight();
  // Chooses list entry `index` as the user would (0 drops the choice).
  void Choose(int index);
  // Shows the model again after another page changed its list or choice.
  void Refresh();

 signals:
  // The user chose another entry of the product list.
  void choiceChanged(int index);

 protected:
  void OnInitPage() override;
  bool OnSetActive() override;
  bool OnApply() override;
  // Shows the model's values in the controls (derived pages add their own).
  virtual void ShowValues();
  // Refills the product list from the model and selects the current entry.
  void FillProductList();
  QComboBox* ProductList() const { return m_products; }
  // The rows of product, colour, ID number and data sheet.
  QFormLayout* Form() const { return m_form; }

 private:
  void OnProductChosen(int index);
  void OnRestoreDefaults();
  void OnColourChosen(int index);
  // Asks the page's question before confirming; true when the user wants to
  // return to the page, or after the message of a value the page refused.
  bool AsksToReturn();
  void FillColourList();
  void ShowCosts();

  std::unique_ptr<CElementPropPageModel> m_model;
  QFormLayout* m_form = nullptr;
  QComboBox* m_products = nullptr;
  QComboBox* m_colours = nullptr;  // grid, panels and perimeter pages
  QLabel* m_itemNr = nullptr;
  QLabel* m_face = nullptr;    // grid and perimeter pages
  QLabel* m_length = nullptr;  // grid and perimeter pages
  QLineEdit* m_price = nullptr;
  QLineEdit* m_discount = nullptr;
  QLineEdit* m_time = nullptr;
  QLabel* m_materialCost = nullptr;
  QLabel* m_labourCost = nullptr;
  QLabel* m_rate = nullptr;
  QLabel* m_dataSheet = nullptr;
};
