// Renders the program's drawn icons (SVG) into the PNG pictures that the
// program loads: <name>-<size>.png beside each <name>.svg, at every size
// of drawnicon::kSizes. Run by scripts/make-icons.py after it writes the
// drawings.
// Usage: quantora_render_icons <file.svg>...
#include <QGuiApplication>
#include <cstdio>

#include "platform/drawnicon.h"
#include "tools/iconrender.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  int failures = 0;
  for (const QString& path : app.arguments().mid(1)) {
    for (int size : drawnicon::kSizes) {
      const QImage picture = iconrender::Render(path, size);
      const QString out = drawnicon::PicturePath(path, size);
      if (picture.isNull() || !picture.save(out, "PNG")) {
        std::fprintf(stderr, "%s: cannot be rendered into %s\n", qPrintable(path), qPrintable(out));
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
