#pragma once
// The acoustic property sheet: Data Window, Graphical Results and Detailed
// Results over one CAcousticSheetModel.

#include <QWidget>
#include <memory>

#include "acoustic/acousticsheetmodel.h"
#include "acoustic/chartrenderer.h"
#include "platform/ui/propertypage.h"

class CPropertySheet;
class QLineEdit;
class QLabel;
class QTreeWidget;
class QTableWidget;
class QTextEdit;

class CAcousticDataPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcousticDataPage(CAcousticSheetModel& model);
  void OnInitPage() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  void Refresh();

 private:
  CAcousticSheetModel& m_model;
  QTreeWidget* m_tree = nullptr;
  QLineEdit* m_height = nullptr;
  QLabel* m_volume = nullptr;
  QLabel* m_times = nullptr;
  QTableWidget* m_rows = nullptr;
  QWidget* m_preview = nullptr;
};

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

class CAcousticReportPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcousticReportPage(CAcousticSheetModel& model);
  bool OnSetActive() override;
  QTextEdit* View() const { return m_text; }

 private:
  void Save();
  CAcousticSheetModel& m_model;
  QTextEdit* m_text = nullptr;
  QByteArray m_rtf;
};

// Builds the sheet (caption "Acoustic", no Help) with its three pages.
std::unique_ptr<CPropertySheet> MakeAcousticSheet(CAcousticSheetModel& model,
                                                  QWidget* parent = nullptr);
// Lets CAcoustic::EditData run the sheet.
void InstallAcousticSheet();
