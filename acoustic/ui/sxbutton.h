#pragma once
// A push button with a small icon to the left of its caption, as the
// buttons of the acoustic Data Window show them.

#include <QPushButton>

class CSXButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CSXButton(const QString& text = QString(), QWidget* parent = nullptr);

  // Shows icon `id` (":/acoustic/icons/<id>.svg") at width × height. False,
  // and the old icon kept, when there is no such icon.
  bool SetIcon(int id, int width, int height);
  int IconId() const { return m_iconId; }

 private:
  int m_iconId = 0;
};
