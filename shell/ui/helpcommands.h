#pragma once
// The shell's own dialogs as commands: Help > About (57664), Help Topics
// (57666) and Help (57670) of the application, and the start-up menu that
// the drawing view opens (210).

class CCommandTarget;
class QWidget;

// Registers About, Help Topics and Help on the application's target; the
// dialogs open over `parent`.
void RegisterHelpCommands(CCommandTarget& application, QWidget* parent);

// Installs what the shell's own dialogs need of the program: About and Help
// on the main window's application target once it is there, and the
// first-start sheet as the start-up step of that name.
void InstallShellDialogs();

// Shows the start-up menu; the choice (1 to 8), or 0 when the menu closed
// without one.
int RunStartUpMenu(QWidget* parent);
