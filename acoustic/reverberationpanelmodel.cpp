/*
 * Adapts CAcousticSheetModel for the reverberation panel. Compute commands run the model's Compute
 * for one result set, zero that set when it fails, record the set last shown and notify the change
 * listener. The constructor takes over the model's stale listener and the destructor clears it, so
 * the model must outlive this object. Playing first recomputes with messages, then picks a
 * demonstration file from the 500 Hz time and the room type, looking in the program language's
 * folder before "ENG".
 */
#include "acoustic/reverberationpanelmodel.h"

#include <QFileInfo>
#include <cmath>

#include "acoustic/roomreverberation.h"
#include "acoustic/soundplayer.h"
#include "core/quantoraapp.h"
#include "platform/profile.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

namespace {

bool Readable(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isReadable();
}

// Zeroes the given sets of the current room's results.
void Zero(CAcousticRoom& room, std::initializer_list<int> sets) {
  for (int set : sets) room.results[std::size_t(set)].fill(0.0);
}

}  // namespace

CReverberationPanelModel::CReverberationPanelModel(CAcousticSheetModel& model, ISoundPlayer& player)
    : m_model(model), m_player(player) {
  m_model.SetStaleListener([this](CAcousticSheetModel::Stale what) {
    // Only Cleared forgets the shown kind; every stale report still notifies the change listener.
    if (what == CAcousticSheetModel::Stale::Cleared) m_shown = -1;
    Changed();
  });
}

CReverberationPanelModel::~CReverberationPanelModel() { m_model.SetStaleListener(nullptr); }

QStringList CReverberationPanelModel::BandNames() {
  return {QStringLiteral("125"),  QStringLiteral("250"),  QStringLiteral("500"),
          QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("4000"),
          QStringLiteral("NRC")};
}

void CReverberationPanelModel::SetBand(int band) {
  if (band < 0 || band >= CAcousticRoom::kColumns || band == m_band) return;
  m_band = band;
  Changed();
}

bool CReverberationPanelModel::ComputeWithMessages(int set) {
  if (m_model.CurrentRoom() < 0) return false;
  CUserMessages messages;
  // Compute signals success with 1; any other value counts as a failure.
  const bool ok = m_model.Compute(set, &messages) == 1;
  ShowMessages(messages);
  // On failure the set's times and its dB change are zeroed, so times from an earlier run do not
  // remain in the room's results.
  if (ok)
    m_shown = set;
  else
    Zero(m_model.Room(), {set, CAcousticRoom::Change});
  Changed();
  return ok;
}

void CReverberationPanelModel::ComputeSilently() {
  if (m_model.CurrentRoom() < 0) return;
  // The treated run is tried even when the untreated one fails; only the untreated failure also
  // zeroes the average coefficients.
  if (m_model.Compute(CAcousticRoom::Untreated) != 1)
    Zero(m_model.Room(),
         {CAcousticRoom::Untreated, CAcousticRoom::Change, CAcousticRoom::AverageAlpha});
  if (m_model.Compute(CAcousticRoom::Treated) != 1)
    Zero(m_model.Room(), {CAcousticRoom::Treated, CAcousticRoom::Change});
  Changed();
}

QString CReverberationPanelModel::ResultText(int set) const {
  if (m_model.CurrentRoom() < 0) return CAcousticSheetModel::UnknownSecondsText();
  return m_model.ResultText(set, m_band);
}

int CReverberationPanelModel::ComputeIcon(int set) const {
  return CanPlay(set) ? kComputedIcon : kStaleIcon;
}

bool CReverberationPanelModel::CanPlay(int set) const {
  return m_model.CurrentRoom() >= 0 && m_model.Computed(set);
}

bool CReverberationPanelModel::Play(int set) {
  if (!ComputeWithMessages(set)) return false;
  CRoomReverberation rt(m_model.Room(), m_model.RoomTypes());
  // A room whose type matches no record plays speech.
  const AcousticRoomType* type = rt.findRoomType();
  const bool speech = (type ? type->DEMO_WAV : AcousticRoomType().DEMO_WAV) == QLatin1String("S");
  // Index 2 of the set's results is the 500 Hz time.
  return PlayDemoSound(m_model.Room().results[std::size_t(set)][2], speech);
}

QString CReverberationPanelModel::DemoFileName(double seconds) {
  struct Limit {
    double below;
    const char* file;
  };
  static const Limit limits[] = {{0.75, "rt05s.wav"}, {1.25, "rt10s.wav"}, {1.75, "rt15s.wav"},
                                 {2.25, "rt20s.wav"}, {2.75, "rt25s.wav"}, {3.25, "rt30s.wav"}};
  for (const Limit& l : limits) {
    // 1.3 s passes 0.75 and 1.25 and is below 1.75, so it gets rt15s.wav; exactly 1.25 also gets
    // rt15s.wav. NaN is below no bound and falls through to the last file.
    if (seconds < l.below) return QString::fromLatin1(l.file);
  }
  return QStringLiteral("rt50s.wav");  // 3.25 s and above, and not a number
}

QString CReverberationPanelModel::SoundFolder() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const ProfileStringKey& key = profilekeys::kAcousticWavsPath;
  // The user profile's value wins; the setup profile's value for the same key is the default
  // passed in.
  return app.GetProfileString(key, app.SetupProfile().GetString(key.section, key.name));
}

bool CReverberationPanelModel::PlayDemoSound(double seconds, bool speech) {
  const QString folder = SoundFolder();
  if (folder.isEmpty()) {
    UserInterface().MessageBox(
        QStringLiteral(
            "The path to Acoustics files is empty. Contact support or reinstall the software!"),
        IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  const QString language =
      CQuantoraApp::Instance().GetProfileString(profilekeys::kLanguageProgram, QString());
  const QString tail =
      (speech ? QStringLiteral("/SPEECH/") : QStringLiteral("/MUSIC/")) + DemoFileName(seconds);
  // Any playing sound is stopped, even when neither file turns out to be readable.
  m_player.Stop();
  const QString own = folder + QLatin1Char('/') + language + tail;
  if (Readable(own)) {
    m_player.Play(own, [](const QString& text) { UserInterface().MessageBox(text); });
    return true;
  }
  const QString fallback = folder + QStringLiteral("/ENG") + tail;
  if (!Readable(fallback)) return false;
  m_player.Play(fallback, nullptr);
  return true;
}

void CReverberationPanelModel::Changed() const {
  if (m_onChange) m_onChange();
}
