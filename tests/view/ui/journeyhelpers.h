#pragma once
// Small helpers of the journeys through the drawing view's windows.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/polyshape.h"

namespace journey {

// The visible top-level window of type T, or null.
template <class T>
T* TopLevel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// Types `text` over what `edit` holds.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

using Corners = std::vector<std::pair<float, float>>;

// The corners of `shape`, sorted.
inline Corners Sorted(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace journey
