#pragma once
// What the Detailed Results page does, without widgets: the report of the
// current room in the long or short form, the report font kept in the
// profile, the file a save writes and what a copy puts on the clipboard.

#include <QByteArray>
#include <QFont>
#include <QString>

#include "acoustic/acousticexport.h"

class CAcousticSheetModel;
class QMimeData;
class QTextCursor;
class QTextDocument;

class ACOUSTIC_EXPORT CAcusticResultsModel {
 public:
  // Font heights are kept as negative pixel heights at 96 dpi.
  static constexpr int kDefaultFontHeight = -16;
  static constexpr int kDialogStartHeight = -24;

  explicit CAcusticResultsModel(CAcousticSheetModel& sheet) : m_sheet(sheet) {}

  bool ShortForm() const { return m_short; }
  void SetShortForm(bool shortForm) { m_short = shortForm; }

  // Computes the current room and builds its report with the stored font;
  // returns the RTF bytes, also kept as Rtf(). Throws what the report
  // throws (a room without its surface slots).
  QByteArray Build();
  const QByteArray& Rtf() const { return m_rtf; }

  // FONT_HEIGHT of ACOUSTIC_FONT: -16 when missing, 0 or not a number.
  static int FontHeight();
  // FONT_NAME of ACOUSTIC_FONT: "Courier New" when missing or empty.
  static QString FontName();
  // The font the font dialog starts with (a missing height counts as -24).
  static QFont DialogFont();
  // Stores the chosen face and size as FONT_NAME and FONT_HEIGHT.
  static void StoreFont(const QFont& chosen);
  static int HeightFromPoints(double points);
  static double PointsFromHeight(int height);

  // The file a save writes: a name without a suffix gets ".rtf".
  static QString SavePath(const QString& chosen);
  // Writes the report: text for a ".txt" name, else the built RTF.
  bool Save(const QString& chosen, const QString& plainText, QString* error) const;

  // The RTF reader gives tab stops, indents and spacing in points as layout
  // units, while fonts follow the device's resolution: this scales them to a
  // layout of `dpi` dots per inch, so columns keep their place beside the text.
  static void ScaleLayoutUnits(QTextDocument& document, double dpi);

  // RTF, HTML and text of what `cursor` selects in `document`, or of the
  // whole report (its built RTF) when it selects nothing. `unitsDpi`: what
  // the document was scaled to (ScaleLayoutUnits). The caller owns it.
  QMimeData* MimeData(const QTextDocument& document, const QTextCursor& cursor,
                      double unitsDpi = 72.0) const;

 private:
  CAcousticSheetModel& m_sheet;
  bool m_short = false;
  QByteArray m_rtf;
};
