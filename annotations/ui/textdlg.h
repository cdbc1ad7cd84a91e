#pragma once
// The small modal dialog that asks for one line of text: an annotation's
// text, the name of a new gallery entry or of a predefined ceiling system.
// What it accepts is CTextDlgModel's decision.

#include <QDialog>

#include "annotations/textdlgmodel.h"

class QLabel;
class QLineEdit;

class CTextDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CTextDlg(int mode = CTextDlgModel::kAnnotationText, const QString& text = QString(),
                    QWidget* parent = nullptr);

  const QString& GetText() const { return m_question.GetText(); }
  // Shows the dialog; TRUE with `text` replaced on OK.
  static bool Ask(int mode, QString& text, QWidget* parent = nullptr);

 public slots:
  void accept() override;

 private:
  CTextDlgModel m_question;
  QLabel* m_label;
  QLineEdit* m_edit;
};
