#pragma once
// The acoustic property sheet: Data Window, Graphical Results and Detailed
// Results over one CAcousticSheetModel.

#include <QWidget>
#include <memory>

#include "acoustic/acousticsheetmodel.h"

class CPropertySheet;

// Builds the sheet (caption "Acoustic", no Help) with its three pages.
std::unique_ptr<CPropertySheet> MakeAcousticSheet(CAcousticSheetModel& model,
                                                  QWidget* parent = nullptr);
// Lets CAcoustic::EditData run the sheet.
void InstallAcousticSheet();
