#include "view/columnrotation.h"

#include <algorithm>

#include "ceiling/column.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "view/editcontroller.h"

namespace {

// Holds back what the grid layout tells while a preview lays the grid out:
// the angle changes with every step of the dialog's spin box.
class CHeldMessages : public CRecordingUserInterface {
 public:
  CHeldMessages() : m_previous(&UserInterface()) { SetUserInterface(this); }
  ~CHeldMessages() override { SetUserInterface(m_previous); }
  CHeldMessages(const CHeldMessages&) = delete;
  CHeldMessages& operator=(const CHeldMessages&) = delete;

 private:
  IUserInterface* m_previous;
};

}  // namespace

CColumnRotation::CColumnRotation(CQuantoraDoc& doc, CEditController* controller)
    : m_doc(doc), m_controller(controller) {
  CGridSystem* system = doc.GetActiveGridSystem();
  m_column = system ? system->GetColumns().GetSelected() : nullptr;
  if (!m_column) return;
  m_start = std::make_unique<CShapeSnapshot>(*m_column);
  m_lines = std::make_unique<CDimLineSnapshot>(doc.GetActiveSpace()->GetDimLines());
  CFPoint min, max;
  m_column->GetBoundingRect(min, max, nullptr, true);
  m_centre = CFPoint((double(min.x) + max.x) / 2.0, (double(min.y) + max.y) / 2.0);
  m_hadGrid = system->GetSettings().HasGrid() != 0;
}

void CColumnRotation::BackToIdle() {
  if (m_controller) m_controller->SetMode(EditMode::kIdle);
}

void CColumnRotation::Restore() {
  m_start->Restore();
  m_lines->Restore();
}

bool CColumnRotation::Preview(int angle) {
  if (!m_column) return false;
  angle = std::clamp(angle, kMinAngle, kMaxAngle);
  Restore();
  m_angle = angle;
  // A whole turn leaves every corner where it was.
  if (angle % 360 != 0) {
    // The lines are found at the corners before these turn.
    m_doc.RotateDimLines(m_column, m_centre, angle);
    m_column->Rotate(angle);
  }
  return CheckAndRelayout();
}

bool CColumnRotation::CheckAndRelayout() {
  CGridSystem* system = m_doc.GetActiveGridSystem();
  if (!system) return false;
  const bool valid = CRoomTools::IsLayoutValid(m_doc, *m_column);
  m_held.clear();
  if (valid) {
    if (m_hadGrid) {
      CHeldMessages held;
      ShowMessages(m_doc.RecalculateActiveGridSystem(1));
      m_gridTouched = true;
      for (const auto& message : held.messages) m_held.emplace_back(message.text, message.icon);
    }
  } else {
    // Shown without grid until the column may stand.
    system->GetCells().RemoveAll();
    system->GetSettings().ClearGridLines(true);
    system->GetSettings().RemoveHangerMarks();
    m_gridTouched = true;
  }
  m_doc.UpdateAllViews(nullptr);
  return valid;
}

bool CColumnRotation::Accept(int angle) {
  if (!m_column || !Preview(angle)) return false;
  BackToIdle();
  CRoomTools::Commit(m_doc);
  // What the layout of the kept turn had to tell.
  for (const auto& [text, icon] : m_held) ShowMessage(text, IUserInterface::Ok, icon);
  m_held.clear();
  return true;
}

void CColumnRotation::Cancel() {
  if (!m_column) return;
  Restore();
  m_angle = 0;
  if (m_gridTouched) CheckAndRelayout();
  BackToIdle();
  m_doc.UpdateAllViews(nullptr);
}
