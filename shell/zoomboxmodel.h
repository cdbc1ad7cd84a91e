#pragma once
// What a zoom box of the main toolbar decides: a typed text read as a
// percentage (a number, with or without '%'), values outside the box's range
// brought into it, and the text shown once the view has applied a zoom.

#include <QString>
#include <optional>

class CZoomBoxModel {
 public:
  static constexpr int kMinPercent = 1;
  // The drawing zooms up to 20000 % (as far as the view goes); text sizes up
  // to 1000 %.
  static constexpr int kMaxGraphicPercent = 20000;
  static constexpr int kMaxTextPercent = 1000;
  // The box holds no more characters than this.
  static constexpr int kMaxTextLength = 9;

  explicit CZoomBoxModel(int maxPercent) : m_maxPercent(maxPercent) {}
  int MaxPercent() const { return m_maxPercent; }

  // The number of a typed text: digits, optionally a sign and a decimal part
  // ('.' or ','), optionally followed by '%', spaces around. Rounded to a
  // whole percent; nothing for any other text.
  static std::optional<double> ParseNumber(const QString& text);
  // A confirmed text: the percentage to apply, brought into 1..MaxPercent();
  // nothing when the text is not a number (the box then shows Applied() again).
  std::optional<int> Confirm(const QString& text) const;

  // The percentage the view applied last, and its text "<percent>%".
  void SetApplied(int percent) { m_applied = percent; }
  int Applied() const { return m_applied; }
  QString AppliedText() const { return Format(m_applied); }
  static QString Format(int percent);

 private:
  int m_maxPercent;
  int m_applied = 100;
};
