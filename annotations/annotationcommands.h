#pragma once
// The Paint menu in the program's command registry, and the drawing view's
// handlers and update rules for it.

#include <functional>

class CCommandTarget;

// Defines the Paint commands (tools 32854 to 32866 and Gallery 32864).
void DefineAnnotationCommands();
// The tool commands toggle their kind and are checked while it is armed;
// Gallery runs `openGallery`.
void RegisterAnnotationCommands(CCommandTarget& target, std::function<void()> openGallery);
