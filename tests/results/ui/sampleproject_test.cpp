// A laid-out sample project seen through the results pane: a room of
// 7.2 m x 4.8 m with a ceiling system from the sample product data. Its
// results fill every page, and they are the same after the project was
// saved and opened again. With QUANTORA_SAMPLE_PROJECT set, the project is
// also written to that path (scripts/make-screenshot.sh shows it).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/quantoraapp.h"
#include "document/documentresults.h"
#include "document/projectdetails.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "results/guidespecsample.h"
#include "results/resultspane.h"
#include "results/ui/quantoragridctrl.h"
#include "results/ui/resultsview.h"

namespace {

void BuildSample(CQuantoraDoc& doc) {
  auto system = MakeSampleMeetingRoom();
  CGridSystem* added = doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  doc.SetActiveGridSystem(added);
  ShowMessages(doc.RecalculateAllGridSystems());
  doc.GetProjectDetails().projectName = QStringLiteral("Meeting room 2");
  doc.GetUserAdress().Set("Northern Ceilings Ltd", "Ann Baker", "1 Mill Road", "", "Leeds LS1",
                          "UK", "0113 496 0000", "ann@northern.example");
  doc.GetCustomerAdress().Set("Harbour Offices", "Bob Grey", "2 Quay Street", "", "Hull HU1", "UK",
                              "01482 000 000", "bob@harbour.example");
  doc.SetRecalculation(1);
  CDocumentResults::UpdateResults(doc);
}

TEST(SampleProject, ResultsFillThePagesAndSurviveSavingAndOpening) {
  CScopedRecordingUserInterface ui;
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetDataFileName(SampleDataFile("data_eng.db"));
  CQuantoraDoc doc;
  BuildSample(doc);
  // Laid out without complaint.
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_FALSE(doc.GetResults().GetPanelList().IsEmpty());
  ASSERT_FALSE(doc.GetResults().GetMainRunnerList().IsEmpty());

  CResultsView view(doc);
  QByteArray pages[CResultsPane::kTabCount];
  for (int tab = 0; tab < CResultsPane::kTabCount; ++tab) {
    view.OnChangedTab(tab);
    pages[tab] = view.Grid()->Grid().ToText();
    EXPECT_GT(view.Grid()->Grid().GetRowCount(), 5) << tab;
  }

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString path = dir.filePath("sample.quantora");
  if (qEnvironmentVariableIsSet("QUANTORA_SAMPLE_PROJECT"))
    path = qEnvironmentVariable("QUANTORA_SAMPLE_PROJECT");
  doc.GetResults().SetResultsPage(CResults::kPageDetailed);
  ASSERT_TRUE(doc.OnSaveDocument(path));

  CQuantoraDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path));
  reopened.SetRecalculation(1);
  CResultsView again(reopened);
  for (int tab = 0; tab < CResultsPane::kTabCount; ++tab) {
    again.OnChangedTab(tab);
    EXPECT_EQ(again.Grid()->Grid().ToText().toStdString(), pages[tab].toStdString()) << tab;
  }
}

}  // namespace
