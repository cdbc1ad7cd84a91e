#pragma once
// The reverberation times on the Data Window: the frequency list, the compute
// buttons without and with treatment with their green or grey marks, the two
// times and the loudspeaker buttons that play the demonstration sounds. A
// thin form over CReverberationPanelModel.

#include <QGroupBox>

#include "acoustic/reverberationpanelmodel.h"

class CSXButton;
class QComboBox;
class QLabel;
class ISoundPlayer;

class CReverberationPanel : public QGroupBox {
  Q_OBJECT
 public:
  // Without a `player` the panel plays through Qt Multimedia.
  explicit CReverberationPanel(CAcousticSheetModel& model, ISoundPlayer* player = nullptr,
                               QWidget* parent = nullptr);
  CReverberationPanelModel& Display() { return m_display; }
  // The row of the time with treatment, which the page places by the
  // treatment list.
  QWidget* TreatedRow() const { return m_treatedRow; }
  // Leaving the page: both times computed without messages.
  void ComputeSilently() { m_display.ComputeSilently(); }
  void Refresh();

 private:
  void Build(int set, const QString& caption, QWidget* parent, QLayout* layout);

  ISoundPlayer* m_ownPlayer = nullptr;  // a child object, when none was given
  CReverberationPanelModel m_display;
  QComboBox* m_band = nullptr;
  QWidget* m_treatedRow = nullptr;
  CSXButton* m_compute[2] = {};
  QLabel* m_time[2] = {};
  CSXButton* m_sound[2] = {};
};
