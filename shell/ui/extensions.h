#pragma once
// The one place where the other folders join the shell (extensions.cpp).

class CCommandTarget;
class QWidget;

// Installs the panes and start-up steps of the other folders.
void InstallExtensions();
// Adds the other folders' application commands (the online services' Internet
// Update and web site) to the main window's application target.
void InstallApplicationCommands(CCommandTarget& application, QWidget* mainWindow);
