#pragma once
// "Update product data via Internet": runs the product-data check on a worker
// thread as soon as it is shown, with a step bar, a byte bar and Cancel.

#include <QDialog>
#include <memory>

#include "online/httpclient.h"
#include "online/productupdate.h"

class CUsageHistory;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

class CWebDownload : public QDialog {
  Q_OBJECT

 public:
  // `history` defaults to the application's usage history.
  explicit CWebDownload(QWidget* parent = nullptr, CHttpOptions http = {},
                        CUsageHistory* history = nullptr);
  ~CWebDownload() override;

  CProductUpdate::Outcome Outcome() const { return m_outcome; }

 public slots:
  // Cancel and Esc stop the check; the dialog closes once the transfer ended.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void start();
  void finished();

  std::unique_ptr<CProductUpdate> m_update;
  QLabel* m_text = nullptr;
  QProgressBar* m_steps = nullptr;
  QProgressBar* m_bytes = nullptr;
  QPushButton* m_cancel = nullptr;
  QThread* m_worker = nullptr;
  bool m_started = false;
  bool m_closing = false;
  CProductUpdate::Outcome m_outcome = CProductUpdate::Outcome::Cancelled;
};
