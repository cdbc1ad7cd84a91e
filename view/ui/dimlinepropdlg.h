#pragma once
// "Dimension Line Properties": the side of the length text and the style of
// the side lines of one dimension line.

#include <QDialog>

#include "view/dlgdimlinepropmodel.h"

class CDimLine;
class CQuantoraDoc;
class QComboBox;
class QRadioButton;

class CDlgDimLineProp : public QDialog {
  Q_OBJECT
 public:
  CDlgDimLineProp(CQuantoraDoc& doc, CDimLine& line, QWidget* parent = nullptr);
  QRadioButton* BelowButton() const { return m_below; }
  QComboBox* StyleBox() const { return m_style; }
  void accept() override;

 private:
  CQuantoraDoc& m_doc;
  CDimLine& m_line;
  CDlgDimLinePropModel m_form;
  QRadioButton* m_above;
  QRadioButton* m_below;
  QComboBox* m_style;
};
