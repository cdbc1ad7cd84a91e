/*
 * The guide-specification dialog and its warning dialog. The constructor builds the widgets, takes
 * the template folder and name from the application, fills the template list, opens the session,
 * fills the type list and generates the text. The template list and the type list both need that
 * state first. Choosing a template or selecting items generates the text again, and any edits in
 * the preview are lost. Font, copy, export and print work on the preview's document as it stands.
 * accept hands the template name to the session, and changeEvent makes the main window follow the
 * dialog when it is minimised and restored.
 */
#include "results/ui/dlgceilingreport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "ceiling/combolist.h"
#include "core/quantoraapp.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "results/guidespecflags.h"
#include "results/guidespecprint.h"
#include "results/guidespectemplate.h"

namespace {

// A function-local static holds the items sheet that every dialog shares. It is empty until
// SetItemsSheet installs one.
CDlgCeilingReport::ItemsSheet& ItemsSheetHandler() {
  static CDlgCeilingReport::ItemsSheet sheet;
  return sheet;
}

// The type list as the product-range query fills it.
class ComboList : public IComboList {
 public:
  explicit ComboList(QComboBox* combo) : m_combo(combo) {}
  void ResetContent() override { m_combo->clear(); }
  // Returns the index of the new item, which is always the last one.
  int AddString(const QString& text) override {
    m_combo->addItem(text);
    return m_combo->count() - 1;
  }
  // The data is ignored, so the list keeps only the texts.
  void SetItemData(int, const void*) override {}

 private:
  QComboBox* m_combo;
};

// Sets the wait cursor for one scope and restores it on every way out, early returns included.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void CDlgCeilingReport::SetItemsSheet(ItemsSheet sheet) { ItemsSheetHandler() = std::move(sheet); }

// m_report is built on m_preview's document, so m_preview must be declared before m_report for the
// pointer to be set when it is used.
CDlgCeilingReport::CDlgCeilingReport(CQuantoraDoc* document, QWidget* parent)
    : QDialog(parent),
      m_document(document),
      m_session(document),
      m_preview(new QTextEdit(this)),
      m_report(m_preview->document()) {
  setWindowTitle(tr("Guide Specification"));
  setObjectName(QStringLiteral("guideSpecDialog"));
  BuildWidgets();
  const CQuantoraApp& app = CQuantoraApp::Instance();
  m_report.SetTemplateFolder(app.GetTemplatePath());
  m_report.SetTemplateName(app.GetTemplateName());
  FillTemplateList();
  m_session.Open();
  FillTypeList();
  GenerateReport();
}

CDlgCeilingReport::~CDlgCeilingReport() = default;

void CDlgCeilingReport::BuildWidgets() {
  m_preview->setObjectName(QStringLiteral("preview"));
  m_preview->setAcceptRichText(true);
  m_preview->setLineWrapMode(QTextEdit::WidgetWidth);
  m_preview->setMinimumSize(700, 380);
  m_preview->setToolTip(
      tr("The guide specification; you may edit it before printing or exporting"));

  m_templates = new QComboBox(this);
  m_templates->setObjectName(QStringLiteral("templateList"));
  m_templates->setIconSize(QSize(32, 16));
  m_templates->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_templates->setToolTip(tr("The template the text is made from"));
  auto* templateLabel = new QLabel(tr("&Template name"), this);
  templateLabel->setBuddy(m_templates);

  m_types = new QComboBox(this);
  m_types->setObjectName(QStringLiteral("typeList"));
  m_types->setEditable(true);
  m_types->setMinimumContentsLength(12);
  m_types->setToolTip(tr("The product range offered when selecting items"));
  auto* typeLabel = new QLabel(tr("T&ype"), this);
  typeLabel->setBuddy(m_types);

  m_selectItems = new QPushButton(tr("&Select Items From Database"), this);
  m_selectItems->setObjectName(QStringLiteral("selectItemsButton"));
  m_selectItems->setToolTip(tr("Choose other products for this guide specification"));
  // The button's state is read once here, so a sheet installed after the dialog is built does not
  // enable it.
  m_selectItems->setEnabled(static_cast<bool>(ItemsSheetHandler()));

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  auto* print = new QPushButton(tr("&Print..."), this);
  print->setObjectName(QStringLiteral("printButton"));
  print->setToolTip(tr("Print the text with a page header"));
  auto* copy = new QPushButton(tr("&Copy to Clipboard"), this);
  copy->setObjectName(QStringLiteral("copyButton"));
  copy->setToolTip(tr("Copy the selection, or the whole text when nothing is selected"));
  auto* exportButton = new QPushButton(tr("&Export ..."), this);
  exportButton->setObjectName(QStringLiteral("exportButton"));
  exportButton->setToolTip(tr("Save the text as an RTF or a plain-text file"));
  auto* font = new QPushButton(tr("Change &font ..."), this);
  font->setObjectName(QStringLiteral("fontButton"));
  font->setToolTip(tr("Set the face and size of the whole text"));

  auto* choices = new QHBoxLayout;
  choices->addWidget(templateLabel);
  choices->addWidget(m_templates, 1);
  choices->addSpacing(8);
  choices->addWidget(typeLabel);
  choices->addWidget(m_types, 1);
  choices->addWidget(m_selectItems);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {ok, cancel, print, copy, exportButton, font}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_preview, 1);
  layout->addLayout(choices);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(print, &QPushButton::clicked, this, &CDlgCeilingReport::OnPrint);
  connect(copy, &QPushButton::clicked, this, &CDlgCeilingReport::OnCopyToClipboard);
  connect(exportButton, &QPushButton::clicked, this, &CDlgCeilingReport::OnExport);
  connect(font, &QPushButton::clicked, this, &CDlgCeilingReport::OnChangeFont);
  connect(m_selectItems, &QPushButton::clicked, this, &CDlgCeilingReport::OnSelectItems);
  // activated fires only on a choice made by the user, so setCurrentIndex in FillTemplateList does
  // not generate the text twice.
  connect(m_templates, &QComboBox::activated, this, &CDlgCeilingReport::OnSelchangeTemplate);

  setTabOrder(m_preview, m_templates);
  setTabOrder(m_templates, m_types);
  setTabOrder(m_types, m_selectItems);
  setTabOrder(m_selectItems, ok);
}

void CDlgCeilingReport::FillTemplateList() {
  m_templates->clear();
  for (const QString& name : guidespec::ListTemplates(m_report.GetTemplateFolder())) {
    // Each template's icon is a flag drawn from the template's name.
    m_templates->addItem(
        QIcon(QPixmap::fromImage(guidespec::DrawFlag(guidespec::FlagIconOf(name)))), name);
  }
  // The first item that begins with the remembered name, in any case.
  int selected = -1;
  const QString remembered = m_report.GetTemplateName();
  // With no remembered name, or when no item matches, selected stays -1 and the list shows no
  // current template.
  for (int i = 0; i < m_templates->count() && !remembered.isEmpty(); ++i) {
    if (m_templates->itemText(i).startsWith(remembered, Qt::CaseInsensitive)) {
      selected = i;
      break;
    }
  }
  m_templates->setCurrentIndex(selected);
}

void CDlgCeilingReport::FillTypeList() {
  ComboList list(m_types);
  m_session.OwnSystem().FillProductRangeCombo(m_session.ProductDatabase(), list);
  // The first type is chosen when the query offered any.
  if (m_types->count() > 0) m_types->setCurrentIndex(0);
}

void CDlgCeilingReport::GenerateReport() {
  BusyCursor busy;
  // Repaints are held back while the text is being filled, and the view is then put back at the
  // start.
  m_preview->setUpdatesEnabled(false);
  m_report.Generate(m_session.Data());
  m_preview->moveCursor(QTextCursor::Start);
  m_preview->setUpdatesEnabled(true);
  const QString warning = m_report.GetLastWarning();
  // Any warning is shown only after the new text is in place.
  if (!warning.isEmpty()) ShowMessage(warning, IUserInterface::Ok, IUserInterface::Exclamation);
}

void CDlgCeilingReport::OnSelchangeTemplate(int index) {
  // An index of -1 means nothing was chosen, so the text is kept.
  if (index < 0) return;
  m_report.SetTemplateName(m_templates->itemText(index));
  GenerateReport();
}

void CDlgCeilingReport::OnCopyToClipboard() {
  QTextCursor cursor = m_preview->textCursor();
  if (cursor.hasSelection()) {
    QGuiApplication::clipboard()->setMimeData(guidespec::MakeClipboardData(cursor.selection()));
    return;
  }
  QTextCursor all(m_preview->document());
  all.select(QTextCursor::Document);
  QGuiApplication::clipboard()->setMimeData(guidespec::MakeClipboardData(all.selection()));
  m_preview->moveCursor(QTextCursor::Start);
}

void CDlgCeilingReport::OnExport() {
  const QString filters = tr("Rich Text Format (*.rtf);;Text Files (*.txt)");
  // The file's extension tells the export which format to write.
  const QString path =
      UserInterface().ChooseSaveFile(tr("Export Guide Specification"), QString(), filters);
  // An empty path means the user cancelled, so nothing is written.
  if (path.isEmpty()) return;
  QString error;
  BusyCursor busy;
  if (!guidespec::ExportDocument(*m_preview->document(), path, &error)) {
    ShowMessage(tr("The file %1 could not be written: %2").arg(path, error), IUserInterface::Ok,
                IUserInterface::Stop);
  }
}

bool CDlgCeilingReport::ChooseFont(QFont& font) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, this, tr("Guide Specification Font"));
  if (ok) font = chosen;
  return ok;
}

void CDlgCeilingReport::OnChangeFont() {
  const QTextCharFormat current = m_preview->textCursor().charFormat();
  // The starting font is the document's default, overridden by the family and point size at the
  // cursor where the format sets them. A point size of 0 means none is set.
  QFont font(m_preview->document()->defaultFont());
  const QStringList families = current.fontFamilies().toStringList();
  if (!families.isEmpty()) font.setFamilies(families);
  if (current.fontPointSize() > 0) font.setPointSizeF(current.fontPointSize());
  if (!ChooseFont(font)) return;
  const double points =
      font.pointSizeF() > 0 ? font.pointSizeF() : CGuideSpecReport::ReportFontPoints();
  m_report.ChangeFont(font.family(), points);
  m_preview->moveCursor(QTextCursor::Start);
}

bool CDlgCeilingReport::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, this);
  // Only the whole document can be printed: selection, page range and printing to a file are
  // turned off.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return dialog.exec() == QDialog::Accepted;
}

void CDlgCeilingReport::OnPrint() {
  QPrinter printer(QPrinter::HighResolution);
  const QString title = CStringTable::Load(CGuideSpecSession::kProgramTitle);
  printer.setDocName(title);
  if (!ChoosePrinter(printer)) return;
  BusyCursor busy;
  // A result of 0 is taken to mean that nothing could be laid out on the page.
  if (guidespec::PrintRichEditCtrl(*m_preview->document(), &printer, title) == 0) {
    ShowMessage(tr("The page is too small to print on."), IUserInterface::Ok, IUserInterface::Stop);
  }
}

void CDlgCeilingReport::OnSelectItems() {
  // Without an installed sheet nothing happens.
  if (!ItemsSheetHandler()) return;
  ItemsSheetHandler()(this, m_document, m_session.OwnSystem(), m_types->currentText());
  // The text is generated again whatever the sheet returned, and edits are lost.
  GenerateReport();
}

void CDlgCeilingReport::accept() {
  // With no template chosen in the list the remembered name stays.
  const QString name =
      m_templates->currentIndex() >= 0 ? m_templates->currentText() : m_report.GetTemplateName();
  m_session.Accept(name);
  QDialog::accept();
}

void CDlgCeilingReport::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Without a parent there is no main window to follow the dialog.
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  if (!main) return;
  if (isMinimized()) {
    m_wasMinimised = true;
    // The follower records whether the main window was maximised, so that a restore can bring back
    // that state.
    m_follower.DialogMinimised(main->isMaximized());
    main->showMinimized();
  } else if (m_wasMinimised) {
    m_wasMinimised = false;
    switch (m_follower.DialogRestored()) {
      case CMinimiseFollower::Show::Maximise:
        main->showMaximized();
        break;
      case CMinimiseFollower::Show::Restore:
        main->showNormal();
        break;
      // Any other answer from the follower leaves the main window as it is.
      default:
        break;
    }
  }
}

// Shows the stored text in a wrapped label with a single OK button.
CDlgCeilingReportWarning::CDlgCeilingReportWarning(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Guide Specification Not Available"));
  setObjectName(QStringLiteral("guideSpecWarning"));
  auto* text = new QLabel(CStringTable::Load(CGuideSpecSession::kNoGuideSpecText), this);
  text->setWordWrap(true);
  text->setMinimumWidth(320);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons, 0, Qt::AlignHCenter);
}
