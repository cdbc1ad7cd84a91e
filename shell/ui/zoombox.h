#pragma once
// A zoom box of the main toolbar: the drawing's zoom (2000, editable) or
// the results text size (2001, a fixed list). A change of the text or the
// selection, or Enter, reports the box through `changed`.

#include <QComboBox>

class CZoomBox : public QComboBox {
  Q_OBJECT
 public:
  CZoomBox(int boxId, QWidget* parent = nullptr);
  int BoxId() const { return m_boxId; }

  // The percentage of a box text: the number before the '%', from 1 to
  // 5000; -1 for a text without '%' or with any other number. Only the
  // first 9 characters count, as the box holds no more.
  static int ParsePercent(const QString& text);
  // The percentage shown now (-1 as above).
  int Percent() const;
  // Shows "<percent>%" and selects the whole text.
  void SetPercent(int percent);
  // Appends '%' to a typed number and selects the whole text.
  void CompleteText();

 signals:
  void changed(int boxId);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int m_boxId;
};
