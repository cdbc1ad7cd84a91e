/*
 * Turns typed zoom text into a whole percent within a box's range, and formats applied values back
 * as "<n>%".
 */
#include "shell/zoomboxmodel.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

std::optional<double> CZoomBoxModel::ParseNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^\\s*([+-]?\\d+(?:[.,]\\d+)?)\\s*%?\\s*$"));
  const QRegularExpressionMatch match = number.match(text);
  if (!match.hasMatch()) return std::nullopt;
  QString digits = match.captured(1);
  // The C locale reads the '.' that a ',' became, whatever the system locale is.
  digits.replace(u',', u'.');
  bool ok = false;
  const double value = QLocale::c().toDouble(digits, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> CZoomBoxModel::Confirm(const QString& text) const {
  const std::optional<double> value = ParseNumber(text);
  if (!value) return std::nullopt;
  // Rounding comes first, then clamping. With a maximum of 1000, "0,4%" gives 1 and "5000" gives
  // 1000.
  const double clamped = std::clamp(std::round(*value), double{kMinPercent}, double(m_maxPercent));
  return static_cast<int>(clamped);
}

QString CZoomBoxModel::Format(int percent) { return QStringLiteral("%1%").arg(percent); }
