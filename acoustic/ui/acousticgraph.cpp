/*
 * Provides the Graphical Results page: a chart control that paints a CChartRenderer owned by the
 * page, shows value tooltips and marks a clicked value, plus copy, print and save commands.
 * OnSetActive recomputes the model and refills the renderer before repainting. The three commands
 * then render that same renderer at ChartSize, which is the control's own size once the control
 * has been shown.
 */
#include "acoustic/ui/acousticgraph.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "acoustic/acousticprint.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/ui/pagebutton.h"
#include "platform/uiseam.h"

// --- The chart ---

CNSChartCtrl::CNSChartCtrl(CChartRenderer& chart, QWidget* parent)
    : QWidget(parent), m_chart(chart) {
  setObjectName(QStringLiteral("chart"));
  setMinimumSize(320, 200);
  // The widget is declared opaque, so Qt erases nothing before paintEvent; only what the renderer
  // draws appears.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CNSChartCtrl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  m_chart.Paint(p, size());
}

bool CNSChartCtrl::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int index = m_chart.HitTestValue(help->pos(), size());
    if (index >= 0)
      QToolTip::showText(help->globalPos(), m_chart.ToolTipText(index), this,
                         QRect(help->pos() - QPoint(40, 40), QSize(80, 80)));
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(e);
}

void CNSChartCtrl::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    // Whatever HitTestValue returns is passed on, including a negative index when the click misses
    // every value.
    m_chart.SetSelected(m_chart.HitTestValue(e->position().toPoint(), size()));
    update();
  }
  // The base class still receives the press, so Qt's default mouse handling is kept.
  QWidget::mousePressEvent(e);
}

// --- The page ---

CAcousticGraph::CAcousticGraph(CAcousticSheetModel& model)
    : CPropertyPage(tr("Graphical Results")), m_model(model) {
  m_chart.SetChartType(CChartRenderer::Line);
  m_chart.SetColorScheme(CChartRenderer::ColorSchemeColor);
  auto* layout = new QVBoxLayout(this);
  m_view = new CNSChartCtrl(m_chart, this);
  layout->addWidget(m_view, 1);
  auto* row = new QHBoxLayout;
  QPushButton* copy =
      AddPageButton(row, this, tr("&Copy to Clipboard"), QStringLiteral("copyButton"),
                    tr("Copy the chart to the clipboard as a picture"));
  QPushButton* print = AddPageButton(row, this, tr("&Print ..."), QStringLiteral("printButton"),
                                     tr("Print the chart on one page with a header"));
  QPushButton* save = AddPageButton(row, this, tr("&Save"), QStringLiteral("saveButton"),
                                    tr("Save the chart as a BMP, JPEG, GIF or PNG picture"));
  row->addStretch();
  layout->addLayout(row);
  connect(copy, &QPushButton::clicked, this, &CAcousticGraph::OnCopy);
  connect(print, &QPushButton::clicked, this, &CAcousticGraph::OnPrint);
  connect(save, &QPushButton::clicked, this, &CAcousticGraph::OnSave);
}

bool CAcousticGraph::OnSetActive() {
  // The times are computed anew, without messages; a failure keeps the old ones.
  m_model.Compute();
  m_model.FillChart(m_chart);
  m_view->update();
  return true;
}

// Before the control is shown its size is meaningless, so an empty size is passed and the renderer
// chooses its size itself.
QSize CAcousticGraph::ChartSize() const { return m_view->isVisible() ? m_view->size() : QSize(); }

void CAcousticGraph::OnCopy() {
  QGuiApplication::clipboard()->setImage(m_chart.LineChartImage(ChartSize()));
}

bool CAcousticGraph::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, this);
  // The whole chart always prints on one page, so the options for a selection, page ranges and
  // printing to a file are switched off.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  return dialog.exec() == QDialog::Accepted;
}

void CAcousticGraph::OnPrint() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(acousticprint::DocumentName());
  if (!ChoosePrinter(printer)) return;
  // The cursor is restored before any message appears, so the message box shows a normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool printed = acousticprint::PrintChart(m_chart, ChartSize(), &printer);
  QApplication::restoreOverrideCursor();
  if (!printed)
    UserInterface().MessageBox(tr("The chart could not be printed."), IUserInterface::Ok,
                               IUserInterface::Stop);
}

void CAcousticGraph::OnSave() {
  const QString filters =
      tr("Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|"
         "PNG Image (*.png)|*.png||");
  // The picture's format follows the file's extension.
  const QString chosen = UserInterface().ChooseSaveFile(tr("Save Chart"), QString(), filters);
  if (chosen.isEmpty()) return;
  // SaveChartImage returns false when the picture could not be written.
  if (!SaveChartImage(m_chart.LineChartImage(ChartSize()), chosen))
    ShowMessage(acousticstrings::Message(79), IUserInterface::Ok, IUserInterface::Stop);
}
