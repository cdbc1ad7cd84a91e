/*
 * Builds the reverberation group box: a band list above two rows, each with a compute button, a
 * time label and a sound button, all backed by one CReverberationPanelModel. Band changes, compute
 * clicks and sound clicks go to the model. The model's change listener calls Refresh, which copies
 * the band, the compute icons, the time texts and whether each sound can play back into the
 * widgets. The treated row is its own widget and is not added to the panel's column. When no
 * player is passed in, the panel makes its own lazily loading player as a child.
 */
#include "acoustic/ui/reverberationpanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "acoustic/ui/lazysoundplayer.h"
#include "acoustic/ui/sxbutton.h"

namespace {

// Returns null when a player is given, so m_ownPlayer is set only when the panel needs its own.
// The new player is parented to `owner`, so Qt deletes it together with the panel.
ISoundPlayer* OwnPlayer(ISoundPlayer* given, QObject* owner) {
  return given ? nullptr : new CLazySoundPlayer(owner);
}

}  // namespace

// m_ownPlayer is declared before m_display, so it is already set when m_display binds to
// `*m_ownPlayer`. Reordering those two members would dereference a null pointer here.
CReverberationPanel::CReverberationPanel(CAcousticSheetModel& model, ISoundPlayer* player,
                                         QWidget* parent)
    : QGroupBox(tr(" Reverberation Time "), parent),
      m_ownPlayer(OwnPlayer(player, this)),
      m_display(model, player ? *player : *m_ownPlayer) {
  auto* column = new QVBoxLayout(this);
  auto* bandRow = new QHBoxLayout;
  auto* bandLabel = new QLabel(tr("&Freq.:"), this);
  m_band = new QComboBox(this);
  m_band->setObjectName(QStringLiteral("frequency"));
  // The combo's indices match the model's band indices, because SetBand and Band pass the index
  // through unchanged.
  m_band->addItems(CReverberationPanelModel::BandNames());
  m_band->setToolTip(tr("Octave band (Hz) of the times shown"));
  m_band->setStatusTip(m_band->toolTip());
  // The buddy lets the "&Freq." mnemonic move the focus to the combo.
  bandLabel->setBuddy(m_band);
  bandRow->addWidget(bandLabel);
  bandRow->addWidget(m_band);
  bandRow->addStretch();
  column->addLayout(bandRow);

  auto* untreated = new QHBoxLayout;
  Build(CAcousticRoom::Untreated, tr("With&out Treatm."), this, untreated);
  column->addLayout(untreated);

  // Unlike the untreated row, this row is never added to `column`, so it is up to the page to
  // place it.
  m_treatedRow = new QWidget(this);
  auto* treated = new QHBoxLayout(m_treatedRow);
  treated->setContentsMargins(0, 0, 0, 0);
  Build(CAcousticRoom::Treated, tr(" Apply &Treatm."), m_treatedRow, treated);

  connect(m_band, &QComboBox::currentIndexChanged, this,
          [this](int index) { m_display.SetBand(index); });
  // Refresh runs once here for the initial state, and again on every later change the model
  // reports.
  m_display.SetChangeListener([this] { Refresh(); });
  Refresh();
}

// `set` indexes the two-element button and label arrays. The suffix gives object names such as
// "computeWithout", "resultWith" or "soundWithout".
void CReverberationPanel::Build(int set, const QString& caption, QWidget* parent, QLayout* layout) {
  const bool untreated = set == CAcousticRoom::Untreated;
  const QString suffix = untreated ? QStringLiteral("Without") : QStringLiteral("With");
  auto* compute = new CSXButton(caption, parent);
  compute->setObjectName(QStringLiteral("compute") + suffix);
  compute->setToolTip(untreated ? tr("Compute the reverberation time without treatment")
                                : tr("Compute the reverberation time with treatment"));
  compute->setStatusTip(compute->toolTip());
  auto* time = new QLabel(CAcousticSheetModel::UnknownSecondsText(), parent);
  time->setObjectName(QStringLiteral("result") + suffix);
  // The label reserves the width of the text for 10 seconds, so shorter times do not resize the
  // row.
  time->setMinimumWidth(
      time->fontMetrics().horizontalAdvance(CAcousticSheetModel::SecondsText(10.0)));
  time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* sound = new CSXButton(QString(), parent);
  sound->setObjectName(QStringLiteral("sound") + suffix);
  sound->SetIcon(CReverberationPanelModel::kSoundIcon, 16, 16);
  sound->setToolTip(untreated ? tr("Hear how a room with the 500 Hz time without treatment sounds")
                              : tr("Hear how a room with the 500 Hz time with treatment sounds"));
  sound->setStatusTip(sound->toolTip());
  sound->setAccessibleName(untreated ? tr("Play the demonstration without treatment")
                                     : tr("Play the demonstration with treatment"));
  sound->setAutoDefault(false);
  sound->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // With autoDefault off, neither button becomes the default button that Enter presses in a
  // dialog.
  compute->setAutoDefault(false);
  layout->addWidget(compute);
  layout->addWidget(time);
  layout->addWidget(sound);
  m_compute[set] = compute;
  m_time[set] = time;
  m_sound[set] = sound;
  // `set` is captured by value, so each button's lambda calls the compute method for its own row.
  connect(compute, &QPushButton::clicked, this, [this, set] {
    if (set == CAcousticRoom::Untreated)
      m_display.ComputeWithoutTreatment();
    else
      m_display.ComputeWithTreatment();
  });
  connect(sound, &QPushButton::clicked, this, [this, set] { m_display.Play(set); });
}

void CReverberationPanel::Refresh() {
  if (m_band->currentIndex() != m_display.Band()) {
    // The blocker keeps setCurrentIndex from emitting currentIndexChanged, which would otherwise
    // call SetBand back into the model from inside its own change notification.
    const QSignalBlocker block(m_band);
    m_band->setCurrentIndex(m_display.Band());
  }
  // Both rows are refreshed on every change: the compute icon, the time text, and whether the
  // sound button is enabled.
  for (int set : {int(CAcousticRoom::Untreated), int(CAcousticRoom::Treated)}) {
    m_compute[set]->SetIcon(m_display.ComputeIcon(set), 16, 16);
    m_time[set]->setText(m_display.ResultText(set));
    m_sound[set]->setEnabled(m_display.CanPlay(set));
  }
}
