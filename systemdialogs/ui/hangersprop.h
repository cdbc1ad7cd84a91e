#pragma once
// The "Hangers" page: the hanger list and the check list of accessories that
// go with the chosen hanger. Selecting a ticked accessory puts its own price,
// discount and installation time into the page's fields; the hanger list
// taking the focus brings back the hanger's.

#include <memory>

#include "systemdialogs/hangerspropmodel.h"
#include "systemdialogs/ui/elementproppage.h"

class QLabel;
class QListWidget;

class CHangersProp : public CElementPropPage {
  Q_OBJECT
 public:
  explicit CHangersProp(std::unique_ptr<CHangersPropModel> model, QWidget* parent = nullptr);

  CHangersPropModel& Hangers() { return *m_hangers; }

 protected:
  void OnInitPage() override;
  void ShowValues() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillAccessoryList();

  CHangersPropModel* m_hangers;  // owned by the base
  QListWidget* m_accessories = nullptr;
  QLabel* m_minLength = nullptr;
  QLabel* m_maxLength = nullptr;
  bool m_filling = false;
};
