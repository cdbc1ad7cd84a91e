#pragma once
// One row of the settings database's EXTRA_INFO table, and the application's
// list of them (filled at start-up by CQuantoraApp::LoadExtraInfo, searched by
// CQuantoraApp::FindExtraData, emptied by CQuantoraApp::EmptyExtraInfo).

#include <QString>

#include "platform/owninglist.h"

class CExtraInfoFromSettingsDatabase {
 public:
  virtual ~CExtraInfoFromSettingsDatabase() = default;

  QString m_itemNr;
  QString m_type;
  QString m_subType;
  QString m_extraData;
  QString m_forEdgeDetail;
  QString m_country;
};

// The one list, head first: the last table row is at the head.
COwningList<CExtraInfoFromSettingsDatabase>& ExtraInfoList();
