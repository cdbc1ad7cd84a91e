#pragma once
// The layout settings of one ceiling system and the grid generated from them:
// main, cross and channel line pieces, hanger marks, the picked row and the
// kinds the user forced on main-line rows. Also answers which edge detail
// the system text names.

#include <QString>
#include <cstdint>
#include <memory>

#include "ceiling/ceils.h"
#include "ceiling/hangersgraphic.h"
#include "platform/archive.h"
#include "platform/chunkpool.h"
#include "platform/owninglist.h"

class CGridSettings : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Every layout makes its grid pieces anew: their list nodes come from a
  // pool.
  using LineList = COwningList<CCeils, CPooledAllocator<std::unique_ptr<CCeils>>>;
  using HangerList =
      COwningList<CHangersGraphic, CPooledAllocator<std::unique_ptr<CHangersGraphic>>>;

  // System types.
  enum : uint16_t { TypeTiles = 4, TypePlanks = 5, TypeNoGrid = 6 };
  // Edge-detail number when the text names none.
  static constexpr unsigned kNoEdgeDetail = 15;

  CGridSettings();
  ~CGridSettings() override;
  CGridSettings(const CGridSettings&) = delete;
  // Copies the chosen settings; see the .cpp for what stays.
  CGridSettings& operator=(const CGridSettings& other);

  // ---- layout choice ----------------------------------------------------
  void SetLayout(uint16_t systemType, QString moduleText, QString systemText, int customModule,
                 float customWidth, float customLength, float minBorderX, float minBorderY,
                 uint16_t gridAngle);
  void GetLayout(uint16_t* systemType, QString* moduleText, QString* systemText, int* customModule,
                 float* customWidth, float* customLength, float* minBorderX, float* minBorderY,
                 uint16_t* gridAngle) const;

  uint16_t GetSystemType() const { return m_systemType; }
  QString GetSystemText() const { return m_systemText; }
  QString GetSystemName() const { return m_systemText; }
  QString GetModuleText() const { return m_moduleText; }
  QString GetModuleClassText() const { return m_moduleClass; }
  void SetModuleClassText(const QString& text) { m_moduleClass = text; }
  // The same field under the name the dialogs use ("M" or "D").
  void SetModuleRaster(const QString& text) { m_moduleClass = text; }
  int GetCloseMainRunners() const { return m_closeRunners; }
  void SetCloseMainRunners(int flag) { m_closeRunners = flag; }
  int IsCustomModule() const { return m_customModule; }

  uint16_t GetGridAngle() const { return m_gridAngle; }
  // Angles are kept below 360, as a file is read.
  void SetGridAngle(uint16_t degrees) { m_gridAngle = degrees % 360; }
  int GetMainRunnerShift() const { return m_mainShift; }
  int GetCrossTeeShift() const { return m_crossShift; }
  void SetGridShift(int mainRunners, int crossTees) {
    m_mainShift = mainRunners;
    m_crossShift = crossTees;
  }
  float GetMinBorderX() const { return m_minBorderX; }
  float GetMinBorderY() const { return m_minBorderY; }

  float GetChannelShift() const { return m_channelShift; }
  void SetChannelShift(float v) { m_channelShift = v; }
  float GetChannelDistance() const { return m_channelDistance; }
  void SetChannelDistance(float v) { m_channelDistance = v; }
  float GetChannelMaxBorder() const { return m_channelMaxBorder; }
  void SetChannelMaxBorder(float v) { m_channelMaxBorder = v; }
  float GetPlenumDepth() const { return m_plenumDepth; }
  void SetPlenumDepth(float v) { m_plenumDepth = v; }

  float GetHangerDistance() const { return m_hangerDistance; }
  float GetHangerMaxToWall() const { return m_hangerMaxToWall; }
  void GetHangerDistances(float* distance, float* maxToWall) const;
  void SetHangerDistances(float distance, float maxToWall) {
    m_hangerDistance = distance;
    m_hangerMaxToWall = maxToWall;
  }
  int GetHangerSpacingMode() const { return m_hangerSpacingMode; }
  void SetHangerSpacingMode(int mode) { m_hangerSpacingMode = mode; }

  uint16_t GetLightCount() const { return m_lightCount; }
  void SetLightCount(uint16_t count) { m_lightCount = count; }
  // Unit code in which the module size is shown (0 mm, 1 m, 2 in, 3 ft).
  uint16_t GetMeasurementSystem() const { return m_measurement; }
  void SetMeasurementSystem(uint16_t code) { m_measurement = code; }

  int HasGrid() const { return m_hasGrid; }
  void SetHasGrid() { m_hasGrid = 1; }
  uint8_t IsBandGrid() const { return m_bandGrid; }
  void SetBandGrid(uint8_t flag) { m_bandGrid = flag; }
  double GetBandLength() const { return m_bandLength; }
  void SetBandLength(double length) { m_bandLength = length; }

  // ---- module size ------------------------------------------------------
  double GetModuleWidth() const;
  double GetModuleLength() const;
  double GetModuleMaxSide() const;
  float GetModuleMaxSideFloat() const;
  bool IsLongPlank() const;
  // "<edge detail>, <width> x <length>" in the measurement unit; empty while
  // no grid has been generated.
  QString FormatModule() const;

  // ---- edge detail (named by the system text) ---------------------------
  // First hit in table order; an empty `text` means the own system text.
  QString EdgeDetailCode(QString text) const;
  QString EdgeDetailCodeOf(QString text) const { return EdgeDetailCode(text); }
  unsigned EdgeDetailIndex(QString text) const;
  static QString EdgeDetailName(QString code);
  static QString EdgeDetailDisplayName(QString code);
  // Last hit in table order over the own system text.
  QString GetSystemDisplayName() const;
  // Neither of the H4J4 and Hook-on families.
  bool IsStandardSystem() const;

  // ---- generated grid ---------------------------------------------------
  // Deletes every line and hanger mark; without `keep` also the row kinds and
  // the has-grid flag. The current segment stays.
  void ClearGridLines(bool keep);
  void RemoveRowKinds() { m_rowKinds.RemoveAll(); }
  void RemoveHangerMarks() { m_hangerMarks.RemoveAll(); }
  int GetHangerCount() const { return static_cast<int>(m_hangerMarks.GetCount()); }

  // The lists the layout fills (direction 0, 1 and 2) and the marks it places.
  LineList& GetMainLines() { return m_mainLines; }
  const LineList& GetMainLines() const { return m_mainLines; }
  LineList& GetCrossLines() { return m_crossLines; }
  const LineList& GetCrossLines() const { return m_crossLines; }
  LineList& GetChannelLines() { return m_channelLines; }
  const LineList& GetChannelLines() const { return m_channelLines; }
  HangerList& GetHangerMarks() { return m_hangerMarks; }
  const HangerList& GetHangerMarks() const { return m_hangerMarks; }
  // One entry per main-line row whose kind the user switched.
  LineList& GetRowKinds() { return m_rowKinds; }
  const LineList& GetRowKinds() const { return m_rowKinds; }

  // The picked main-line row and its highlight (2 while picked, else 0).
  CCeils& GetCurrentSegment() { return m_currentSegment; }
  const CCeils& GetCurrentSegment() const { return m_currentSegment; }
  uint16_t GetHighlightMode() const { return m_highlightMode; }
  void SetHighlightMode(uint16_t mode) { m_highlightMode = mode; }

 private:
  int m_closeRunners = 0;
  uint16_t m_systemType = TypeNoGrid;
  QString m_systemText;
  QString m_moduleText;
  QString m_moduleClass;
  int m_customModule = 0;
  float m_customWidth = 1.0f;
  float m_customLength = 1.0f;
  float m_minBorderX = 300.0f;
  float m_minBorderY = 300.0f;
  int m_mainShift = 0;
  int m_crossShift = 0;
  uint16_t m_gridAngle = 0;
  int m_hasGrid = 0;
  uint16_t m_lightCount = 0;
  float m_hangerDistance = 0.0f;
  float m_hangerMaxToWall = 0.0f;
  float m_channelShift = 0.0f;
  float m_channelDistance = 0.0f;
  float m_channelMaxBorder = 0.0f;
  float m_plenumDepth = 300.0f;
  CCeils m_currentSegment;
  uint16_t m_highlightMode = 0;
  HangerList m_hangerMarks;
  LineList m_rowKinds;
  uint16_t m_measurement = 0;
  int m_hangerSpacingMode = 0;
  double m_bandLength = 0.0;
  uint8_t m_bandGrid = 0;
  LineList m_mainLines;
  LineList m_crossLines;
  LineList m_channelLines;
};
