#pragma once
// Edit > Edit Panel > Change type: another panel product and/or a light
// fitting for the selected panel cells of the active ceiling system. The
// panels and light pages edit the two working copies; after OK, Apply turns
// them into a service of the project space whose code the cells take.

#include <memory>

#include "ceiling/light.h"
#include "ceiling/panels.h"

class CGridSystem;
class CQuantoraDoc;

class CChangeCellsModel {
 public:
  CChangeCellsModel(CQuantoraDoc& document, CGridSystem& system);

  // A ceiling system is active and at least one of its cells is selected.
  static bool CanRun(CQuantoraDoc& document);

  // The working copies: the service of the selected cells when they share
  // one, else the system's own panel and no light.
  CPanels& Panels() { return m_panels; }
  CLight& Light() { return m_light; }
  int LightsBefore() const { return m_lightsBefore; }
  // Whether a modular light fits: every selected cell is at least 95 % of a
  // full module.
  bool ModularLightFits() const;

  // After the sheet was confirmed. True when the cells were changed (and an
  // undo snapshot recorded).
  bool Apply();

 private:
  CQuantoraDoc& m_doc;
  CGridSystem& m_system;
  CPanels m_panels;
  CLight m_light;
  int m_lightsBefore = 0;
};
