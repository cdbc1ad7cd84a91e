// Renders the program's drawn icons (SVG) into the pictures that the
// program loads, beside each <name>.svg at every size of drawnicon::kSizes
// (see platform/drawnicon.h for the two kinds). Run by scripts/make-icons.py after it writes the
// drawings.
// Usage: quantora_render_icons <file.svg>...
#include <QFile>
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
      bool written = false;
      if (out.endsWith(QLatin1String(".rgba"))) {
        QFile file(out);
        written = !picture.isNull() && file.open(QIODevice::WriteOnly) &&
                  file.write(drawnicon::PlainPixels(picture)) >= 0;
      } else {
        written = !picture.isNull() && picture.save(out, "PNG");
      }
      if (!written) {
        std::fprintf(stderr, "%s: cannot be rendered into %s\n", qPrintable(path), qPrintable(out));
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
