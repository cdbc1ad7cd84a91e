#pragma once
// The drawing view's commands (its own table, the room commands' table and
// the submenus of its context menus) are defined when their objects are
// linked; the view and the results pane call this so that they always are.
bool ViewCommandsDefined();
