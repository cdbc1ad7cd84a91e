/*
 * The Qt face of the gallery. CPaintGalleryDlgModel holds the names, the selection, the preview
 * drawing, deletion and insertion, and the dialog only mirrors its state. Row changes in the list
 * feed Select, Delete rebuilds the list through Reload, and a successful Insert closes the dialog
 * as accepted.
 */
#include "annotations/ui/paintgallerydlg.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

// The preview box: paints the selected entry through the list.
class PreviewBox : public QWidget {
 public:
  // Keeps only a reference to the model, which must stay alive while the box paints.
  PreviewBox(const CPaintGalleryDlgModel& list, QWidget* parent) : QWidget(parent), m_list(list) {
    setObjectName(QStringLiteral("preview"));
    setMinimumSize(180, 110);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    m_list.DrawPreview(painter, rect());
  }

 private:
  const CPaintGalleryDlgModel& m_list;
};

}  // namespace

CPaintGalleryDlg::CPaintGalleryDlg(CPaintGallery& gallery, CQuantoraDoc* document, IPaintView* view,
                                   QWidget* parent)
    : QDialog(parent), m_list(gallery, document, view) {
  setWindowTitle(tr("Quantora Gallery"));
  m_names = new QListWidget(this);
  m_names->setObjectName(QStringLiteral("list"));
  // Wide enough for about 22 average characters of the list's font.
  m_names->setMinimumWidth(m_names->fontMetrics().averageCharWidth() * 22);
  m_preview = new PreviewBox(m_list, this);
  m_insert = new QPushButton(tr("&Insert"), this);
  m_insert->setObjectName(QStringLiteral("insert"));
  m_insert->setDefault(true);
  m_insert->setToolTip(tr("Insert the shape at the origin of the plan"));
  m_delete = new QPushButton(tr("&Delete"), this);
  m_delete->setObjectName(QStringLiteral("delete"));
  m_delete->setToolTip(tr("Remove the shape from the gallery"));
  auto* exit = new QPushButton(tr("E&xit"), this);
  exit->setObjectName(QStringLiteral("exit"));

  auto* layout = new QGridLayout(this);
  // The list runs down column 0 over three rows, the preview spans columns 1 and 2 at the top,
  // Insert and Delete sit below it, and Exit sits under Delete.
  layout->addWidget(m_names, 0, 0, 3, 1);
  layout->addWidget(m_preview, 0, 1, 1, 2);
  layout->addWidget(m_insert, 1, 1);
  layout->addWidget(m_delete, 1, 2);
  layout->addWidget(exit, 2, 2, Qt::AlignTop);
  setTabOrder(m_names, m_insert);
  setTabOrder(m_insert, m_delete);
  setTabOrder(m_delete, exit);

  connect(m_names, &QListWidget::currentRowChanged, this, &CPaintGalleryDlg::OnSelectionChanged);
  connect(m_delete, &QPushButton::clicked, this, &CPaintGalleryDlg::OnDelete);
  connect(m_insert, &QPushButton::clicked, this, &CPaintGalleryDlg::OnInsert);
  connect(exit, &QPushButton::clicked, this, &CPaintGalleryDlg::reject);
  // Fills the list and the buttons from the model once the signals are connected.
  Reload();
}

void CPaintGalleryDlg::Reload() {
  // With signals blocked, clear and setCurrentRow do not fire OnSelectionChanged and push a
  // passing row back into the model while the list is rebuilt.
  const QSignalBlocker block(m_names);
  m_names->clear();
  m_names->addItems(m_list.Names());
  m_names->setCurrentRow(m_list.Selection());
  // Insert and Delete share one enabled state, taken from the model.
  const bool enabled = m_list.ButtonsEnabled();
  m_insert->setEnabled(enabled);
  m_delete->setEnabled(enabled);
  m_preview->update();
}

void CPaintGalleryDlg::OnSelectionChanged() {
  m_list.Select(m_names->currentRow());
  m_preview->update();
}

void CPaintGalleryDlg::OnDelete() {
  m_list.Delete();
  Reload();
}

void CPaintGalleryDlg::OnInsert() {
  // The dialog stays open when Insert fails.
  if (m_list.Insert()) accept();
}
