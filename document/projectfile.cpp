/*
 * Writes and reads the project file: a version word, the view state, then the records in a fixed
 * order. Store always writes the current layout. Load checks the version and asks before
 * converting versions 1 to 8. It then reads the header and one of three bodies chosen by version,
 * because older files held one space, or one grid system written member by member. Each record
 * reads from where the previous one stopped, so the order of reads must match the order of writes
 * exactly.
 */
#include "document/projectfile.h"

#include "ceiling/accessories.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "platform/archive.h"
#include "platform/listserialize.h"
#include "platform/stringtable.h"
#include "platform/usermessages.h"

QUANTORA_STRINGS(projectfile,
                 {
                     {CQuantoraDoc::kMessageConvertFile,
                      "This file will be converted to the new version."},
                     {CQuantoraDoc::kMessageBadVersion, "Incompatible data file version."},
                     {CQuantoraDoc::kMessageNotProject, "This file is not a Quantora project."},
                 })

void CProjectFile::Store(CQuantoraDoc& doc, CArchive& ar) {
  // Setting the archive's version first makes the records below write the current layout.
  ar.SetFileVersion(kCurrentVersion);
  ar.WriteWord(kCurrentVersion);
  ar.WriteInt(doc.m_textResultsMode);
  ar.WriteInt(doc.m_storedView.drawingScroll.x());
  ar.WriteInt(doc.m_storedView.drawingScroll.y());
  ar.WriteInt(doc.m_storedView.textScroll.x());
  ar.WriteInt(doc.m_storedView.textScroll.y());
  ar.WriteInt(doc.m_storedView.editMode);
  ar.WriteWord(doc.m_storedView.drawFlags);
  WriteObjectList(ar, doc.m_spaces);
  doc.m_settings.Serialize(ar);
  doc.m_customerAdress.Serialize(ar);
  doc.m_projectDetails.Serialize(ar);
  doc.m_results.Serialize(ar);
}

CProjectFile::LoadResult CProjectFile::Load(CQuantoraDoc& doc, CArchive& ar,
                                            CUserMessages& messages) {
  // A stream shorter than two bytes reads as version 0 and is refused as not a project, as is a
  // word above the plausible limit.
  const uint16_t version = ar.BytesLeft() >= 2 ? ar.ReadWord() : 0;
  if (version == 0 || version > kHighestPlausibleVersion) {
    messages.Add(CQuantoraDoc::kMessageNotProject);
    return LoadResult::NotProject;
  }
  // Without a question hook the file is converted without asking. Example: a version 5 file is
  // read with archive version 5 and the single-space body.
  if (version >= 1 && version <= 8) {
    if (doc.m_conversionQuestion && !doc.m_conversionQuestion()) return LoadResult::Cancelled;
    ar.SetFileVersion(version);
  } else {
    // Any version above 8 other than the current one is refused.
    ar.SetFileVersion(kCurrentVersion);
    if (version != kCurrentVersion) {
      messages.Add(CQuantoraDoc::kMessageBadVersion);
      return LoadResult::BadVersion;
    }
  }
  // Every record below is read in the layout of `version`; what is written
  // next is the current version.
  doc.m_dataVersion = kCurrentVersion;

  // Only files before version 3 fill this; it is handed to the single-system body.
  double manualArea = 0.0;
  ReadHeader(doc, ar, version, &manualArea);
  if (version >= 6) {
    ReadSpacesBody(doc, ar);
  } else if (version >= 3) {
    ReadSingleSpaceBody(doc, ar, version);
  } else {
    ReadSingleSystemBody(doc, ar, version, manualArea);
  }
  // Always written, read from version 4 on.
  if (version > 3) doc.m_results.Serialize(ar);
  doc.m_activeSpace = doc.m_spaces.GetHead();
  return LoadResult::Loaded;
}

void CProjectFile::ReadHeader(CQuantoraDoc& doc, CArchive& ar, uint16_t version,
                              double* manualArea) {
  // Files before version 3 held the area of their single system first.
  if (version < 3) *manualArea = ar.ReadDouble();
  doc.m_textResultsMode = ar.ReadInt();
  if (doc.m_textResultsMode == 1) doc.m_resultsDisplayCycle = 2;
  const int32_t drawX = ar.ReadInt();
  const int32_t drawY = ar.ReadInt();
  doc.m_storedView.drawingScroll = QPoint(drawX, drawY);
  const int32_t textX = ar.ReadInt();
  const int32_t textY = ar.ReadInt();
  doc.m_storedView.textScroll = QPoint(textX, textY);
  doc.m_storedView.editMode = ar.ReadInt();
  // Files before version 3 hold no draw flags, so the document keeps its own.
  if (version > 2) doc.m_storedView.drawFlags = ar.ReadWord();
}

void CProjectFile::ReadSpacesBody(CQuantoraDoc& doc, CArchive& ar) {
  ReadObjectList(ar, doc.m_spaces);
  // The spaces read from the list are given their document here; the older bodies construct their
  // space with it.
  for (auto& space : doc.m_spaces) space->SetDocument(&doc);
  doc.m_settings.Serialize(ar);
  doc.m_customerAdress.Serialize(ar);
  doc.m_projectDetails.Serialize(ar);
}

void CProjectFile::ReadSingleSpaceBody(CQuantoraDoc& doc, CArchive& ar, uint16_t version) {
  (void)version;  // the records read the archive's file version
  // Versions 3 to 5 held one space: it is made at the head of the list and made active, and the
  // settings lie between its transform and its dimension lines.
  CProjectSpace* space = doc.m_spaces.AddHead(std::make_unique<CProjectSpace>(&doc));
  doc.SetActiveSpace(space);
  ReadObjectList(ar, space->GetGridSystems());
  space->GetTransfer().Serialize(ar);
  doc.m_settings.Serialize(ar);
  ReadObjectList(ar, space->GetDimLines());
  space->GetServices().Serialize(ar);
  space->GetLegend().Serialize(ar);
  // The legend lists the space's systems and services; the corners stay as stored.
  space->TakeLegendContent();
  doc.m_customerAdress.Serialize(ar);
  space->SerializeAcoustic(ar);
}

void CProjectFile::ReadSingleSystemBody(CQuantoraDoc& doc, CArchive& ar, uint16_t version,
                                        double manualArea) {
  // Versions 1 and 2 held one grid system: a space and the system are made at the heads of their
  // lists and made active.
  CProjectSpace* space = doc.m_spaces.AddHead(std::make_unique<CProjectSpace>(&doc));
  doc.SetActiveSpace(space);
  CGridSystem* system = space->GetGridSystems().AddHead(std::make_unique<CGridSystem>());
  doc.SetActiveGridSystem(system);
  // The area read in the header is handed on here.
  system->SetManualAreaRead(ar, manualArea);
  // The system was written member by member; it has no columns and no
  // channel element yet, which keep their defaults.
  system->GetRoofShape().Serialize(ar);
  system->GetSettings().Serialize(ar);
  system->GetCells().Serialize(ar);
  space->GetTransfer().Serialize(ar);
  system->GetMainRunner().Serialize(ar);
  system->GetLongCrossTee().Serialize(ar);
  system->GetShortCrossTee().Serialize(ar);
  system->GetPanels().Serialize(ar);
  system->GetHanger().Serialize(ar);
  ReadObjectList(ar, system->GetHangerAccessories());
  // The single accessory record of these files becomes the head of the system's accessory list.
  auto accessory = std::make_unique<CAccessories>();
  accessory->Serialize(ar);
  system->GetAccessories().AddHead(std::move(accessory));
  system->GetPerimeter().Serialize(ar);
  system->CheckSizesRead(ar);
  doc.m_settings.Serialize(ar);
  // Only version 2 carries acoustic data, and neither version has results, which are read from
  // version 4 on.
  if (version == 2) space->SerializeAcoustic(ar);
}
