#pragma once
// The program's own icons are drawings (<name>.svg in the resources) kept
// with PNG pictures of them at a few sizes (<name>-<size>.png), which
// scripts/make-icons.py renders. The program shows the pictures: a
// toolbar full of icons is then read, not drawn, before the first frame.

#include <QIcon>
#include <QString>
#include <array>

namespace drawnicon {

// The sizes a picture is kept at: menus, toolbars, and both at twice the
// density.
inline constexpr std::array<int, 5> kSizes{16, 24, 32, 48, 64};

// "<base>-<size>.png" for "<base>.svg".
QString PicturePath(const QString& drawing, int size);

// The icon of the drawing at `drawing`: its pictures when they are there
// (nothing is read until a size is drawn), else the drawing itself.
QIcon Load(const QString& drawing);

}  // namespace drawnicon
