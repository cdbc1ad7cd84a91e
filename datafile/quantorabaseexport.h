#pragma once
// Symbol visibility of the QuantoraBase shared library. The library is built
// with hidden visibility; only the classes marked QUANTORA_BASE_EXPORT are
// part of its interface.

#include <QtGlobal>

#if defined(QUANTORA_BASE_LIBRARY)
#define QUANTORA_BASE_EXPORT Q_DECL_EXPORT
#else
#define QUANTORA_BASE_EXPORT Q_DECL_IMPORT
#endif
