#pragma once
// Printing from the command line, for scripts: `--print FILE` prints the
// drawing page of the project (with its table, as File > Print does) on the
// default printer, `--print-to OUT.pdf FILE` into a PDF file. No window opens
// and nothing waits for an answer: messages go to standard error, each naming
// the file, questions take their default answer. A file that cannot be
// opened prints nothing. No display is needed (the program takes the
// offscreen platform when none is given); the PDF gets the rights a new file
// of the user gets. Downloads that an update check left behind are cleaned up
// as at every start.

struct CCommandLine;

// Runs the printout that `line` asks for; the program's exit status: 0 when
// it was printed, 1 otherwise.
int RunCommandLinePrint(const CCommandLine& line);
