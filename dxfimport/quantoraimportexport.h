#pragma once
// Symbol visibility of the QuantoraImport shared library. The library is built
// with hidden visibility; only the classes marked QUANTORA_IMPORT_EXPORT are
// part of its interface.

#include <QtGlobal>

#if defined(QUANTORA_IMPORT_LIBRARY)
#define QUANTORA_IMPORT_EXPORT Q_DECL_EXPORT
#else
#define QUANTORA_IMPORT_EXPORT Q_DECL_IMPORT
#endif
