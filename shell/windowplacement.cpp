/*
 * Reads and writes the main window's placement as ten comma-separated integers, and brings a saved
 * rectangle back onto the screens that exist. Parse turns right and bottom into a size and Format
 * adds the size back, so "0,1,-1,-1,-1,-1,10,20,810,620" gives an 800 x 600 rectangle at (10, 20)
 * and is written out unchanged.
 */
#include "shell/windowplacement.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <vector>

std::optional<CWindowPlacement> CWindowPlacement::Parse(const QString& text) {
  const QStringList fields = text.split(u',');
  if (fields.size() != 10) return std::nullopt;
  std::vector<long long> values;
  for (const QString& field : fields) {
    const QByteArray latin = field.trimmed().toLatin1();
    long long value = 0;
    const char* end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value);
    // Each field must be digits in full: an empty field, a letter or trailing text refuses the
    // whole placement.
    if (latin.isEmpty() || ec != std::errc() || ptr != end) return std::nullopt;
    // This bound keeps every value within int before the casts below.
    if (value < -1000000 || value > 1000000) return std::nullopt;
    values.push_back(value);
  }
  if (values[0] < 0 || values[1] < 0) return std::nullopt;
  CWindowPlacement p;
  p.flags = static_cast<unsigned>(values[0]);
  p.showCmd = static_cast<unsigned>(values[1]);
  p.minPosition = QPoint(int(values[2]), int(values[3]));
  p.maxPosition = QPoint(int(values[4]), int(values[5]));
  const int left = int(values[6]), top = int(values[7]), right = int(values[8]),
            bottom = int(values[9]);
  p.normal = QRect(QPoint(left, top), QSize(right - left, bottom - top));
  return p;
}

QString CWindowPlacement::Format() const {
  const QRect r = normal;
  return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
      .arg(flags)
      .arg(showCmd)
      .arg(minPosition.x())
      .arg(minPosition.y())
      .arg(maxPosition.x())
      .arg(maxPosition.y())
      .arg(r.left())
      .arg(r.top())
      .arg(r.left() + r.width())
      .arg(r.top() + r.height());
}

QRect CWindowPlacement::ClampToScreens(const QRect& rect, const QList<QRect>& screens,
                                       int visible) {
  if (screens.isEmpty()) return rect;
  for (const QRect& screen : screens) {
    const QRect shown = rect.intersected(screen);
    // A rectangle counts as on a screen when each side shows at least `visible` pixels, or all of
    // a shorter side. With 64, an 800 x 40 window needs 64 x 40 shown.
    if (shown.width() >= std::min(visible, rect.width()) &&
        shown.height() >= std::min(visible, rect.height()) && rect.width() > 0 &&
        rect.height() > 0) {
      // On this screen: only shrink what does not fit.
      QRect fitted = rect;
      fitted.setWidth(std::min(rect.width(), screen.width()));
      fitted.setHeight(std::min(rect.height(), screen.height()));
      if (fitted.top() < screen.top())
        fitted.moveTop(screen.top());  // keep the title bar reachable
      return fitted;
    }
  }
  // Off every screen (a screen that is gone): the first screen, keeping the
  // size where it fits.
  const QRect& screen = screens.first();
  // Worked case: a 3000 x 500 rectangle off every screen, with a first screen of 1920 x 1080,
  // becomes 1920 x 500 centred on that screen. A size of 0 becomes 1.
  QRect moved(QPoint(0, 0), QSize(std::clamp(rect.width(), 1, screen.width()),
                                  std::clamp(rect.height(), 1, screen.height())));
  moved.moveCenter(screen.center());
  return moved;
}
