#pragma once
// A push button of an acoustic result page's button row, with its tip shown
// as tooltip and status tip.

#include <QHBoxLayout>
#include <QPushButton>

inline QPushButton* AddPageButton(QHBoxLayout* row, QWidget* parent, const QString& text,
                                  const QString& name, const QString& tip) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setStatusTip(tip);
  row->addWidget(button);
  return button;
}
