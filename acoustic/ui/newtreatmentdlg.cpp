/*
 * Builds the treatment dialog, which picks a material from a combo together with the area or
 * number of objects it covers. It also builds the shared coefficient group used by the ceiling
 * dialog. MakeCoefficientGroup fills the caller's array of seven labels, six bands and NRC, which
 * both dialogs then write by index. The dialog takes names, texts and the start index from
 * CDlgNewTreatmentModel and refreshes the coefficients on each selection change. It updates the
 * percent while typing and again when editing ends. For objects the percent, total and available
 * fields are hidden. OK closes only when the model accepts the material and surface.
 */
#include "acoustic/ui/newtreatmentdlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "acoustic/acousticstrings.h"
#include "acoustic/ui/simplecombo.h"
#include "platform/uiseam.h"

// Row 0 holds the band names and row 1 the values, with the row captions in column 0. Each value
// label is stored in `values` at the same index as its band and is parented to the group.
QWidget* MakeCoefficientGroup(QWidget* parent, QLabel* (&values)[7]) {
  auto* group = new QGroupBox(
      QCoreApplication::translate("CDlgNewTreatment", "Absorption Characteristics"), parent);
  auto* grid = new QGridLayout(group);
  grid->addWidget(
      new QLabel(QCoreApplication::translate("CDlgNewTreatment", "Freq. (Hz) :"), group), 0, 0);
  grid->addWidget(
      new QLabel(QCoreApplication::translate("CDlgNewTreatment", "Coefficients:"), group), 1, 0);
  const char* bands[] = {"125", "250", "500", "1000", "2000", "4000", "NRC"};
  for (int i = 0; i < 7; ++i) {
    // The bands are numbers; the noise reduction coefficient is named.
    auto* band = new QLabel(
        i == 6 ? QCoreApplication::translate("CDlgNewTreatment", "NRC") : QLatin1String(bands[i]),
        group);
    band->setAlignment(Qt::AlignCenter);
    grid->addWidget(band, 0, i + 1);
    // Values start as "-", the same text ShowCoefficients uses for a missing value.
    values[i] = new QLabel(QStringLiteral("-"), group);
    values[i]->setAlignment(Qt::AlignCenter);
    values[i]->setMinimumWidth(
        values[i]->fontMetrics().horizontalAdvance(QStringLiteral("0.000 ")));
    grid->addWidget(values[i], 1, i + 1);
  }
  return group;
}

CDlgNewTreatment::CDlgNewTreatment(CDlgNewTreatmentModel& choice, QWidget* parent)
    : QDialog(parent), m_choice(choice) {
  setWindowTitle(choice.Caption());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  m_combo = new CSimpleCombo(this);
  m_combo->setToolTip(tr("Material from the acoustic database"));
  top->addWidget(m_combo, 1);

  auto* form = new QFormLayout;
  m_surface = new QLineEdit(this);
  m_surface->setText(choice.SurfaceText());
  m_surface->setToolTip(choice.IsObject() ? tr("Number of objects")
                                          : tr("Area the material covers"));
  auto* surfaceLabel = new QLabel(choice.SurfaceLabel(), this);
  surfaceLabel->setBuddy(m_surface);
  form->addRow(surfaceLabel, m_surface);
  m_percent = new QLineEdit(choice.PercentText(), this);
  m_percent->setReadOnly(true);
  auto* total = new QLabel(choice.TotalText(), this);
  auto* available = new QLabel(choice.AvailableText(), this);
  // Only area treatments get the number width and the percent, total and available rows. For
  // objects these widgets are created but hidden and never added to the form.
  if (!choice.IsObject()) {
    const int numberWidth =
        m_surface->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12;
    m_surface->setMaximumWidth(numberWidth);
    m_percent->setMaximumWidth(numberWidth);
    form->addRow(new QLabel(tr("Percent:"), this), m_percent);
    form->addRow(new QLabel(choice.TotalLabel(), this), total);
    form->addRow(new QLabel(choice.AvailableLabel(), this), available);
  } else {
    m_percent->hide();
    total->hide();
    available->hide();
  }
  top->addLayout(form);
  layout->addLayout(top, 1);
  layout->addWidget(MakeCoefficientGroup(this, m_values));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  const QStringList names = choice.Names();
  m_combo->SetItems(names);
  // The signal is connected before SelectIndex, and ShowCoefficients is also called directly, so
  // the group is filled whether or not SelectIndex emits selectionChanged.
  connect(m_combo, &CSimpleCombo::selectionChanged, this, &CDlgNewTreatment::ShowCoefficients);
  m_combo->SelectIndex(choice.InitialIndex(names));
  ShowCoefficients(m_combo->SelectedText());

  connect(m_surface, &QLineEdit::textEdited, this,
          [this](const QString& text) { m_percent->setText(m_choice.PercentWhileTyping(text)); });
  connect(m_surface, &QLineEdit::editingFinished, this, [this] {
    // Objects show no percent, so editingFinished is ignored for them.
    if (m_choice.IsObject()) return;
    m_choice.LeaveSurface(m_surface->text());
    m_percent->setText(m_choice.PercentText());
  });
  // The whole area is selected when the edit gets the focus.
  m_surface->installEventFilter(this);
  const QFontMetrics fm = fontMetrics();
  int widest = fm.horizontalAdvance(tr("Material from the acoustic database"));
  for (const QString& n : names) widest = std::max(widest, fm.horizontalAdvance(n));
  // Room for the longest name and the list's scroll bar.
  m_combo->setMinimumWidth(widest + fm.height() * 3);
  resize(widest + fm.horizontalAdvance(choice.AvailableLabel() + QStringLiteral(" 0000000.00")) +
             fm.height() * 5,
         fm.height() * 18);
}

void CDlgNewTreatment::ShowCoefficients(const QString& name) {
  const QStringList values = m_choice.Coefficients(name);
  for (int i = 0; i < 7; ++i) m_values[i]->setText(values.value(i, QStringLiteral("-")));
}

bool CDlgNewTreatment::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_surface && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, m_surface, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

void CDlgNewTreatment::accept() {
  // Both the selected name and the surface text go to the model, and a refusal keeps the dialog
  // open.
  if (m_choice.Accept(m_combo->SelectedText(), m_surface->text())) QDialog::accept();
}

int CDlgNewTreatment::Run(CDlgNewTreatmentModel& choice, QWidget* parent) {
  // An unusable model shows message 3 instead of the dialog and reports Rejected.
  if (!choice.Usable()) {
    ShowMessage(acousticstrings::Message(3));
    return QDialog::Rejected;
  }
  CDlgNewTreatment dlg(choice, parent);
  return dlg.exec();
}
