#pragma once
// One colour variant of a catalogue article: its colour, its own article
// number and its price.

#include <QString>

class CColorInfo {
 public:
  CColorInfo(const QString& colour, float price, const QString& itemNumberExt)
      : m_colour(colour), m_itemNumberExt(itemNumberExt), m_price(price) {}

  QString GetColour() const { return m_colour; }
  QString GetItemNumberExt() const { return m_itemNumberExt; }
  float GetPrice() const { return m_price; }

 private:
  QString m_colour;
  QString m_itemNumberExt;
  float m_price;
};
