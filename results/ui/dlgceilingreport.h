#pragma once
// The guide-specification dialog: a preview of the chosen template filled
// with the data of the project's active ceiling system, which the user may
// edit, print, copy, export and set in another font.

#include <QDialog>
#include <functional>
#include <memory>

#include "results/guidespecreport.h"
#include "results/ui/guidespecsession.h"

class CQuantoraDoc;
class QComboBox;
class QPrinter;
class QPushButton;
class QTextEdit;

class CDlgCeilingReport : public QDialog {
  Q_OBJECT
 public:
  // Opens the items selection sheet for `system` with a product-range
  // filter; true when the user confirmed. Installed by the window that owns
  // the sheet; without one the button is disabled.
  using ItemsSheet = std::function<bool(QWidget* parent, CQuantoraDoc* document,
                                        CGridSystem& system, const QString& rangeFilter)>;
  static void SetItemsSheet(ItemsSheet sheet);

  // The document must have an active ceiling system.
  explicit CDlgCeilingReport(CQuantoraDoc* document, QWidget* parent = nullptr);
  ~CDlgCeilingReport() override;

  // Reloads the current template and fills it; edits are lost.
  void GenerateReport();
  QString GetTemplateName() const { return m_report.GetTemplateName(); }
  QTextEdit* Preview() const { return m_preview; }
  CGuideSpecSession& Session() { return m_session; }

  // The buttons' work, callable from tests.
  void OnCopyToClipboard();
  void OnExport();
  void OnChangeFont();
  void OnPrint();
  void OnSelectItems();

  void accept() override;

 protected:
  // Asks for the font; true when chosen (`font` holds the choice).
  virtual bool ChooseFont(QFont& font);
  // Asks for the printer; true to print.
  virtual bool ChoosePrinter(QPrinter& printer);
  void changeEvent(QEvent* event) override;

 private:
  void BuildWidgets();
  void FillTemplateList();
  void FillTypeList();
  void OnSelchangeTemplate(int index);

  CQuantoraDoc* m_document;
  CGuideSpecSession m_session;
  QTextEdit* m_preview = nullptr;
  CGuideSpecReport m_report;
  QComboBox* m_templates = nullptr;
  QComboBox* m_types = nullptr;
  QPushButton* m_selectItems = nullptr;
  CMinimiseFollower m_follower;
  bool m_wasMinimised = false;
};

// Dialog 260: the edge detail has no guide-spec text.
class CDlgCeilingReportWarning : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgCeilingReportWarning(QWidget* parent = nullptr);
};
