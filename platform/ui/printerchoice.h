#pragma once
// The printer and page chosen in Page Setup or Print Setup, kept by the
// application for the run, onto a QPrinter and back. The margins are kept
// apart (in 0.1 mm, in the profile) and printing places them itself.

class QPrinter;
class QWidget;

namespace printerchoice {

// Gives `printer` the printer and the page (size, orientation) chosen
// earlier in this run; a printer writing a PDF file takes only the page.
// Nothing when none was chosen: the default printer with its own page.
void Apply(QPrinter& printer);
// Keeps the printer and the page of `printer` for the rest of the run.
void Keep(const QPrinter& printer);
// After printing to a PDF file: mends the text the file gives a reader
// (Chinese text would extract as look-alike radicals). Nothing for a printer.
void FinishPdfFile(const QPrinter& printer);
// File > Print Setup: the print dialog for choosing the printer and its
// page only; OK keeps the choice. FALSE when cancelled.
bool RunPrintSetup(QWidget* parent);

}  // namespace printerchoice
