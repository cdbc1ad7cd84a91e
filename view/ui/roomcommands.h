#pragma once
// The room, corner, column and DXF import commands of the drawing view and
// their edit states, installed on every new view.

class CQuantoraView;

void InstallRoomCommands(CQuantoraView& view);
// Adds InstallRoomCommands to the views' installers.
void RegisterRoomCommands();
