#pragma once
// What the keychain module (libquantora_keychain.so) offers: one call that
// runs a job on the desktop's password store and returns once it finished.
//   int QuantoraKeychainRun(int operation, const QString* key,
//                           const QString* value, QString* text);
// `value` is written by kWrite; `text` receives what kRead found.

class QString;

namespace keychainmodule {

enum Operation { kRead, kWrite, kRemove };
enum Outcome { kDone, kNotFound, kOtherError };

using RunFunction = int (*)(int operation, const QString* key, const QString* value, QString* text);
inline constexpr const char* kRunSymbol = "QuantoraKeychainRun";
inline constexpr const char* kFileName = "libquantora_keychain.so";

}  // namespace keychainmodule
