/*
 * Shows the reminder text from CDlgUpdateIntervalModel with four radio buttons, whose ids 0 to 3
 * are the choice numbers. The model's m_choice preselects one of them. On OK, the checked id is
 * handed to the model's Apply together with m_runUpdate. By default m_runUpdate opens the download
 * dialog, unless SetUpdateRunner replaced it.
 */
#include "online/ui/dlgupdateinterval.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "online/ui/webdownload.h"

CDlgUpdateInterval::CDlgUpdateInterval(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("UpdateInterval"));
  setWindowTitle(tr("Internet Data File Update"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(m_model.MessageText(), this);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* group = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(group);
  m_choices = new QButtonGroup(this);
  const char* labels[] = {QT_TR_NOOP("&Check for new data files now"),
                          QT_TR_NOOP("Remind me &tomorrow"), QT_TR_NOOP("Remind me in one &week"),
                          QT_TR_NOOP("Remind me in one &month")};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(tr(labels[i]), group);
    button->setObjectName(QStringLiteral("Choice%1").arg(i));
    m_choices->addButton(button, i);
    groupLayout->addWidget(button);
  }
  // m_choice must be 0 to 3. button() returns null for any other id.
  m_choices->button(m_model.m_choice)->setChecked(true);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgUpdateInterval::accept);
  layout->addWidget(buttons);
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);
  // The default runner shows the download dialog modally, with no parent.
  m_runUpdate = [] {
    CWebDownload download(nullptr);
    download.exec();
  };
}

void CDlgUpdateInterval::accept() {
  // One button is always checked, since the group is exclusive and a choice was preset, so
  // checkedId is never -1 here.
  m_model.m_choice = m_choices->checkedId();
  // The reminder closes before the update runs, so only one window is up.
  hide();
  m_model.Apply(m_model.m_choice, m_runUpdate);
  QDialog::accept();
}
