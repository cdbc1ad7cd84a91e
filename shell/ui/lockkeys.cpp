/*
 * Reports the lock keys' states through a replaceable reader: an installed one wins, else the X
 * server's named indicators are asked, and a pane's text is its string-table label only while its
 * key is on.
 */
#include "shell/ui/lockkeys.h"

#include <QGuiApplication>

#include "platform/stringtable.h"

QUANTORA_STRINGS(lockkeys, {
                               {59137, "CAP"},
                               {59138, "NUM"},
                               {59139, "SCRL"},
                           })

#ifdef QUANTORA_HAVE_X11
// After Qt: the X headers define macros that clash with Qt's names.
#include <X11/XKBlib.h>
#endif

namespace {

LockKeyReader& Reader() {
  // A function-local static, built on first use, holds the reader that SetLockKeyReader replaces.
  static LockKeyReader reader;
  return reader;
}

std::optional<LockKeyState> ReadFromWindowSystem() {
#ifdef QUANTORA_HAVE_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  const auto on = [display](const char* name) {
    // With only_if_exists set to True, an unknown indicator name yields no atom, and that key
    // counts as off instead of a new atom being created.
    const Atom atom = XInternAtom(display, name, True);
    int state = 0;
    return atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr) &&
           state;
  };
  return LockKeyState{on("Caps Lock"), on("Num Lock"), on("Scroll Lock")};
#else
  return std::nullopt;
#endif
}

}  // namespace

std::optional<LockKeyState> ReadLockKeys() {
  // An empty std::function tests false, so without an installed reader the window system is read.
  return Reader() ? Reader()() : ReadFromWindowSystem();
}

void SetLockKeyReader(LockKeyReader reader) { Reader() = std::move(reader); }

QString LockPaneText(int paneId, const LockKeyState& state) {
  const bool on = paneId == kPaneCaps     ? state.caps
                  : paneId == kPaneNum    ? state.num
                  : paneId == kPaneScroll ? state.scroll
                                          : false;
  return on ? CStringTable::Load(paneId) : QString();
}
