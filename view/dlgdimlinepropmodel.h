#pragma once
// The values of the dimension-line properties dialog: which side of the
// line the length text stands on and how the side lines are drawn.

#include <QStringList>

class CDimLine;

class CDlgDimLinePropModel {
 public:
  // Item texts of the side-line styles, in the order of their values.
  static constexpr int kStyleNone = 18594;
  static constexpr int kStyleSolid = 18595;
  static constexpr int kStyleDashed = 18596;

  explicit CDlgDimLinePropModel(const CDimLine& line);
  static QStringList StyleItems();

  // 0 text above the line, 1 below.
  int TextBelow() const { return m_textBelow; }
  void SetTextBelow(int below) { m_textBelow = below; }
  // Index into StyleItems(), equal to the line's side-line style.
  int Style() const { return m_style; }
  void SetStyle(int style) { m_style = style; }

  // Gives the line the chosen values; TRUE when anything changed.
  bool Apply(CDimLine& line) const;

 private:
  int m_textBelow = 0;
  int m_style = 0;
};
