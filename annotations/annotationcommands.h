#pragma once
// The Paint menu in the program's command registry, and the drawing view's
// handlers and update rules for it.

#include <functional>

class CCommandTarget;
class CPaintManager;
class IPaintView;

// Defines the Paint commands (tools 32854 to 32866 and Gallery 32864) and
// the commands of the shape context menu (32870 to 32880).
void DefineAnnotationCommands();
// The tool commands toggle their kind and are checked while it is armed;
// Gallery runs `openGallery`.
void RegisterAnnotationCommands(CCommandTarget& target, std::function<void()> openGallery);
// The shape context menu's commands on the selected shape of `manager`'s
// answer, enabled by its kind.
void RegisterAnnotationContextCommands(CCommandTarget& target,
                                       std::function<CPaintManager*()> manager, IPaintView& view);
