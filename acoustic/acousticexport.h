#pragma once
// Symbol export of the room-acoustics shared library.

#include <QtGlobal>

#if defined(ACOUSTIC_BUILD)
#define ACOUSTIC_EXPORT Q_DECL_EXPORT
#else
#define ACOUSTIC_EXPORT Q_DECL_IMPORT
#endif
