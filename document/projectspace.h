#pragma once
// One space of a project: its ceiling systems, dimension lines, services,
// legend, annotation shapes, world/screen transform, acoustic model and the
// cut-piece records of the take-off.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "acoustic/acoustic.h"
#include "ceiling/gridsystem.h"
#include "ceiling/services.h"
#include "document/dimline.h"
#include "document/wastelist.h"
#include "geometry/transfer.h"
#include "platform/archive.h"
#include "platform/owninglist.h"

class CLegend;
class CPaintManager;
class CQuantoraDoc;

class CProjectSpace : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using GridSystemList = COwningList<CGridSystem>;
  using DimLineList = COwningList<CDimLine>;
  using WasteLists = COwningList<CWasteList>;

  // The annotation manager lives in another module, which installs a
  // factory; its pointer carries the matching deleter. Until a factory is
  // installed a space has no manager.
  using PaintManagerPtr = std::unique_ptr<CPaintManager, void (*)(CPaintManager*)>;
  using PaintManagerFactory = PaintManagerPtr (*)(CQuantoraDoc* document);
  static void SetPaintManagerFactory(PaintManagerFactory factory);

  // The rest of what the document does with annotations goes through hooks
  // that the annotation module installs beside the factory.
  struct AnnotationHooks {
    // A space was made for a document, or a project was read from a file.
    void (*managersMade)() = nullptr;
    // The annotations of every space of the document; empty when there are
    // none.
    QByteArray (*store)(CQuantoraDoc& document) = nullptr;
    // Reads bytes that `store` wrote into the spaces of the document; a
    // damaged value raises CArchiveException.
    void (*load)(CQuantoraDoc& document, const QByteArray& bytes) = nullptr;
    // Moves the annotations of the space by (dx, dy).
    void (*move)(CProjectSpace& space, double dx, double dy) = nullptr;
  };
  static void SetAnnotationHooks(const AnnotationHooks& hooks);
  static const AnnotationHooks& GetAnnotationHooks();

  // Used when a space is read from a file or a snapshot: no document yet.
  CProjectSpace();
  explicit CProjectSpace(CQuantoraDoc* document);
  CProjectSpace(const CProjectSpace&) = delete;
  CProjectSpace& operator=(const CProjectSpace&) = delete;
  ~CProjectSpace() override;

  CQuantoraDoc* GetDocument() const { return m_document; }
  // The document of a space read from a file; a manager made later is made
  // for it.
  void SetDocument(CQuantoraDoc* document) { m_document = document; }

  GridSystemList& GetGridSystems() { return m_gridSystems; }
  const GridSystemList& GetGridSystems() const { return m_gridSystems; }
  DimLineList& GetDimLines() { return m_dimLines; }
  const DimLineList& GetDimLines() const { return m_dimLines; }
  CServices& GetServices() { return m_services; }
  const CServices& GetServices() const { return m_services; }
  CLegend& GetLegend() { return *m_legend; }
  const CLegend& GetLegend() const { return *m_legend; }
  // The legend takes the space's ceiling systems and services again and fits
  // its size to them; call after they change.
  void UpdateLegend();
  // The legend learns the systems and services without moving a corner:
  // after the space's members were read (Serialize does it itself).
  void TakeLegendContent();
  // Made on first use with the space's document; null while no factory is
  // installed. Never stored: a space read back starts without annotations.
  CPaintManager* GetPaintManager();
  // The manager leaves the space, or another takes its place: a space read
  // from an undo snapshot takes the manager of the space it replaces.
  PaintManagerPtr TakePaintManager();
  void SetPaintManager(PaintManagerPtr manager);
  CTransfer& GetTransfer() { return m_transfer; }
  const CTransfer& GetTransfer() const { return m_transfer; }
  CAcoustic& GetAcoustic() { return m_acoustic; }
  const CAcoustic& GetAcoustic() const { return m_acoustic; }

  // The acoustic block alone: the acoustic library is told the data version
  // first (9 when storing, the application's file version when loading).
  // Also used for the single space of older files.
  void SerializeAcoustic(CArchive& ar);

  // ---- place in the drawing ------------------------------------------------
  struct Shift {
    double dx = 0.0;
    double dy = 0.0;
  };
  // The whole-metre shift that brings every corner of the rooms and columns
  // of the space within the drawing (CGridLayout::kMaxCoordinate of the
  // origin, across and up): 0 along an axis on which they lie within it,
  // else the one that puts their middle nearest the origin. Nothing when no
  // whole-metre shift brings them there (the space is too wide for the
  // drawing, or a corner is no number), and nothing for a space with a
  // corner beyond 2^24 mm (kStoredWhole), where a float no longer holds
  // every whole millimetre: what the file holds there is not the room as it
  // was drawn, and moved it would be laid out as another room.
  std::optional<Shift> ShiftIntoDrawing() const;
  static constexpr double kStoredWhole = 16777216.0;
  // How far the rooms and columns of the space reach, across and up, from
  // their lowest corner to their highest (mm).
  struct Extent {
    double across = 0.0;
    double up = 0.0;
  };
  // The extent of a space too wide for the drawing: one whose corners are
  // numbers within kStoredWhole that no whole-metre shift brings within
  // the drawing together. Nothing for any other space.
  std::optional<Extent> TooWideForDrawing() const;
  // Moves everything placed in the space by `shift`: the rooms and columns
  // with what is laid out on them, the dimension lines, the legend, the
  // rooms of the acoustic model and the annotations. The view's offset
  // moves the other way, so the drawing keeps its place in the window.
  void Move(const Shift& shift);

  // ---- cut-piece records --------------------------------------------------
  // The values of the first record named exactly `itemName`; a new record
  // with the name and the three values is added at the head when there is
  // none.
  CLengthOffcuts& FindOrAddWasteList(const QString& itemName, double a, double b, double c);
  // Sum of the values of the first record with that name; 0 when none.
  double GetWasteTotal(const QString& itemName) const;
  void ClearWasteLists() { m_wasteLists.RemoveAll(); }
  const WasteLists& GetWasteLists() const { return m_wasteLists; }

 private:
  CQuantoraDoc* m_document = nullptr;
  GridSystemList m_gridSystems;
  DimLineList m_dimLines;
  CServices m_services;
  std::unique_ptr<CLegend> m_legend;
  PaintManagerPtr m_paintManager;
  CTransfer m_transfer;
  CAcoustic m_acoustic;
  WasteLists m_wasteLists;
};
