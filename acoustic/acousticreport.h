#pragma once
// The acoustic report of one room as RTF text, and where it is saved.

#include <QByteArray>
#include <QString>

#include "acoustic/acousticexport.h"
#include "acoustic/rtfbuilder.h"

class CAcousticRoom;

struct ACOUSTIC_EXPORT AcousticReportInput {
  int units = 1;             // display unit code: 0, 1 metric; 2, 3 imperial
  bool shortForm = false;    // stop after the absorption areas
  double recommended = 0.0;  // recommended reverberation time of the room's type
};

// The report of `room` (its results must be computed); the builder gives the
// preamble. A room without its surface slots raises std::invalid_argument.
ACOUSTIC_EXPORT QString BuildAcousticReport(const CAcousticRoom& room,
                                            const AcousticReportInput& input,
                                            const CRtfBuilder& builder);

// Report files: plain text when the last suffix is "txt" in any case, else RTF.
enum class ReportFileFormat { Rtf, Text };
ACOUSTIC_EXPORT ReportFileFormat ReportFormatFor(const QString& path);
// Writes the file whole or not at all (temp file + rename); on failure false
// with the reason in `error`, the old file untouched.
ACOUSTIC_EXPORT bool SaveReportFile(const QString& path, const QByteArray& rtf,
                                    const QString& plainText, QString* error);
