/*
 * Assembles the acoustic property sheet and registers with CAcoustic the function that runs it.
 * The runner opens the database only when data.path names an existing file and builds one
 * CAcousticSheetModel over the data. The three pages share that model for the length of the modal
 * run.
 */
#include "acoustic/ui/acousticsheet.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "acoustic/acoustic.h"
#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticreport.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/rtfbuilder.h"
#include "platform/rtfreader.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"

using acousticstrings::Load;

#include "acoustic/ui/acousticgraph.h"
#include "acoustic/ui/acusticdlg.h"
#include "acoustic/ui/acusticresults.h"

using acousticstrings::Load;

// --- The sheet ---

std::unique_ptr<CPropertySheet> MakeAcousticSheet(CAcousticSheetModel& model, QWidget* parent) {
  auto sheet = std::make_unique<CPropertySheet>(Load(69), parent);
  sheet->SetHelpButtonShown(false);
  // The pages appear as tabs in the order they are added.
  sheet->AddPage(new CAcusticDlg(model));
  sheet->AddPage(new CAcousticGraph(model));
  sheet->AddPage(new CAcusticResults(model));
  return sheet;
}

void InstallAcousticSheet() {
  CAcoustic::SetSheetRunner([](CAcousticData& data) -> int {
    // The database stays open while the sheet runs: the Data Window
    // chooses its materials from it.
    std::unique_ptr<CAcousticDatabase> db;
    // Without an existing file, the model gets an empty room-type list and a null database.
    if (!data.path.isEmpty() && QFileInfo::exists(data.path))
      db = std::make_unique<CAcousticDatabase>(data.path);
    CAcousticSheetModel model(data, CAcoustic::m_units,
                              db ? db->roomTypes() : std::vector<AcousticRoomType>{});
    model.SetDatabase(db.get());
    IMainFrame* frame = IMainFrame::Get();
    auto sheet = MakeAcousticSheet(model, frame ? frame->Window() : nullptr);
    // Locals are destroyed in reverse order, so the sheet goes before the model, and the model
    // before the database it was given. The runner returns 1 for Accepted and 0 otherwise.
    return sheet->exec() == QDialog::Accepted ? 1 : 0;
  });
}
