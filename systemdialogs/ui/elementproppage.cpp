/*
 * A property sheet page for one element's product, colour, price, discount and installation time.
 * The constructor sets only the caption and the tab icon. OnInitPage builds the widgets, and until
 * it has run m_products is null, which Refresh, Choose and OnApply use to tell a built page. User
 * choices go to the model, ShowValues and ShowCosts redraw from it, and each user change marks the
 * page modified. On apply, the sheet's first built page runs AsksToReturn for every built page
 * before any page confirms, and it queues a switch to a page that refuses.
 */
#include "systemdialogs/ui/elementproppage.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ui/numberfields.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"

CElementPropPage::CElementPropPage(std::unique_ptr<CElementPropPageModel> model, QWidget* parent)
    // A "&" of a caption ("C&W Wedges") is text, not a mnemonic.
    : CPropertyPage(QString(model->Caption()).replace(QLatin1Char('&'), QLatin1String("&&")),
                    parent),
      m_model(std::move(model)) {
  // The tab shows whether a product is chosen even before the page's widgets exist.
  UpdateTabLight();
}

CElementPropPage::~CElementPropPage() = default;

// A 13-pixel disc on a transparent 20×20 pixmap: green when a product is chosen, red when none is.
// The 3.5 offset puts the 1-pixel antialiased outline on pixel centres.
QIcon CElementPropPage::LightIcon(bool chosen) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(chosen ? QColor(0, 170, 0) : QColor(210, 0, 0));
  p.drawEllipse(QRectF(3.5, 3.5, 13, 13));
  return QIcon(pixmap);
}

void CElementPropPage::UpdateTabLight() { SetTabIcon(LightIcon(m_model->Fields().IsChoiceMade())); }

void CElementPropPage::OnInitPage() {
  // The model is brought up to date before its fields are read for the labels below.
  m_model->ReloadIfStale();
  const CElementPriceModel& f = m_model->Fields();
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_form = form;
  m_products = new QComboBox(this);
  m_products->setObjectName(QStringLiteral("productList"));
  m_products->setToolTip(tr("The product of this element"));
  m_products->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* productLabel = new QLabel(tr("Prod&uct:"), this);
  productLabel->setBuddy(m_products);
  form->addRow(productLabel, m_products);
  // Without colours, m_colours stays null, and FillColourList and the tab order check for that.
  if (m_model->HasColours()) {
    m_colours = new QComboBox(this);
    m_colours->setObjectName(QStringLiteral("colourList"));
    m_colours->setToolTip(tr("The colour of the chosen product"));
    m_colours->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* colourLabel = new QLabel(tr("C&olour:"), this);
    colourLabel->setBuddy(m_colours);
    form->addRow(colourLabel, m_colours);
    connect(m_colours, &QComboBox::activated, this, &CElementPropPage::OnColourChosen);
  }
  m_itemNr = new QLabel(this);
  m_itemNr->setObjectName(QStringLiteral("itemNr"));
  m_itemNr->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(tr("ID Number:"), m_itemNr);
  if (m_model->ShowsSizes()) {
    m_face = new QLabel(this);
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setToolTip(tr("Width of the visible face"));
    form->addRow(tr("Face:"), m_face);
    m_length = new QLabel(this);
    m_length->setObjectName(QStringLiteral("length"));
    m_length->setToolTip(tr("Stock length of one piece"));
    form->addRow(tr("Length:"), m_length);
  }
  m_dataSheet = new QLabel(this);
  m_dataSheet->setObjectName(QStringLiteral("dataSheet"));
  m_dataSheet->setTextFormat(Qt::PlainText);
  form->addRow(tr("Data sheet:"), m_dataSheet);
  layout->addLayout(form);

  auto* box = new QGroupBox(tr("Price and installation"), this);
  auto* grid = new QFormLayout(box);
  // A field left with a text that is no number shows the value stored.
  auto makeEdit = [this](const char* name, const QString& tip,
                         QString (CElementPriceModel::*stored)() const) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    auto* v = new CNumberValidator(0.0, 1e9, CElementPriceModel::kTimeDecimals, e);
    v->SetStoredText([this, stored] { return (m_model->Fields().*stored)(); });
    e->setValidator(v);
    e->setToolTip(tip);
    // The field is as wide as sixteen '0' digits.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
    return e;
  };
  m_price =
      makeEdit("price", tr("Price per unit before the discount"), &CElementPriceModel::PriceText);
  m_discount = makeEdit("discount", tr("Discount in percent"), &CElementPriceModel::DiscountText);
  m_time = makeEdit("instTime", tr("Installation time in hours per unit"),
                    &CElementPriceModel::TimeText);
  m_materialCost = new QLabel(this);
  m_materialCost->setObjectName(QStringLiteral("materialCost"));
  m_labourCost = new QLabel(this);
  m_labourCost->setObjectName(QStringLiteral("labourCost"));
  // The carpenter rate is set once here, and ShowValues does not update it.
  m_rate = new QLabel(f.CarpenterRateText(), this);
  auto addRow = [&](const QString& text, QWidget* w) {
    auto* label = new QLabel(text, box);
    label->setBuddy(w);
    grid->addRow(label, w);
  };
  addRow(f.PriceFieldLabel(), m_price);
  addRow(tr("&Discount (%):"), m_discount);
  addRow(f.CostLabel(), m_materialCost);
  addRow(f.TimeFieldLabel(), m_time);
  addRow(tr("Carpenter rate:"), m_rate);
  addRow(f.CostLabel(), m_labourCost);
  layout->addWidget(box);
  QPushButton* restore = nullptr;
  if (m_model->HasRestoreDefaults()) {
    restore = new QPushButton(tr("&Restore Default Values"), this);
    restore->setObjectName(QStringLiteral("restoreDefaults"));
    restore->setToolTip(tr("Catalogue price and installation time, no discount"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(restore);
    layout->addLayout(row);
    connect(restore, &QPushButton::clicked, this, &CElementPropPage::OnRestoreDefaults);
  }
  layout->addStretch();

  // The first fill and display happen before the signal connections below are made.
  FillProductList();
  ShowValues();

  connect(m_products, &QComboBox::activated, this, &CElementPropPage::OnProductChosen);
  connect(m_price, &QLineEdit::textEdited, this, [this](const QString& t) {
    // The page is marked modified even when the text is not accepted. The refused entry is then
    // reported by EntryProblem when AsksToReturn runs on apply.
    if (m_model->Fields().EditPrice(t)) ShowCosts();
    SetModified(true);
  });
  connect(m_discount, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (m_model->Fields().EditDiscount(t)) ShowCosts();
    SetModified(true);
  });
  connect(m_time, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (m_model->Fields().EditTime(t)) ShowCosts();
    SetModified(true);
  });
  connect(m_dataSheet, &QLabel::linkActivated, this, [](const QString& link) {
    // Only links that IsOpenableDataSheetLink accepts are handed to the desktop.
    if (IsOpenableDataSheetLink(link)) QDesktopServices::openUrl(QUrl(link));
  });
  if (m_colours) {
    setTabOrder(m_products, m_colours);
    setTabOrder(m_colours, m_price);
  } else {
    setTabOrder(m_products, m_price);
  }
  setTabOrder(m_price, m_discount);
  setTabOrder(m_discount, m_time);
  if (restore) setTabOrder(m_time, restore);
}

// Fills the list from the model and selects the model's index. When index 0 is selected while a
// product is chosen, item 0 is renamed to that product's name.
void CElementPropPage::FillProductList() {
  m_products->clear();
  m_products->addItems(m_model->ListTexts());
  m_products->setCurrentIndex(m_model->CurrentIndex());
  // A product that the list does not hold (any more) shows by its name.
  if (m_model->CurrentIndex() == 0 && m_model->Fields().IsChoiceMade())
    m_products->setItemText(0, m_model->Fields().GetName());
}

void CElementPropPage::Refresh() {
  // A page that has not been built only updates its tab light.
  if (m_products) {
    FillProductList();
    ShowValues();
  }
  UpdateTabLight();
}

bool CElementPropPage::OnSetActive() {
  // Always allows the page to be shown, and redraws only when the model reloaded.
  if (m_model->ReloadIfStale()) Refresh();
  return true;
}

void CElementPropPage::ShowValues() {
  const CElementPriceModel& f = m_model->Fields();
  m_itemNr->setText(f.ItemNrText());
  if (m_face) m_face->setText(m_model->FaceText());
  if (m_length) m_length->setText(m_model->LengthText());
  FillColourList();
  m_price->setText(f.PriceText());
  m_discount->setText(f.DiscountText());
  m_time->setText(f.TimeText());
  const QString link = m_model->DataSheetLink();
  if (link.isEmpty()) {
    m_dataSheet->setTextFormat(Qt::PlainText);
    m_dataSheet->setText(QString());
  } else {
    m_dataSheet->setTextFormat(Qt::RichText);
    // The escaped link is used as both the target and the visible text.
    m_dataSheet->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()));
  }
  ShowCosts();
}

void CElementPropPage::ShowCosts() {
  m_materialCost->setText(m_model->Fields().MaterialCostText());
  m_labourCost->setText(m_model->Fields().LabourCostText());
}

void CElementPropPage::OnProductChosen(int index) {
  // The choice is made and shown before any notice appears, and choiceChanged is emitted even when
  // there is a notice.
  Choose(index);
  const QString notice = m_model->ChoiceNotice();
  if (!notice.isEmpty()) ShowMessage(notice, IUserInterface::Ok, IUserInterface::Exclamation);
  emit choiceChanged(index);
}

// Can run on a page that has not been built: the model, the tab light and the modified flag are
// still updated, but no widgets are touched.
void CElementPropPage::Choose(int index) {
  m_model->Choose(index);
  if (m_products) {
    m_products->setCurrentIndex(index);
    ShowValues();
  }
  UpdateTabLight();
  SetModified(true);
}

void CElementPropPage::FillColourList() {
  if (!m_colours) return;
  m_colours->clear();
  for (const ColourVariant& v : m_model->Colours()) m_colours->addItem(v.colour);
  // A product without colour variants shows "- ??? -"; no product, no colour.
  if (m_model->Colours().empty() && m_model->Fields().IsChoiceMade())
    m_colours->addItem(QString::fromLatin1(kUnknownColour));
  // With no colour variants, the last item is selected: the unknown-colour item when a product is
  // chosen, or index -1 (an empty combo with no selection) when none is.
  m_colours->setCurrentIndex(m_model->Colours().empty() ? m_colours->count() - 1
                                                        : m_model->ColourIndex());
}

void CElementPropPage::OnColourChosen(int index) {
  // The unknown-colour item sits at index Colours().size(), so choosing it is ignored.
  if (index < 0 || index >= static_cast<int>(m_model->Colours().size())) return;
  // Grid components of one system keep one colour unless the user insists.
  if (m_model->ColourMixes(index) &&
      ShowMessage(142, IUserInterface::OkCancel, IUserInterface::Exclamation) !=
          IUserInterface::IdOk) {
    // Any answer but OK redraws the page from the model, which puts the combo back on the stored
    // colour.
    ShowValues();
    return;
  }
  m_model->ChooseColour(index);
  ShowValues();
  SetModified(true);
}

void CElementPropPage::OnRestoreDefaults() {
  m_model->RestoreDefaults();
  ShowValues();
  SetModified(true);
}

// Returns true when the sheet must stay open: an entry was refused, or the user answered Yes to
// the model's confirmation question. An empty question never asks.
bool CElementPropPage::AsksToReturn() {
  // A price, discount or time the page refused keeps the sheet open.
  const QString problem = m_model->Fields().EntryProblem();
  if (!problem.isEmpty()) {
    ShowMessage(problem, IUserInterface::Ok, IUserInterface::Exclamation);
    return true;
  }
  const QString question = m_model->ConfirmQuestion();
  return !question.isEmpty() && ShowMessage(question, IUserInterface::YesNo,
                                            IUserInterface::Exclamation) == IUserInterface::IdYes;
}

// Only built pages take part. A page that is not the first built page skips the loop and confirms
// itself, and a page outside a sheet runs only its own check.
bool CElementPropPage::OnApply() {
  // The first shown page asks every shown page's question before any page
  // writes its element, so a refusal leaves the system as it was.
  if (CPropertySheet* sheet = Sheet()) {
    std::vector<CElementPropPage*> shown;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      if (auto* page = qobject_cast<CElementPropPage*>(sheet->GetPage(i)); page && page->m_products)
        shown.push_back(page);
    if (!shown.empty() && shown.front() == this)
      for (CElementPropPage* page : shown)
        if (page->AsksToReturn()) {
          // The sheet shows the refusing page (this one) first; the asking
          // page follows once the refusal is handled.
          QPointer<CPropertySheet> guardSheet(sheet);
          QPointer<CElementPropPage> guardPage(page);
          // The page switch is queued to run after this apply returns, and the guarded pointers
          // make it do nothing if the sheet or the page has been destroyed by then.
          QMetaObject::invokeMethod(
              sheet,
              [guardSheet, guardPage] {
                if (guardSheet && guardPage) guardSheet->SetActivePage(guardPage.data());
              },
              Qt::QueuedConnection);
          return false;
        }
  } else if (AsksToReturn()) {
    return false;
  }
  // The model confirms, and the page is marked unmodified, only when no page asked to return.
  m_model->Confirm();
  SetModified(false);
  return true;
}
