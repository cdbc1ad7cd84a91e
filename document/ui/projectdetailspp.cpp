/*
 * Builds the "Basic Info" page of the project details sheet and runs that sheet on a document.
 * OnInitPage fills a name field and a date control from the page's model. When the model gives no
 * valid date to show, the control shows the stored text, and a check box lets the user switch to
 * picking a day. OnOK writes the name and the date back to the model, with a flag telling whether
 * the date was set, before the model's own OnOK. RunProjectDetailsSheet adds this page and the
 * customer address page and returns whether the sheet was accepted.
 */
#include "document/ui/projectdetailspp.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/ui/propertysheet.h"
#include "settings/ui/adresspp.h"

// RunProjectDetailsSheet loads these ids: 18467 is the sheet title and 17708 is the address page
// title.
QUANTORA_STRINGS(projectdetailspp, {{18467, "Project Details"}, {17708, "Customer Info"}})

CProjectDetailsPP::CProjectDetailsPP(CProjectDetails* details, QWidget* parent)
    : CPropertyPage(tr("Basic Info"), parent), m_model(details) {
  setObjectName(QStringLiteral("projectDetailsPage"));
}

QString CProjectDetailsPP::DateFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

void CProjectDetailsPP::OnInitPage() {
  auto* form = new QFormLayout(this);
  m_name = new QLineEdit(m_model.m_strName, this);
  m_name->setObjectName(QStringLiteral("projectName"));
  m_name->setToolTip(tr("The name of the project, as the reports show it"));
  const QDate shown = m_model.DateToShow(QLocale());
  m_date = new QDateEdit(this);
  m_date->setObjectName(QStringLiteral("projectDate"));
  m_date->setCalendarPopup(true);
  m_date->setDisplayFormat(DateFormat());
  // An invalid date leaves the control at its default; ShowStoredText(false) below then moves it
  // to its least date.
  if (shown.isValid()) m_date->setDate(shown);
  // Only a date the user sets replaces the stored text.
  connect(m_date, &QDateEdit::dateChanged, this, [this] { m_dateChanged = true; });
  auto* nameLabel = new QLabel(tr("Project &Name:"), this);
  nameLabel->setBuddy(m_name);
  auto* dateLabel = new QLabel(tr("&Date:"), this);
  dateLabel->setBuddy(m_date);
  form->addRow(nameLabel, m_name);
  // A valid date gets a plain row, while a stored text gets the control and the check box side by
  // side.
  if (shown.isValid()) {
    form->addRow(dateLabel, m_date);
  } else {
    m_setDate = new QCheckBox(tr("&Set a date"), this);
    m_setDate->setObjectName(QStringLiteral("projectDateSet"));
    connect(m_setDate, &QCheckBox::toggled, this, [this](bool set) { ShowStoredText(set); });
    auto* row = new QHBoxLayout;
    row->addWidget(m_date, 1);
    row->addWidget(m_setDate);
    form->addRow(dateLabel, row);
    // Starts in stored-text mode, which also leaves m_dateChanged false.
    ShowStoredText(false);
  }
  if (const QString note = m_model.DateNote(QLocale()); !note.isEmpty()) {
    auto* noteLabel = new QLabel(note, this);
    noteLabel->setObjectName(QStringLiteral("projectDateNote"));
    noteLabel->setWordWrap(true);
    form->addRow(QString(), noteLabel);
  }
  m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
}

void CProjectDetailsPP::ShowStoredText(bool set) {
  // Keeps the setDate below from firing dateChanged, so that m_dateChanged follows `set` alone.
  const QSignalBlocker block(m_date);
  // The control shows its special text at its least date.
  m_date->setSpecialValueText(set ? QString() : m_model.m_strDate);
  // Setting today's date gives the user a starting day, and the minimum date makes the special
  // text appear.
  m_date->setDate(set ? QDate::currentDate() : m_date->minimumDate());
  m_date->setEnabled(set);
  m_dateChanged = set;
  if (set) m_date->setFocus(Qt::OtherFocusReason);
}

void CProjectDetailsPP::OnOK() {
  // m_name stays null until OnInitPage has run, so a page never shown changes nothing and only
  // passes on the model's OnOK.
  if (m_name) {
    m_model.m_strName = m_name->text();
    m_model.TakeDate(m_date->date(), DateFormat(), m_dateChanged);
  }
  m_model.OnOK();
}

bool RunProjectDetailsSheet(CQuantoraDoc& document, QWidget* parent) {
  CPropertySheet sheet(CStringTable::Load(18467), parent);
  sheet.setObjectName(QStringLiteral("projectDetailsSheet"));
  sheet.SetApplyButtonShown(false);
  sheet.SetHelpButtonShown(false);
  sheet.AddPage(new CProjectDetailsPP(&document.GetProjectDetails()));
  sheet.AddPage(new CAdressPP(&document.GetCustomerAdress(), CStringTable::Load(17708), false));
  return sheet.exec() == QDialog::Accepted;
}
