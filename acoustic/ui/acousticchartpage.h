#pragma once
// The Graphical Results page: the reverberation chart with copy and save.

#include <QWidget>

#include "acoustic/acousticsheetmodel.h"
#include "acoustic/chartrenderer.h"
#include "platform/ui/propertypage.h"

// Paints the chart and shows its values as tooltips.
class CChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CChartWidget(CChartRenderer& chart, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {640, 400}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* e) override;

 private:
  CChartRenderer& m_chart;
};

class CAcousticChartPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcousticChartPage(CAcousticSheetModel& model);
  bool OnSetActive() override;
  const CChartRenderer& Chart() const { return m_chart; }

 private:
  CAcousticSheetModel& m_model;
  CChartRenderer m_chart;
  CChartWidget* m_view = nullptr;
};
