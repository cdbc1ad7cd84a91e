#pragma once
// "Internet Data File Update": offers the update when the product data are
// old, or a later reminder.

#include <QDialog>
#include <functional>

#include "online/dlgupdateintervalmodel.h"

class QButtonGroup;

class CDlgUpdateInterval : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgUpdateInterval(QWidget* parent = nullptr);
  // What the first choice runs; the product-data update dialog by default.
  void SetUpdateRunner(std::function<void()> runner) { m_runUpdate = std::move(runner); }

 public slots:
  void accept() override;

 private:
  CDlgUpdateIntervalModel m_model;
  QButtonGroup* m_choices = nullptr;
  std::function<void()> m_runUpdate;
};
