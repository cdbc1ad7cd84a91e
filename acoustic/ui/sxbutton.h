#pragma once
// A push button with a small icon to the left of its caption, as the
// buttons of the acoustic Data Window show them: the icon 4 pixels from the
// left edge and the caption 8 pixels after it, or the icon centred when
// there is no caption; both move by a pixel while the button is pushed and
// are greyed while it is disabled.

#include <QPushButton>

class CSXButton : public QPushButton {
  Q_OBJECT
 public:
  static constexpr int kImageMargin = 4;
  static constexpr int kTextGap = 8;

  explicit CSXButton(const QString& text = QString(), QWidget* parent = nullptr);

  // Shows icon `id` (":/acoustic/icons/<id>.svg") at width × height. False,
  // and the old icon kept, when there is no such icon.
  bool SetIcon(int id, int width, int height);
  int IconId() const { return m_iconId; }

  // Where the face's parts go in a button of `item`: the image (empty size:
  // none), the caption (empty size: none) and the focus rectangle.
  struct Layout {
    QRect image;
    QRect text;
    QRect focus;
  };
  static Layout ComputeLayout(const QRect& item, QSize image, QSize text, bool pushed);
  Layout CurrentLayout() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize CaptionSize() const;

  int m_iconId = 0;
};
