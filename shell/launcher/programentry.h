#pragma once
// The program's entry point, in the program's library: the executable calls
// it once the application object is made and the library is loaded
// (programloader.h). Returns the program's exit status.

#include "shell/launcher/platformchoice.h"

extern "C" int QuantoraProgramMain(const PlatformChoice& platform);

using ProgramEntry = decltype(&QuantoraProgramMain);

inline constexpr char kProgramLibrary[] = "libquantora_program.so";
inline constexpr char kProgramEntryName[] = "QuantoraProgramMain";
