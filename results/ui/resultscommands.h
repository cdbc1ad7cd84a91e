#pragma once
// Defines the results pane's commands in the command registry.

#include "platform/commandregistry.h"

// TRUE once the commands are defined; calling it keeps the table linked.
bool ResultsCommandsDefined();
