#pragma once
// What the "Grid & Panels" dialog decides, without its widgets: the choices
// the market offers, the edge-detail and module-size lists, the defaults that
// depend on the chosen size, the preview of one module and the checks and
// ordered steps that apply the choice to the active ceiling system of the
// document. The dialog (ui/dlggrid.h) shows these members and forwards the
// user's acts to the handlers below.
//
// Lengths: the module and custom sizes are in the panel unit (millimetres or
// inches, GetPanelUnit), every other length in the display unit.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/costranges.h"

class CDatabase;
class CGridSettings;
class CGridSystem;
class CQuantoraDoc;

class CDlgGridModel {
 public:
  // Control ids the model speaks of (captions, enabling, focus).
  enum Control {
    IdGridAngle = 1007,
    IdModuleList = 1018,
    IdTypeList = 1019,
    IdChannelMaxBorder = 1020,
    IdChannelDistance = 1021,
    IdTile = 1023,
    IdPlanks = 1024,
    IdCustomWidth = 1026,
    IdCustomLength = 1027,
    IdCustom = 1029,
    IdBorderX = 1008,
    IdBorderY = 1009,
    IdMaxToWall = 1047,
    IdHangerDistance = 1048,
    IdGuideSpec = 1049,
    IdArea = 1058,
    IdMetric = 1111,
    IdImperial = 1112,
  };

  // Messages.
  static constexpr int kMessageNoSystems = 18591;
  static constexpr int kMessageCustomRange = 32919;
  static constexpr int kMessageHangerTooSmall = 32922;
  static constexpr int kMessageNoData = 32921;
  static constexpr int kMessageHangerTooBig = 32912;
  static constexpr int kMessagePlenum = 32915;

  // Number of the edge details (edge index 0 to 14).
  static constexpr int kEdgeDetailCount = 15;
  // Lengths that differ by no more than this (mm) count as the same.
  static constexpr double kTolerance = 0.01;

  // One entry of a drop-down list: its text and, in the edge-detail list,
  // the edge index.
  struct ListItem {
    QString text;
    int data = -1;
  };

  // The four corners of the preview module in button pixels, and whether it
  // is filled.
  struct Preview {
    QPoint corners[4];
    bool filled = false;
  };

  // Runs the guide-specification dialog for the document after a successful
  // apply. Installed by the program; without one nothing is shown.
  using GuideSpecRunner = std::function<void(CQuantoraDoc& document)>;
  static void SetGuideSpecRunner(GuideSpecRunner runner);

  CDlgGridModel(CQuantoraDoc* document, int guideSpecMode);

  // ---- the dialog's members --------------------------------------------------
  int m_nGuideSpecMode;
  int m_bAskHangerLimit = 1;
  int m_nUnits;
  bool m_bCustom = false;
  unsigned m_nGridAngle = 0;
  int m_nPanelType = -1;
  QString m_strSystemType;
  QString m_strModuleSize;
  double m_dArea = 0.0;
  float m_fCustomWidth = 0.0f;
  float m_fCustomLength = 0.0f;
  float m_fBorderX = 0.0f;
  float m_fBorderY = 0.0f;
  float m_fChannelMaxBorder = 0.0f;
  float m_fChannelDistance = 0.0f;
  float m_fHangerDistance = 0.0f;
  float m_fMaxToWall = 0.0f;
  float m_fPlenumDepth = 0.0f;
  int m_nPanelUnits = -1;
  int m_nHangerSpacing = -1;

  // ---- what the widgets show besides the members --------------------------------
  std::vector<ListItem> m_typeList;  // list 1019
  int m_typeSel = -1;
  std::vector<ListItem> m_moduleList;  // list 1018
  int m_moduleSel = -1;
  bool m_tileEnabled = true;
  bool m_planksEnabled = true;
  bool m_metricEnabled = true;
  bool m_imperialEnabled = true;
  bool m_areaEnabled = false;
  bool m_channelEditsEnabled = false;
  bool m_moduleListEnabled = true;
  bool m_customEditsEnabled = false;
  QString m_areaCaption;         // group 1039
  QString m_plenumCaption;       // group 1147
  QString m_hangersCaption;      // group 1050
  QString m_primaryGridCaption;  // group 1052
  QString m_borderCaption;       // group 1051, the minimum border panel
  int m_pictureId = 0;           // bitmap of the edge detail, 0 for none yet
  // A control that should take the focus with its text selected (0 none);
  // the dialog clears it once it has done so.
  int m_focusRequest = 0;

  // ---- initialisation and handlers --------------------------------------------------
  // Fills the model from the active ceiling system (an existing layout) or
  // from the profile. FALSE when the market offers no ceiling system (the
  // message has been shown): the dialog then ends with 0.
  bool Initialise();
  void OnTile() { OnPanelType(0); }
  void OnPlanks() { OnPanelType(1); }
  void OnPanelType(int type);
  void OnMetric() { OnPanelUnits(0); }
  void OnImperial() { OnPanelUnits(1); }
  void OnPanelUnits(int units);
  void OnCustom(bool on);
  void OnSelChangeSystemType(int index);
  void OnSelChangeModuleSize(int index);

  // ---- lists --------------------------------------------------------------------------
  void FillSystemTypeList();
  void FillModuleSizeList();
  bool UpdateTypeAndUnitChoices();
  QString GetSelectedSystemText() const;
  int GetSelectedEdgeIndex() const;
  QString SelectSystemType(const QString& text);
  static int SystemIndexOfText(const QString& text);
  // The system text, edge-detail picture and built-in channel values (in
  // hundredths of a millimetre) of an edge index; empty, 0 and 0 outside
  // the table.
  static QString SystemTextOfIndex(int index);
  static int PictureOfIndex(int index);
  static void BuiltInChannelDefaults(int index, bool metric, unsigned* distance,
                                     unsigned* maxBorder);

  // ---- defaults by size -----------------------------------------------------------------
  QString GetDefaultsKey() const;
  static QString DefaultsKey(int panelType, int edgeIndex, int units);
  void LoadChannelDefaults();
  void LoadHangerDefaults();
  QString SelectedModuleText() const;

  // ---- sizes --------------------------------------------------------------------------------
  int GetPanelUnit() const { return m_nPanelUnits == 1 ? 2 : 0; }
  void GetModuleSizeMm(double& w, double& l) const;
  float GetModuleMaxSideMm() const;
  static QString FormatModuleForPanelUnit(const QString& moduleText, int unit);
  bool HasChannels() const;
  void UpdatePrimaryGridControls();
  void ShowEdgeDetailPicture();
  void UpdateCustomSizeControls();
  void ResetCustomSize();
  static Preview ModulePreview(int buttonWidth, int buttonHeight, double w, double l,
                               unsigned angle);

  // ---- checks used by the apply step ------------------------------------------------------------
  bool IsCustomSizeOutOfRange() const;
  bool HasPanelsForModule(double w, double l, const QString& edgeCode, int systemType) const;
  float GetMaxPlankHangerDistance() const;

  // ---- applying ------------------------------------------------------------------------------
  // The last apply's change level: 0 nothing to lay out again, 1 a full
  // layout, 2 the channel settings only.
  int GetChangeLevel() const { return m_changeLevel; }
  // Applies the choice to the active ceiling system; FALSE when a check
  // failed (the dialog stays open).
  bool ApplyToGridSystem();
  // OK: applies (and, in guide-specification mode, runs the guide
  // specification); TRUE when the dialog may close with OK.
  bool OnOK();
  // The "Guide spec ..." button.
  void OnGuideSpec();
  void ReselectHangerForPlenum();
  void SaveChannelDefaults();
  void SaveHangerDefaults();

  CQuantoraDoc* GetDocument() const { return m_doc; }

 private:
  struct SettingsBefore;
  // A hanger distance or distance to the wall, mm, in `range`; else the
  // message naming `shownLow` as the smallest value, and the focus goes to
  // `control`.
  bool HangerValueInRange(double mm, double shownLow, const CCostRange& range, int control,
                          const char* text);
  bool PassesApplyChecks(CGridSystem& system, const QString& systemText, uint16_t type, double& w,
                         double& l);
  std::pair<float, float> ApplyLayoutChoice(CGridSettings& s, const QString& systemText,
                                            uint16_t type, double w, double l);
  void WriteChoiceToProfile(float borderX, float borderY, bool imperial) const;
  bool ApplyChannelsAndPlenum(CGridSettings& s, const SettingsBefore& before);
  void LayOutAfterApply(CGridSettings& s, int level);

  CGridSystem* System() const;
  std::vector<ListItem> QueryTypeList(bool* ok) const;
  void SelectModuleByText(const QString& text);
  void RefillForPanelChoice();

  CQuantoraDoc* m_doc;
  int m_changeLevel = 0;
};
