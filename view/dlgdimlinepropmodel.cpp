/*
 * Holds the dialog's choices for one dimension line and writes them back: the constructor reads
 * the line's text side and side-line style, and Apply changes only what differs.
 */
#include "view/dlgdimlinepropmodel.h"

#include "document/dimline.h"
#include "platform/stringtable.h"

QUANTORA_STRINGS(dimlinepropform, {{CDlgDimLinePropModel::kStyleNone, "None"},
                                   {CDlgDimLinePropModel::kStyleSolid, "Solid"},
                                   {CDlgDimLinePropModel::kStyleDashed, "Dashed"}})

CDlgDimLinePropModel::CDlgDimLinePropModel(const CDimLine& line)
    : m_textBelow(line.GetTextSide() < 1 ? 1 : 0), m_style(line.GetSideLineStyle()) {}

QStringList CDlgDimLinePropModel::StyleItems() {
  return {CStringTable::Load(kStyleNone), CStringTable::Load(kStyleSolid),
          CStringTable::Load(kStyleDashed)};
}

// Styles outside 0 to 2 are ignored. A side below 1 counts as below, so side 0 gives m_textBelow
// 1; choosing 0 then reverses the line's direction to move the text.
bool CDlgDimLinePropModel::Apply(CDimLine& line) const {
  bool changed = false;
  if (m_style >= 0 && m_style <= 2 && line.GetSideLineStyle() != m_style) {
    line.SetSideLineStyle(static_cast<uint8_t>(m_style));
    changed = true;
  }
  const int side = line.GetTextSide();
  if ((m_textBelow == 0 && side < 1) || (m_textBelow == 1 && side > 0)) {
    line.ReverseDirection();
    changed = true;
  }
  return changed;
}
