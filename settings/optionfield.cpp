#include "settings/optionfield.h"

#include <QCoreApplication>
#include <cmath>

#include "core/quantoraapp.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"

std::optional<double> COptionField::ParseReal(const QString& text) {
  std::optional<double> v = localnumbers::Parse(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<double> COptionField::ParseReal(const QString& text, const CCostRange& range) {
  std::optional<double> v = localnumbers::Parse(text);
  if (!v || !range.Contains(*v)) return std::nullopt;
  return v;
}

std::optional<int> COptionField::ParseUnsigned(const QString& text) {
  std::optional<long long> v = numbers::ParseInt(text);
  if (!v || *v < 0 || *v > 0x7fffffff) return std::nullopt;
  return static_cast<int>(*v);
}

QString COptionField::RealMessage() {
  return QCoreApplication::translate("COptionField", "Please enter a number.");
}

QString COptionField::UnsignedMessage() {
  return QCoreApplication::translate("COptionField", "Please enter a positive integer.");
}

double COptionField::ProfileReal(const QString& text) {
  const double v = numbers::ParseLeadingDouble(text.trimmed());
  return std::isfinite(v) ? v : 0.0;
}

int COptionField::ProfileInt(const QString& text) {
  const double v = ProfileReal(text);
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);  // toward zero, as atoi reads "7.5"
}

double COptionField::ProfileCost(const ProfileStringKey& key, const CCostRange& range,
                                 QStringList* changed) {
  const double value = ProfileReal(CQuantoraApp::Instance().GetProfileString(key));
  return costranges::FromProfile(range, value, ProfileReal(QString(key.def)), QString(key.name),
                                 changed);
}

QString COptionField::Decimal(double value) { return numbers::FormatFixed(value, 10); }

QString COptionField::Whole(long long value) { return numbers::FormatInt(value); }

QString COptionField::Show(double value) { return localnumbers::FormatShortest(value); }

QString COptionField::ShowFloat(float value) {
  // Six significant digits: what a float holds of a typed value.
  return localnumbers::FormatShortest(
      QString::number(static_cast<double>(value), 'g', 6).toDouble());
}
