/*
 * Shows the reverberation chart on a page that refills it from the sheet model each time the page
 * is activated, and lets the user copy it to the clipboard or save it as an image. CChartWidget
 * holds only a reference to the page's renderer, so its painting and tooltips read whatever values
 * the page last filled in. Copy and save render the chart at the widget's current size.
 */
#include "acoustic/ui/acousticchartpage.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "acoustic/acoustic.h"
#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticreport.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/rtfbuilder.h"
#include "platform/rtfreader.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"

using acousticstrings::Load;

// --- Graphical Results ---

CChartWidget::CChartWidget(CChartRenderer& chart, QWidget* parent)
    : QWidget(parent), m_chart(chart) {
  setMinimumSize(320, 200);
}

void CChartWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The white fill comes first, so the renderer draws over white rather than over the parent's
  // background.
  p.fillRect(rect(), Qt::white);
  m_chart.Paint(p, size());
}

bool CChartWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    // HitTestValue gives a negative index when no value lies under the cursor; any tooltip shown
    // earlier is then hidden.
    const int index = m_chart.HitTestValue(help->pos(), size());
    if (index >= 0)
      QToolTip::showText(help->globalPos(), m_chart.ToolTipText(index), this);
    else
      QToolTip::hideText();
    // The tooltip event is consumed here, so the base class never shows its own tooltip.
    return true;
  }
  return QWidget::event(e);
}

CAcousticChartPage::CAcousticChartPage(CAcousticSheetModel& model)
    : CPropertyPage(QStringLiteral("Graphical Results")), m_model(model) {
  m_chart.SetChartType(CChartRenderer::Line);
  m_chart.SetColorScheme(CChartRenderer::ColorSchemeColor);
  auto* layout = new QVBoxLayout(this);
  m_view = new CChartWidget(m_chart, this);
  layout->addWidget(m_view, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("&Save..."), this);
  auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(copy);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, [this] {
    // Rendering at the view's size makes the copied image match the chart as shown.
    QGuiApplication::clipboard()->setImage(m_chart.LineChartImage(m_view->size()));
  });
  connect(save, &QPushButton::clicked, this, [this] {
    const QString name = QFileDialog::getSaveFileName(
        this, QString(), QString(), QStringLiteral("Bitmap (*.bmp);;JPEG (*.jpg);;PNG (*.png)"));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty()) return;
    if (!SaveChartImage(m_chart.LineChartImage(m_view->size()), name))
      QMessageBox::warning(this, Load(69), Load(79));
  });
}

bool CAcousticChartPage::OnSetActive() {
  // The old values are removed first, so the chart holds only what FillChart adds on this
  // activation.
  m_chart.RemoveAllValues();
  m_model.FillChart(m_chart);
  m_view->update();
  return true;
}
