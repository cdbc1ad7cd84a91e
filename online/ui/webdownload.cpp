#include "online/ui/webdownload.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "online/guithread.h"
#include "online/uploadtrigger.h"

CWebDownload::CWebDownload(QWidget* parent, CHttpOptions http, CUsageHistory* history)
    : QDialog(parent),
      m_update(std::make_unique<CProductUpdate>(
          std::move(http), history ? history : &online::ApplicationUsageHistory())) {
  setObjectName(QStringLiteral("WebDownload"));
  setWindowTitle(tr("Update Product Data via Internet"));
  auto* layout = new QVBoxLayout(this);
  m_text = new QLabel(tr("Checking for product data updates ..."), this);
  layout->addWidget(m_text);
  m_steps = new QProgressBar(this);
  m_steps->setObjectName(QStringLiteral("StepBar"));
  m_steps->setRange(0, 10);
  m_steps->setValue(0);
  m_steps->setToolTip(tr("Steps of the check"));
  layout->addWidget(m_steps);
  m_bytes = new QProgressBar(this);
  m_bytes->setObjectName(QStringLiteral("ByteBar"));
  m_bytes->setRange(0, 100);
  m_bytes->setValue(0);
  m_bytes->setToolTip(tr("Data of the current file received"));
  layout->addWidget(m_bytes);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  m_cancel = buttons->button(QDialogButtonBox::Cancel);
  m_cancel->setToolTip(tr("Stop the check; files downloaded so far are discarded"));
  connect(buttons, &QDialogButtonBox::rejected, this, &CWebDownload::reject);
  layout->addWidget(buttons);
  setMinimumWidth(fontMetrics().horizontalAdvance(m_text->text()) * 3 / 2);

  // Progress reports come from the worker thread: they are queued to this one.
  m_update->onStep = [this](int step) {
    QMetaObject::invokeMethod(
        this, [this, step] { m_steps->setValue(step); }, Qt::QueuedConnection);
  };
  m_update->onBytes = [this](qint64 received, qint64 total) {
    QMetaObject::invokeMethod(
        this,
        [this, received, total] {
          if (total <= 0) {
            m_bytes->setRange(0, 0);  // size unknown: a busy bar
            return;
          }
          m_bytes->setRange(0, 1000);
          m_bytes->setValue(static_cast<int>(received * 1000 / total));
        },
        Qt::QueuedConnection);
  };
}

CWebDownload::~CWebDownload() {
  if (QThread* worker = m_worker) {
    disconnect(worker, nullptr, this, nullptr);
    m_update->Cancel();
    // The worker may be waiting for this thread (a message, a profile value):
    // its requests are served until it is done, and nothing else is, so no
    // event reaches this dialog while it is being destroyed.
    while (!worker->wait(10)) online::ServeGuiThreadWork();
    delete worker;
  }
}

void CWebDownload::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!m_started) {
    m_started = true;
    // The check starts once the dialog is on screen.
    QTimer::singleShot(0, this, &CWebDownload::start);
  }
}

void CWebDownload::start() {
  m_worker = QThread::create([this] { m_outcome = m_update->Run(); });
  connect(m_worker, &QThread::finished, this, &CWebDownload::finished);
  m_worker->start();
}

void CWebDownload::finished() {
  m_worker->deleteLater();
  m_worker = nullptr;
  if (m_outcome == CProductUpdate::Outcome::Updated)
    QDialog::accept();
  else
    QDialog::reject();
}

void CWebDownload::reject() {
  if (!m_worker) {
    if (!m_started) QDialog::reject();
    return;
  }
  if (m_closing) return;
  m_closing = true;
  m_update->Cancel();
  m_cancel->setEnabled(false);
  m_text->setText(tr("Cancelling ..."));
}
