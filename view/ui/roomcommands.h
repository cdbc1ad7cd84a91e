#pragma once
// The room, corner, column, dimension-line, legend and DXF import commands of
// the drawing view, installed on every new view; they hook the view's dialogs
// to the edit states of their tools.

#include <QObject>
#include <memory>

#include "platform/commandregistry.h"

class CQuantoraDoc;
class CQuantoraView;
class CNewColumnState;

// The controller of these commands on one view; the view owns it.
class CRoomCommands : public QObject {
 public:
  explicit CRoomCommands(CQuantoraView& view);
  ~CRoomCommands() override;

  // Rooms.
  void NewPolygon();
  void NewRectangle();
  void DeleteRoom();
  void MoveRoomUp();
  void MoveRoomDown();
  // Corners and walls of the edited outline.
  void MoveCorner();
  void InsertCorner();
  void RemoveCorner();
  void AdjustGridToCorner();
  void TogglePerimeter();
  void DimensionOutline(int id);
  void UndimensionCorner();
  // Columns and the column buffer.
  void NewColumn(int id);
  void NewPolygonColumn();
  void ConvertColumnToPolygon();
  void MoveColumn();
  void RotateColumn();
  void DeleteColumn();
  void Copy();
  void Cut();
  void Paste();
  void ImportDxf();
  // Dimension lines.
  void NewDimLine(int id);
  void MoveDimLine();
  void DimensionWalls();
  void DeleteDimLine();
  void DimLineProperties();
  void DeleteAllDimLines();
  // The legend.
  void NewLegend();
  void MoveLegend();
  void ResizeLegend();
  void LegendProperties();
  void RemoveLegend();

  // The state of every command here: the view's rules with the column buffer.
  void Rule(int id, CCommandState& state);

  struct Dialogs;

 private:
  CQuantoraDoc& Document() const;
  void Done();
  void PointEdit(bool insert);
  void MoveRoom(bool up);
  void ReplaceByRectangle(double width, double depth);

  CQuantoraView& m_view;
  std::shared_ptr<Dialogs> m_dialogs;
  CNewColumnState* m_newColumn = nullptr;
};

void InstallRoomCommands(CQuantoraView& view);
// Adds InstallRoomCommands to the views' installers.
void RegisterRoomCommands();
// TRUE once the commands are defined; calling it keeps their table linked.
bool RoomCommandsDefined();
