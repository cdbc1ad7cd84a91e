#pragma once
// The reverberation times of the Data Window without widgets: the two compute
// commands (without and with treatment), the band shown, the result texts,
// which button shows a computed (green) or stale (grey) mark, when the
// loudspeaker buttons may play, and the demonstration sound they play.
// Marks follow the sheet model: any change it reports as stale, and the choice
// of another room, grey the results concerned until they are computed again.

#include <QString>
#include <QStringList>
#include <functional>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticsheetmodel.h"

class ISoundPlayer;

class ACOUSTIC_EXPORT CReverberationPanelModel {
 public:
  // Icons of the buttons, by number.
  static constexpr int kComputedIcon = 348;  // green dot
  static constexpr int kStaleIcon = 349;     // grey dot
  static constexpr int kSoundIcon = 368;     // loudspeaker
  // The band shown at start: 500 Hz.
  static constexpr int kDefaultBand = 2;

  // Follows `model`'s staleness (it takes the model's stale listener).
  CReverberationPanelModel(CAcousticSheetModel& model, ISoundPlayer& player);
  ~CReverberationPanelModel();
  CReverberationPanelModel(const CReverberationPanelModel&) = delete;
  CReverberationPanelModel& operator=(const CReverberationPanelModel&) = delete;

  // The items of the frequency list: "125" ... "4000", "NRC".
  static QStringList BandNames();
  int Band() const { return m_band; }
  // The frequency list's choice (out-of-range choices are ignored).
  void SetBand(int band);

  // -1 nothing computed yet, else the kind computed last (0 without, 1 with
  // treatment); back to -1 when all selections are cleared.
  int ResultShown() const { return m_shown; }

  // The compute buttons (messages shown). A failure zeroes the time of that
  // kind and the change in dB. True on success.
  bool ComputeWithoutTreatment() { return ComputeWithMessages(CAcousticRoom::Untreated); }
  bool ComputeWithTreatment() { return ComputeWithMessages(CAcousticRoom::Treated); }
  // Leaving the page: both computations without messages; a failure zeroes
  // what it would have written (without treatment also the average
  // coefficient). Nothing when no room is current.
  void ComputeSilently();

  // "%0.2f s" of the shown band, or "? s" while that kind is not computed.
  QString ResultText(int set) const;
  // kComputedIcon or kStaleIcon for the compute button of `set`.
  int ComputeIcon(int set) const;
  // The loudspeaker of `set` is enabled only after a successful computation
  // of its kind that nothing made stale since.
  bool CanPlay(int set) const;

  // A loudspeaker button: the computation of its kind again (with messages),
  // then the demonstration of its 500 Hz time, speech or music by the room
  // type. False when nothing was started.
  bool Play(int set);

  // The demonstration file for a time in seconds (the bounds belong to the
  // longer file; a time that is not a number gets the longest).
  static QString DemoFileName(double seconds);
  // The sounds folder: the profile's ACOUSTICWAVSPATH, or the installation's
  // when the profile has none.
  static QString SoundFolder();
  // Plays the demonstration for `seconds`: from the program language's
  // folder, else silently from "ENG"; nothing when neither has the file. An
  // empty sounds folder is reported and nothing is played. False when nothing
  // was started.
  bool PlayDemoSound(double seconds, bool speech);

  // Told after every change of what the display shows.
  void SetChangeListener(std::function<void()> listener) { m_onChange = std::move(listener); }

 private:
  bool ComputeWithMessages(int set);
  void Changed() const;

  CAcousticSheetModel& m_model;
  ISoundPlayer& m_player;
  int m_band = kDefaultBand;
  int m_shown = -1;
  std::function<void()> m_onChange;
};
