#pragma once
// The "Panels" page: the product-range ("Type:") list that narrows the
// panels, and the sound absorption, sound attenuation and light reflectance
// of the chosen panel.

#include <memory>

#include "systemdialogs/panelspropmodel.h"
#include "systemdialogs/ui/elementproppage.h"

class QComboBox;
class QLabel;

class CPanelsProp : public CElementPropPage {
  Q_OBJECT
 public:
  explicit CPanelsProp(std::unique_ptr<CPanelsPropModel> model, QWidget* parent = nullptr);

  CPanelsPropModel& Panels() { return *m_panels; }

 protected:
  void OnInitPage() override;
  void ShowValues() override;

 private:
  void OnTypeChosen(int index);

  CPanelsPropModel* m_panels;  // owned by the base
  QComboBox* m_types = nullptr;
  QLabel* m_absorption = nullptr;
  QLabel* m_attenuation = nullptr;
  QLabel* m_reflectance = nullptr;
};
