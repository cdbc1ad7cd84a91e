#pragma once
// The Graphical Results page: the reverberation chart, copied to the
// clipboard, printed on one page with a header, or saved as an image.

#include <QWidget>

#include "acoustic/acousticsheetmodel.h"
#include "acoustic/chartrenderer.h"
#include "platform/ui/propertypage.h"

class QPrinter;

// Paints the chart and shows its values as tooltips.
class CNSChartCtrl : public QWidget {
  Q_OBJECT
 public:
  explicit CNSChartCtrl(CChartRenderer& chart, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {640, 400}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  CChartRenderer& m_chart;
};

class CAcousticGraph : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcousticGraph(CAcousticSheetModel& model);
  bool OnSetActive() override;
  const CChartRenderer& Chart() const { return m_chart; }
  CNSChartCtrl* View() const { return m_view; }

  // The size the chart is copied, printed and saved at: the shown size, or
  // nothing (the default size) while the chart was never shown.
  QSize ChartSize() const;

  // The buttons' work, callable from tests.
  void OnCopy();
  void OnPrint();
  void OnSave();

 protected:
  // Asks for the printer; true to print.
  virtual bool ChoosePrinter(QPrinter& printer);

 private:
  CAcousticSheetModel& m_model;
  CChartRenderer m_chart;
  CNSChartCtrl* m_view = nullptr;
};
