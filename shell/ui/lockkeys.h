#pragma once
// Caps Lock, Num Lock and Scroll Lock as the status bar shows them.

#include <QString>
#include <functional>
#include <optional>

struct LockKeyState {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

using LockKeyReader = std::function<std::optional<LockKeyState>()>;

// The keyboard's lock keys, from the X server's indicators; nothing where
// the window system does not tell them (Wayland, offscreen).
std::optional<LockKeyState> ReadLockKeys();
// Replaces the reader (tests); an empty one restores the keyboard's.
void SetLockKeyReader(LockKeyReader reader);

// The status bar panes of the lock keys: 59137 "CAP", 59138 "NUM" and
// 59139 "SCRL".
constexpr int kPaneCaps = 59137;
constexpr int kPaneNum = 59138;
constexpr int kPaneScroll = 59139;
// A pane's text: its label while the key is on, else empty.
QString LockPaneText(int paneId, const LockKeyState& state);
