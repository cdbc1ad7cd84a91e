#pragma once
// How the pictures of a drawn icon are made from its drawing.

#include <QImage>
#include <QString>

namespace iconrender {

// The drawing at `path` rendered into a transparent square of `size`
// pixels; a null image when the file is not a drawing.
QImage Render(const QString& path, int size);

}  // namespace iconrender
