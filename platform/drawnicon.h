#pragma once
// The program's own icons are drawings (<name>.svg in the resources) kept
// with pictures of them at a few sizes, which scripts/make-icons.py
// renders. The program shows the pictures: a toolbar full of icons is then
// read, not drawn, before the first frame. The small ones, which menus and
// toolbars show, are kept as plain pixels (<name>-<size>.rgba: RGBA, 8 bits
// a channel, premultiplied, row by row) and stored uncompressed, so that
// showing one copies it; the larger ones as PNG (<name>-<size>.png).

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <array>

namespace drawnicon {

// The sizes a picture is kept at: menus, toolbars, and both at twice the
// density.
inline constexpr std::array<int, 5> kSizes{16, 24, 32, 48, 64};

// Sizes up to this one are kept as plain pixels.
inline constexpr int kLargestPlain = 24;

// "<base>-<size>.rgba" or "<base>-<size>.png" for "<base>.svg".
QString PicturePath(const QString& drawing, int size);
// The picture at `path` (either kind); null when it cannot be read.
QImage ReadPicture(const QString& path, int size);
// The size of the picture that shows a drawing `extent` device pixels wide:
// the one kept at the size nearest above, else the largest.
int PictureSize(int extent);
// The plain pixels of `picture` as a picture file holds them.
QByteArray PlainPixels(const QImage& picture);

// Reads ahead the pictures icons are about to show, on the calling thread
// (any: a helper thread can read them while the first window is made): the
// pictures that show every drawing in the folder `folder` `extent` device
// pixels wide, or those of every size of `drawing`. An icon first drawn
// afterwards takes its picture from them instead of reading it.
void ReadAhead(const QString& folder, int extent);
void ReadAhead(const QString& drawing);

// The icon of the drawing at `drawing`: its pictures when they are there
// (nothing is read until a size is drawn), else the drawing itself.
QIcon Load(const QString& drawing);

}  // namespace drawnicon
