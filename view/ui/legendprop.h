#pragma once
// The "Legend" page: the legend's current font and a button to change it.

#include "platform/ui/propertypage.h"
#include "view/legendpropmodel.h"

class QLabel;
class QPushButton;

class CLegendProp : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CLegendProp(QWidget* parent = nullptr);
  CLegendPropModel& Form() { return m_form; }
  QLabel* FaceLabel() const { return m_faceLabel; }
  void OnInitPage() override;
  void OnOK() override;
  // Takes a font the user chose (the font dialog's answer).
  void TakeFont(const QFont& font);

 private:
  void ChangeFont();

  CLegendPropModel m_form;
  QLabel* m_faceLabel;
  QPushButton* m_change;
};

// The properties sheet of the legend with this page only; TRUE after OK.
bool RunLegendProperties(QWidget* parent);
