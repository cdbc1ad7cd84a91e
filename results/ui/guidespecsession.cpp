/*
 * Holds the guide-specification dialog's state apart from its widgets. Open must come first: it
 * copies the project's active ceiling system into the session and loads the SURFACES rows when
 * database access is on. The dialog edits that copy through OwnSystem. Data gathers the copy, the
 * loaded rows and the project's customer and project values for the fillers. Accept stores the
 * template name and, once the user confirms, writes the copy back into the project.
 */
#include "results/ui/guidespecsession.h"

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/database.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

QUANTORA_STRINGS(
    guidespecsession,
    {{CGuideSpecSession::kAskTakeOverSelection,
      "Do you want to update your data with the current selection?"},
     {CGuideSpecSession::kProgramTitle, "Ceiling Quantora from Korvandel"},
     {CGuideSpecSession::kNoGuideSpecText,
      "Contact your Korvandel technical office for the text of this guide specification."}})

CGuideSpecSession::CGuideSpecSession(CQuantoraDoc* document) : m_document(document) {}

CGuideSpecSession::~CGuideSpecSession() = default;

bool CGuideSpecSession::HasNoGuideSpecText(const QString& code) {
  // The comparison is exact and case-sensitive; an empty code gives false.
  return code == "H2J2" || code == "HN5" || code == "HN3" || code == "QV2" || code == "H4J4";
}

QString CGuideSpecSession::ActiveEdgeDetailCode() const {
  const CGridSystem* active = m_document ? m_document->GetActiveGridSystem() : nullptr;
  return active ? active->GetSettings().EdgeDetailCode(QString()) : QString();
}

bool CGuideSpecSession::Open() {
  const CGridSystem* active = m_document ? m_document->GetActiveGridSystem() : nullptr;
  if (!active) return false;
  // A copy, so the dialog's changes reach the project only through Accept.
  m_own = *active;
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Results of an earlier Open are dropped first. With the database off, no rows are loaded and
  // the surfaces stay marked unreadable.
  m_products.reset();
  m_surfaces.clear();
  m_surfacesReadable = false;
  if (app.IsDatabaseEnabled()) {
    m_products = app.OpenDatabase(app.GetMainDataFile());
    if (m_products) {
      // A table that cannot be read is reported by the query; the panel
      // surface then shows " ? ".
      auto rows = m_products->Query(QStringLiteral("SELECT DISTINCT * FROM SURFACES"));
      // A failed query leaves the surfaces empty and marked unreadable.
      if (rows) {
        m_surfacesReadable = true;
        for (; !rows->IsEOF(); rows->MoveNext()) {
          QStringList row;
          // Each row becomes a list of its fields as strings, in column order.
          for (int i = 0; i < rows->Columns().size(); ++i) row << rows->GetFieldStringAt(i);
          m_surfaces.push_back(row);
        }
      }
    }
  }
  // True even when the database or the table could not be opened.
  return true;
}

CGuideSpecData CGuideSpecSession::Data() const {
  CGuideSpecData d;
  // The pointer refers into the session, so the data is valid only while the session lives.
  d.system = &m_own;
  d.units = CQuantoraApp::Instance().GetUnits();
  d.surfacesReadable = m_surfacesReadable;
  d.surfaces = m_surfaces;
  // Without a document, only the copy, the units and the surfaces are filled.
  if (!m_document) return d;
  if (const CGridSystem* active = m_document->GetActiveGridSystem()) {
    // These come from the project's active system, not the copy, so they do not show edits that
    // have not been accepted.
    d.systemType = active->GetSettings().GetSystemType();
    d.plenumDepth = active->GetSettings().GetPlenumDepth();
    d.edgeDetailCode = active->GetSettings().EdgeDetailCode(QString());
  }
  const CAdress& c = m_document->GetCustomerAdress();
  d.company = c.GetCompany();
  d.contactName = c.GetContactName();
  d.street = c.GetStreet();
  d.street2 = c.GetStreet2();
  d.town = c.GetTown();
  d.country = c.GetCountry();
  d.telFax = c.GetTelFax();
  d.email = c.GetEmail();
  d.projectName = m_document->GetProjectDetails().projectName;
  d.projectDate = m_document->GetProjectDetails().date;
  d.ceilingArea = m_document->GetCeilingArea();
  return d;
}

bool CGuideSpecSession::Accept(const QString& templateName) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // The name is kept even if the user then cancels the question.
  app.SetTemplateName(templateName);
  bool takenOver = false;
  if (ShowMessage(kAskTakeOverSelection, IUserInterface::OkCancel, IUserInterface::Question) ==
      IUserInterface::IdOk) {
    if (CGridSystem* active = m_document ? m_document->GetActiveGridSystem() : nullptr) {
      *active = m_own;
      // The snapshot is taken after the copy is written back.
      m_document->CheckPoint();
      takenOver = true;
    }
  }
  // The profile is written whatever the user answered.
  app.WriteProfileString(profilekeys::kTemplateName, templateName);
  return takenOver;
}
