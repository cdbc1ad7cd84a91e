#pragma once
// Printing from the command line, for scripts: `--print FILE` prints the
// drawing page of the project (with its table, as File > Print does) on the
// default printer, `--print-to OUT.pdf FILE` into a PDF file. No window opens
// and nothing waits for an answer: messages go to standard error, questions
// take their default answer. A file that cannot be opened prints nothing.

struct CCommandLine;

// Runs the printout that `line` asks for; the program's exit status: 0 when
// it was printed, 1 otherwise.
int RunCommandLinePrint(const CCommandLine& line);
