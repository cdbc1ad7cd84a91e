#pragma once
// Parts of the program kept in modules of their own (shared libraries
// loaded when first needed), so that the libraries they need are no part of
// every start: the sound player (Qt Multimedia) and the desktop's password
// store (QtKeychain).

#include <QString>

namespace modules {

// Where the module `fileName` is looked for: the library folder beside the
// program's when installed, lib/ in the build tree.
QString Path(const QString& fileName);

}  // namespace modules
