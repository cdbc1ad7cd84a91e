#pragma once
// What the guide-specification dialog decides, without widgets: the copy of
// the active ceiling system the user may change, the product database and
// its SURFACES rows, the data the fillers read, and what OK takes over.

#include <QString>
#include <memory>

#include "ceiling/gridsystem.h"
#include "results/guidespecfiller.h"

class CDatabase;
class CQuantoraDoc;

class CGuideSpecSession {
 public:
  // Messages and texts of the string table.
  static constexpr int kAskTakeOverSelection = 17686;
  static constexpr int kProgramTitle = 18602;
  static constexpr int kNoGuideSpecText = 18511;

  explicit CGuideSpecSession(CQuantoraDoc* document);
  ~CGuideSpecSession();

  // The edge details without a guide-spec text: H2J2, HN5, HN3, QV2, H4J4.
  static bool HasNoGuideSpecText(const QString& edgeDetailCode);
  // The edge-detail code of the project's active ceiling system; empty
  // when none is active.
  QString ActiveEdgeDetailCode() const;

  // Copies the active system, opens the product database (when database
  // access is on) and reads its SURFACES table. False when the project has
  // no active ceiling system.
  bool Open();

  CGridSystem& OwnSystem() { return m_own; }
  // The product database, or null when it is not open.
  CDatabase* ProductDatabase() const { return m_products.get(); }
  // The values the fillers read, as they are now.
  CGuideSpecData Data() const;

  // OK: remembers the template name (application and profile) and, when the
  // user agrees, takes the own system's products over into the project
  // with an undo snapshot. True when they were taken over.
  bool Accept(const QString& templateName);

 private:
  CQuantoraDoc* m_document;
  CGridSystem m_own;
  std::unique_ptr<CDatabase> m_products;
  bool m_surfacesReadable = false;
  std::vector<QStringList> m_surfaces;
};

// The dialog minimised takes the main window with it; restored, it gives
// the main window back its former state, once.
class CMinimiseFollower {
 public:
  enum class Show { Nothing, Minimise, Maximise, Restore };
  // The dialog was minimised while the main window was (not) maximised.
  Show DialogMinimised(bool mainWindowMaximised) {
    m_remembered = mainWindowMaximised ? Show::Maximise : Show::Restore;
    return Show::Minimise;
  }
  // The dialog is shown normally again.
  Show DialogRestored() {
    const Show show = m_remembered;
    m_remembered = Show::Nothing;
    return show;
  }

 private:
  Show m_remembered = Show::Nothing;
};
