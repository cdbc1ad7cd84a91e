#include "view/ui/roomcommands.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "ceiling/column.h"
#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "document/dimlinelistadapter.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "dxfimport/ui/dxfimportdlg.h"
#include "platform/uiseam.h"
#include "view/dimtools.h"
#include "view/dxfroomimport.h"
#include "view/pointedit.h"
#include "view/roomtools.h"
#include "view/ui/dimlinepropdlg.h"
#include "view/ui/legendprop.h"
#include "view/ui/quantoraview.h"
#include "view/ui/shapedialogs.h"
#include "view/viewcommandrules.h"

namespace {

int Units() { return CQuantoraApp::Instance().GetUnits(); }

// The open dialogs of one view.
struct Dialogs {
  QPointer<CDlgNewShape> newShape;
  QPointer<CDlgEditCeilings> pointEdit;
};

// The new-shape dialog while it is open (a finished one waits for its
// deletion and no longer counts).
CDlgNewShape* OpenNewShape(const Dialogs& dialogs, const CQuantoraDoc& doc) {
  CDlgNewShape* dialog = dialogs.newShape.data();
  return dialog && doc.GetNewShapeDialog() == dialog ? dialog : nullptr;
}

// The open dialogs of every view: when another drawing view takes the
// focus, the dialogs of the others are cancelled.
std::vector<std::pair<CQuantoraView*, std::weak_ptr<Dialogs>>>& AllDialogs() {
  static std::vector<std::pair<CQuantoraView*, std::weak_ptr<Dialogs>>> all;
  return all;
}

// Cancels what `dialogs` keeps open; `now` deletes the windows at once (the
// view they work on is going).
void CancelDialogs(Dialogs& dialogs, bool now) {
  if (CDlgEditCeilings* point = dialogs.pointEdit.data()) {
    point->reject();
    if (now) delete point;
  }
  if (CDlgNewShape* shape = dialogs.newShape.data()) {
    shape->reject();
    if (now) delete shape;
  }
}

// Watches a view's focus.
class CFocusWatch : public QObject {
 public:
  explicit CFocusWatch(CQuantoraView& view) : QObject(&view), m_view(view) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &m_view && event->type() == QEvent::FocusIn) {
      for (const auto& [other, weak] : AllDialogs())
        if (other != &m_view)
          if (auto dialogs = weak.lock()) CancelDialogs(*dialogs, false);
    }
    return false;
  }

 private:
  CQuantoraView& m_view;
};

void Done(CQuantoraView& view) {
  view.Repaint();
  view.CommandsChanged();
}

void NewPolygon(CQuantoraView& view, Dialogs& dialogs) {
  CQuantoraDoc& doc = view.GetDocument();
  if (CDlgNewShape* open = OpenNewShape(dialogs, doc)) {
    open->showNormal();
    open->raise();
    return;
  }
  bool replace = false;
  if (!CRoomTools::AskAddOrReplace(doc, replace)) return;
  if (replace) CRoomTools::ClearRooms(doc);
  doc.SetTextResultsMode(0);
  CGridSystem* system = CRoomTools::StartNewPolygon(view.Controller());
  dialogs.newShape = new CDlgNewShape(view, system->GetRoofShape(), Units(), view.window());
  dialogs.newShape->show();
  doc.UpdateAllViews(nullptr);
  Done(view);
}

// The project's content replaced by one rectangular room.
void ReplaceByRectangle(CQuantoraView& view, double width, double depth) {
  CQuantoraDoc& doc = view.GetDocument();
  // The old content goes only now that the new room is given.
  CRoomTools::ClearRooms(doc);
  doc.SetTextResultsMode(0);
  CRoomTools::AppendSystem(doc);
  CRoomTools::MakeRectangle(doc, width, depth);
  if (doc.GetSettings().GetAutoDimension() != 0) {
    CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
    doc.GetActiveGridSystem()->GetRoofShape().CreateWallDimensions(lines);
  }
  view.Controller().SetMode(CEditController::kIdle);
  view.BestFit();
}

void NewRectangle(CQuantoraView& view) {
  CQuantoraDoc& doc = view.GetDocument();
  // Enter keeps the project: Cancel is the default answer.
  if (!doc.GetActiveSpace()->GetGridSystems().IsEmpty() &&
      AskWithDefault(CRoomTools::kMessageAllDataLost, IUserInterface::OkCancel,
                     IUserInterface::Exclamation, IUserInterface::IdCancel) != IUserInterface::IdOk)
    return;
  CDlgRectShape dialog(Units(), view.window());
  if (dialog.exec() != QDialog::Accepted) return;
  {
    // The replacement is one undo step: the zoom to the new room records
    // none of its own.
    CUndoSuspension oneStep(doc);
    ReplaceByRectangle(view, dialog.Form().Width(), dialog.Form().Depth());
  }
  CRoomTools::Commit(doc);
  Done(view);
}

// The point edit dialog while its edit goes on (an ended one waits for its
// deletion and no longer counts).
CDlgEditCeilings* OpenPointEdit(const Dialogs& dialogs) {
  CDlgEditCeilings* dialog = dialogs.pointEdit.data();
  return dialog && !dialog->Edit().IsEnded() ? dialog : nullptr;
}

void PointEdit(CQuantoraView& view, Dialogs& dialogs, bool insert) {
  CQuantoraDoc& doc = view.GetDocument();
  CPolyShape* shape = doc.GetEditedShape();
  if (OpenPointEdit(dialogs) || !shape || !shape->IsValidPosition(shape->GetCurrentPoint())) return;
  dialogs.pointEdit = new CDlgEditCeilings(view, *shape, insert, Units(), view.window());
  dialogs.pointEdit->show();
  Done(view);
}

void DeleteRoom(CQuantoraView& view) {
  CQuantoraDoc& doc = view.GetDocument();
  if (!doc.GetActiveGridSystem() && doc.GetGridSystemCount() == 1) doc.ActivateFirstGridSystem();
  CGridSystem* system = doc.GetActiveGridSystem();
  if (!system) return;
  doc.DeleteDimLinesAtPoints(&system->GetRoofShape());
  for (const auto& column : system->GetColumns().GetList())
    doc.DeleteDimLinesAtPoints(column.get());
  doc.DeleteGridSystem(system);
  CRoomTools::Commit(doc);
  Done(view);
}

void MoveRoom(CQuantoraView& view, bool up) {
  CQuantoraDoc& doc = view.GetDocument();
  auto& systems = doc.GetActiveSpace()->GetGridSystems();
  auto pos = systems.Find(doc.GetActiveGridSystem());
  if (pos == systems.end()) return;
  auto other = up ? std::next(pos) : (pos == systems.begin() ? systems.end() : std::prev(pos));
  if (other == systems.end()) return;
  std::swap(*pos, *other);
  doc.CheckPoint();
  Done(view);
}

void ImportDxf(CQuantoraView& view) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // The last folder and the last scale are kept in the profile.
  CDxfImportDialogPrompt prompt(
      view.window(),
      [&app](const QString& name) {
        return app.GetProfileString(QStringLiteral("DxfImport"), name);
      },
      [&app](const QString& name, const QString& value) {
        app.WriteProfileString(QStringLiteral("DxfImport"), name, value);
      });
  if (!CDxfRoomImport::Run(view.GetDocument(), prompt, Units())) {
    Done(view);
    return;
  }
  view.Controller().SetMode(CEditController::kIdle);
  view.BestFit();
  Done(view);
}

}  // namespace

void InstallRoomCommands(CQuantoraView& view) {
  using namespace ViewCommand;
  auto dialogs = std::make_shared<Dialogs>();
  CEditController& controller = view.Controller();
  AllDialogs().emplace_back(&view, dialogs);
  view.installEventFilter(new CFocusWatch(view));
  view.AddDestroyHook([v = &view, dialogs] {
    // Nothing stays open on a view that goes.
    CancelDialogs(*dialogs, true);
    auto& all = AllDialogs();
    all.erase(std::remove_if(all.begin(), all.end(), [v](const auto& e) { return e.first == v; }),
              all.end());
  });
  RegisterRoomTools(controller);
  RegisterDimensionTools(controller);
  auto newRoom = std::make_unique<CNewRoomState>();
  newRoom->onPointer = [dialogs](const CFPoint& last, const CFPoint& pointer) {
    return dialogs->newShape && dialogs->newShape->FromMouse(last, pointer);
  };
  controller.RegisterState(CEditController::kNewRoom, std::move(newRoom));
  auto newColumnState = std::make_unique<CNewColumnState>();
  newColumnState->onPointer = [dialogs](const CFPoint& last, const CFPoint& pointer) {
    return dialogs->newShape && dialogs->newShape->FromMouse(last, pointer);
  };
  CNewColumnState* newColumn = newColumnState.get();
  controller.RegisterState(CEditController::kNewColumn, std::move(newColumnState));
  RegisterPointEditTool(controller, [dialogs]() -> CPointEdit* {
    CDlgEditCeilings* dialog = OpenPointEdit(*dialogs);
    return dialog ? &dialog->Edit() : nullptr;
  });
  view.SetShapeDialogHooks({[dialogs] { return OpenPointEdit(*dialogs) != nullptr; },
                            [dialogs] { return dialogs->newShape && dialogs->newShape->Finish(); },
                            [dialogs] {
                              if (dialogs->newShape) dialogs->newShape->reject();
                            }});

  CQuantoraView* v = &view;
  const auto rule = [v](int id) {
    return [v, id](CCommandState& s) {
      CViewCommandContext context = v->CommandContext();
      context.columnInBuffer = CColumnClipboard::Instance().HasColumn();
      CViewCommandRules::Update(id, context, s);
    };
  };
  CQuantoraDoc& doc = view.GetDocument();
  view.On(
      ShapePolygonal, [v, dialogs] { NewPolygon(*v, *dialogs); }, rule(ShapePolygonal));
  view.On(
      ShapeRectangular, [v] { NewRectangle(*v); }, rule(ShapeRectangular));
  view.On(
      ShapeDelete, [v] { DeleteRoom(*v); }, rule(ShapeDelete));
  view.On(
      ShapeMoveUp, [v] { MoveRoom(*v, true); }, rule(ShapeMoveUp));
  view.On(
      ShapeMoveDown, [v] { MoveRoom(*v, false); }, rule(ShapeMoveDown));
  view.On(
      CornerMove, [v, dialogs] { PointEdit(*v, *dialogs, false); }, rule(CornerMove));
  view.On(
      CornerInsert, [v, dialogs] { PointEdit(*v, *dialogs, true); }, rule(CornerInsert));
  view.On(
      CornerRemove,
      [v, &doc] {
        if (CPolyShape* shape = doc.GetEditedShape()) CRoomTools::RemoveSelectedCorner(doc, *shape);
        Done(*v);
      },
      rule(CornerRemove));
  view.On(
      CornerAdjustGrid,
      [v, &doc] {
        CPolyShape* shape = doc.GetEditedShape();
        if (!shape || !shape->IsValidPosition(shape->GetCurrentPoint())) return;
        const CDPoint corner = shape->GetPoint(shape->GetCurrentPoint());
        doc.SetSnapOrigin(corner);
        v->Controller().SetCoordinateOrigin(corner);
        Done(*v);
      },
      rule(CornerAdjustGrid));
  view.On(
      TogglePerimeter,
      [v, &doc] {
        if (CPolyShape* shape = doc.GetEditedShape()) shape->TogglePerimeterOfSelectedWall();
        doc.SetModifiedAndUpdate();
        Done(*v);
      },
      rule(TogglePerimeter));
  for (int id : {int(DimShapeParallel), int(DimGridParallel)}) {
    view.On(
        id,
        [v, &doc, id] {
          doc.CreateAutoDimLines();
          if (id == DimShapeParallel) doc.CheckPoint();
          Done(*v);
        },
        rule(id));
  }
  view.On(
      UnDimCorner,
      [v, &doc] {
        doc.DeleteAutoDimLinesAtCorner();
        doc.CheckPoint();
        Done(*v);
      },
      rule(UnDimCorner));

  // Columns.
  for (const auto& [id, kind] : {std::pair{int(ColumnRectangular), 0}, {int(ColumnRounded), 2}}) {
    view.On(
        id,
        [v, newColumn, kind = kind] {
          CQuantoraDoc& d = v->GetDocument();
          if (!d.GetActiveGridSystem() && d.GetGridSystemCount() == 1) d.ActivateFirstGridSystem();
          if (!d.GetActiveGridSystem()) return;
          // An unfinished column goes before the next starts.
          if (v->Controller().Mode() == CEditController::kNewColumn) {
            newColumn->Cancel(v->Controller());
            v->Controller().SetMode(CEditController::kIdle);
          }
          newColumn->kind = kind;
          v->Controller().EnterMode(CEditController::kNewColumn);
          v->Repaint();
        },
        rule(id));
  }
  view.On(
      ColumnPolygonal,
      [v, dialogs, newColumn] {
        if (CDlgNewShape* open = OpenNewShape(*dialogs, v->GetDocument())) {
          open->showNormal();
          open->raise();
          return;
        }
        newColumn->kind = 1;
        CColumn* column = CRoomTools::StartPolygonColumn(v->Controller());
        if (!column) return;
        dialogs->newShape = new CDlgNewShape(*v, *column, Units(), v->window());
        dialogs->newShape->show();
        Done(*v);
      },
      rule(ColumnPolygonal));
  view.On(
      ColumnToPolygon,
      [v, &doc] {
        CRoomTools::ConvertToPolygon(doc);
        Done(*v);
      },
      rule(ColumnToPolygon));
  view.On(
      ColumnMove, [v] { v->Controller().EnterMode(CEditController::kMoveColumn); },
      rule(ColumnMove));
  view.On(
      ColumnRotate,
      [v] {
        v->Controller().SetMode(CEditController::kRotateColumn);
        {
          CDlgRotate dialog(*v, v->window());
          dialog.exec();
        }
        v->Controller().SetMode(CEditController::kIdle);
        Done(*v);
      },
      rule(ColumnRotate));
  view.On(
      ColumnDelete,
      [v, &doc] {
        CRoomTools::DeleteColumn(doc);
        v->Controller().SetMode(CEditController::kIdle);
        Done(*v);
      },
      rule(ColumnDelete));
  view.On(
      Copy,
      [v, &doc] {
        CColumnClipboard::Instance().Copy(doc);
        // The selected annotation shape goes to the shape buffer as well.
        if (IAnnotationPicker* shapes = v->Controller().AnnotationPicker()) shapes->Copy();
        Done(*v);
      },
      rule(Copy));
  view.On(
      Cut,
      [v, &doc] {
        CColumnClipboard::Instance().Cut(doc);
        v->Controller().SetMode(CEditController::kIdle);
        Done(*v);
      },
      rule(Cut));
  view.On(
      Paste,
      [v] {
        // The buffered annotation shape is pasted as well, at the model origin.
        if (IAnnotationPicker* shapes = v->Controller().AnnotationPicker())
          if (shapes->CanPaste()) shapes->Paste();
        if (!CColumnClipboard::Instance().BeginPaste()) return;
        v->Controller().EnterMode(CEditController::kPasteColumns);
        Done(*v);
      },
      rule(Paste));
  view.On(
      DxfImport, [v] { ImportDxf(*v); }, rule(DxfImport));

  // Dimension lines.
  for (const auto& [id, mode] :
       {std::pair{int(DimHorizontal), int(CEditController::kNewDimHorizontal)},
        {int(DimVertical), int(CEditController::kNewDimVertical)},
        {int(DimSlant), int(CEditController::kNewDimSlant)}}) {
    view.On(
        id,
        [v, &doc, mode = mode] {
          // No line stays selected while a new one is made.
          doc.ClearSelections();
          v->Controller().EnterMode(mode);
        },
        rule(id));
  }
  view.On(
      DimMove, [v] { v->Controller().EnterMode(CEditController::kMoveDimLine); }, rule(DimMove));
  view.On(
      DimWalls,
      [v, &doc] {
        CPolyShape* shape = doc.GetEditedShape();
        if (!shape) return;
        CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
        shape->CreateWallDimensions(lines);
        doc.CheckPoint();
        Done(*v);
      },
      rule(DimWalls));
  view.On(
      DimDelete,
      [v, &doc] {
        doc.DeleteSelectedDimLine();
        doc.CheckPoint();
        Done(*v);
      },
      rule(DimDelete));
  view.On(
      DimProperties,
      [v, &doc] {
        if (CDimLine* line = doc.GetSelectedDimLine()) {
          CDlgDimLineProp dialog(doc, *line, v->window());
          dialog.exec();
        }
        Done(*v);
      },
      rule(DimProperties));
  view.On(
      DimDeleteAll,
      [v, &doc] {
        doc.DeleteAllDimLines();
        doc.CheckPoint();
        Done(*v);
      },
      rule(DimDeleteAll));

  // Legend.
  view.On(
      LegendNew, [v] { v->Controller().EnterMode(CEditController::kNewLegend); }, rule(LegendNew));
  view.On(
      LegendMove, [v] { v->Controller().EnterMode(CEditController::kMoveLegend); },
      rule(LegendMove));
  view.On(
      LegendResize, [v] { v->Controller().EnterMode(CEditController::kResizeLegend); },
      rule(LegendResize));
  view.On(
      LegendProperties,
      [v, &doc] {
        if (RunLegendProperties(v->window())) doc.GetActiveSpace()->GetLegend().LoadFont();
        Done(*v);
      },
      rule(LegendProperties));
  view.On(
      LegendRemove,
      [v, &doc] {
        doc.GetActiveSpace()->GetLegend().Remove();
        doc.CheckPoint();
        doc.SetModifiedAndUpdate();
        Done(*v);
      },
      rule(LegendRemove));
}

bool CQuantoraView::HasNewShapeDialog() const { return m_doc.GetNewShapeDialog() != nullptr; }

void RegisterRoomCommands() { CQuantoraView::AddInstaller(InstallRoomCommands); }
