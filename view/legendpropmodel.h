#pragma once
// The font of the legend as its properties page shows and stores it: a face
// name and a height in logical units (negative: the character height, as the
// legend reads it; see CLegend::LoadFont).

#include <QString>

class CLegendPropModel {
 public:
  static constexpr int kSheetTitle = 18548;
  static constexpr int kDefaultPoints = 20;

  // The stored font; a height of 0 becomes 20 points at `dpiY`.
  void Load(int dpiY);
  // Writes the face name and the height to the profile.
  void Save() const;

  QString Face() const { return m_face; }
  int Height() const { return m_height; }
  // The font chosen in the font dialog: only its face and height are kept.
  void SetFont(const QString& face, int height);

 private:
  QString m_face;
  int m_height = 0;
};
