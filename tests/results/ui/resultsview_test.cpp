// The results pane through its real widgets, offscreen: the pages switch
// with the tabs and the document's page, values typed into the grid reach
// the project (text where a number belongs is refused), a double click asks
// for the ceiling system's element, the pane prints to PDF and mails the
// page with an attachment that is gone afterwards.
#include "results/ui/resultsview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "../sampleresults.h"
#include "ceiling/gridsystem.h"
#include "document/documentresults.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "results/resultspane.h"
#include "results/resultsstrings.h"
#include "results/ui/quantoragridctrl.h"
#include "shell/quantoraapp.h"

namespace {

class ResultsViewJourney : public ::testing::Test {
 protected:
  ResultsViewJourney() : m_units(0) {
    CQuantoraApp& app = CQuantoraApp::Instance();
    app.WriteProfileString("GENERAL_OPTIONS", "REGEMAILTEMPPATH",
                           QStringLiteral(QUANTORA_SOURCE_DIR "/data/email"));
    app.WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "ENG");
    m_view = std::make_unique<CResultsView>(m_doc);
    m_view->resize(900, 400);
    m_view->show();
    LoadSample();
  }

  // The sample results stand for the project's take-off.
  void LoadSample() {
    const CProjectCosts costs = sampleresults::SampleCosts();
    CDocumentResults::SetProjectCosts(m_doc, costs);
    m_doc.GetResults().Clear();
    sampleresults::FillSample(m_doc.GetResults(), costs);
    m_doc.SetRecalculation(0);
    m_doc.UpdateAllViews(nullptr);
  }

  CQuantoraGridCtrl& Grid() { return *m_view->Grid(); }

  QModelIndex IndexOf(int labelColumn, int label, int column) {
    const int row = CResultsPage::FindLabel(Grid().Grid(), labelColumn, label);
    EXPECT_GE(row, 0);
    return Grid().Model().index(row - Grid().Grid().GetFixedRowCount(), column);
  }

  // Types `text` into the cell as a user does: the editor opens with a key
  // press, Enter ends the edit.
  // `taken` tells when the pane has taken the edit (it does so once the
  // editor has closed).
  void Type(const QModelIndex& index, const QString& text,
            const std::function<bool()>& taken = {}) {
    Grid().setCurrentIndex(index);
    Grid().edit(index);
    auto* editor = Grid().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);
    if (taken) {
      EXPECT_TRUE(QTest::qWaitFor(taken, 5000));
    }
    // The closed editor goes before the next edit looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  UnitsScope m_units;
  CScopedRecordingUserInterface m_ui;
  CQuantoraDoc m_doc;
  std::unique_ptr<CResultsView> m_view;
};

TEST_F(ResultsViewJourney, TabsSwitchPagesAndEditsReachTheProject) {
  EXPECT_EQ(m_view->GetPage(), CResults::kPageDetailed);
  EXPECT_EQ(m_view->Tabs()->count(), 4);
  EXPECT_EQ(m_view->Tabs()->tabText(0), "Detailed results");
  EXPECT_EQ(m_view->ToolBar()->actions().size(), 4);

  // The Detailed page: a word is refused, a number is taken.
  Type(IndexOf(1, kStrWastePercent, 2), "lots");
  EXPECT_EQ(m_doc.GetSettings().GetCosts().waste, 5);
  EXPECT_EQ(IndexOf(1, kStrWastePercent, 2).data().toString(), "5");
  Type(IndexOf(1, kStrWastePercent, 2), "9",
       [this] { return m_doc.GetSettings().GetCosts().waste == 9; });
  EXPECT_EQ(m_doc.GetSettings().GetCosts().waste, 9);
  EXPECT_TRUE(m_doc.IsModified());

  // The tabs choose the document's page.
  LoadSample();
  QTest::mouseClick(m_view->Tabs(), Qt::LeftButton, {}, m_view->Tabs()->tabRect(1).center());
  EXPECT_EQ(m_doc.GetResults().GetResultsPage(), CResults::kPageOverheadProfit);
  EXPECT_EQ(m_view->GetPage(), CResults::kPageOverheadProfit);
  Type(IndexOf(0, kStrForeman, 1), "61.5",
       [this] { return m_doc.GetSettings().GetCosts().foremanRate == 61.5; });
  EXPECT_DOUBLE_EQ(m_doc.GetSettings().GetCosts().foremanRate, 61.5);

  // The Results menu sets the page in the document; the tab follows.
  LoadSample();
  m_doc.GetResults().SetResultsPage(CResults::kPageOrderForm);
  m_doc.UpdateAllViews(nullptr);
  EXPECT_EQ(m_view->Tabs()->currentIndex(), 3);
  m_doc.SetModifiedFlag(false);
  Type(IndexOf(1, kStrOrderNumber, 2), "Z-99", [this] { return m_doc.IsModified(); });
  EXPECT_TRUE(m_doc.IsModified());
  m_doc.ApplyOrderFormEdits();
  EXPECT_EQ(m_doc.GetResults().GetOrderFormText(CResults::kOrderNumber), "Z-99");
}

TEST_F(ResultsViewJourney, DoubleClickAsksForTheElementOfTheRow) {
  auto system = std::make_unique<CGridSystem>();
  CGridSystem* first = m_doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  int asked = -1;
  CGridSystem* shown = nullptr;
  CResultsView::SetItemsSheet([&](QWidget*, CQuantoraDoc&, CGridSystem& s, int kind) {
    asked = kind;
    shown = &s;
    return 0;
  });
  LoadSample();
  const QModelIndex hanger = [&] {
    for (int r = 0; r < Grid().Model().rowCount(); ++r) {
      const QModelIndex i = Grid().Model().index(r, 1);
      if (i.data().toString() == "Hanger 500") return i;
    }
    return QModelIndex();
  }();
  ASSERT_TRUE(hanger.isValid());
  Grid().scrollTo(hanger);
  const QRect cell = Grid().visualRect(hanger);
  // A double click is a press and release followed by the double click.
  QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
  QTest::qWait(20);
  EXPECT_EQ(asked, 6);
  EXPECT_EQ(shown, first);
  EXPECT_EQ(m_doc.GetActiveGridSystem(), first);
  // The heading row asks for nothing.
  asked = -1;
  m_view->OnRowDoubleClicked(1);
  EXPECT_EQ(asked, -1);
  CResultsView::SetItemsSheet({});
}

TEST_F(ResultsViewJourney, PrintsThePageShownToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QPdfWriter writer(dir.filePath("page.pdf"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  EXPECT_GE(m_view->PrintTo(writer), 1);
  EXPECT_GT(QFileInfo(dir.filePath("page.pdf")).size(), 0);
  // Printing leaves the page as it was.
  EXPECT_EQ(m_view->GetPage(), CResults::kPageDetailed);
}

TEST_F(ResultsViewJourney, MailsThePageAndRemovesTheAttachmentAfterwards) {
  m_doc.GetUserAdress().Set("ACME PROJECT_CITY", "Ann", "1 Road", "", "Leeds", "UK", "0123",
                            "ann@acme.example");
  m_doc.GetCustomerAdress().Set("Client Co", "Bob", "2 Lane", "", "York", "UK", "0456",
                                "bob@client.example");
  const QString body = m_view->BuildEmailBody();
  EXPECT_TRUE(body.contains("Dear Bob,"));
  EXPECT_TRUE(body.contains("ACME PROJECT_CITY\r\n"));
  EXPECT_TRUE(body.contains("York"));

  QString attachment;
  bool existed = false;
  QFileDevice::Permissions folderPermissions;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    poll.stop();
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->text().endsWith(".html")) attachment = edit->text();
    }
    existed = QFile::exists(attachment);
    folderPermissions = QFileInfo(QFileInfo(attachment).path()).permissions();
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  poll.start();
  m_view->Execute(CResultsView::kSendByEmail);
  ASSERT_FALSE(attachment.isEmpty());
  EXPECT_TRUE(existed);
  EXPECT_TRUE(QFileInfo(attachment).fileName().startsWith("results_"));
  // A folder of its own that only the user may enter, gone afterwards.
  EXPECT_EQ(int(folderPermissions & 0x0077), 0);
  EXPECT_FALSE(QFile::exists(attachment));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(attachment).path()));
}

}  // namespace
