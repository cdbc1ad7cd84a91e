#pragma once
// Generation of the straight grid lines of a ceiling system across its room:
// main lines (direction 0), cross lines (direction 1) and channel lines
// (direction 2), each cut by the room outline and the columns into pieces
// with a row number and a kind. Also the construction of the channel lines
// of H2J2 and QV2 systems from two offset line lists, the coincident-end
// test of the layout loop, and the removal of cross pieces and cells inside
// the bands of a band grid.

#include <QString>
#include <vector>

#include "ceiling/gridsettings.h"
#include "geometry/dpoint.h"

class CCells;
class CColumns;
class CPolyShape;

// What the generator reads besides the settings: the room and its columns,
// and where the end points of main and cross pieces go for the cell tracing.
struct CLineSource {
  CGridSettings& settings;
  const CPolyShape& outline;
  const CColumns* columns = nullptr;
  // Receives both end points of every main and cross piece, in the order the
  // pieces are made; null to skip.
  std::vector<CDPoint>* cellPoints = nullptr;
};

class CLineGeneration {
 public:
  enum Status {
    kGenerated = 0,
    // A spacing (module side, channel distance or band) that is not above 0.
    kBadSpacing = 1,
    // The spacing is so small against the room that the lines would not end
    // in reasonable time.
    kTooManyLines = 2,
  };
  // Most lines one family may have across a room.
  static constexpr double kMaxLinesPerFamily = 60000.0;

  // Empties `list` and fills it with the pieces of one family of parallel
  // lines at the settings' current grid angle (taken modulo 360). `counter`
  // (may be null) and `mode` (1 or 2) share the last-line decision of two
  // channel-line calls. Refused spacings leave `list` empty.
  static Status GenerateGridLines(const CLineSource& source, CGridSettings::LineList& list,
                                  int direction, int* counter, int mode);
  // Whether the family of `direction` can be generated at `angle` degrees
  // with the settings as they are: kGenerated, or the reason it cannot.
  static Status CheckSpacing(const CGridSettings& settings, const CPolyShape& outline,
                             int direction, int angle);
  // Where the first line of a family stands: what is left across the
  // room's frame past whole periods (0 for a room of whole periods, or of
  // one period or less), and the border the lines keep from the frame.
  struct Border {
    double leftover = 0.0;
    double border = 0.0;
  };
  // The border of the family of `direction` at `angle` degrees across
  // `outline`, as the generator places its lines.
  static Border BorderOf(const CGridSettings& settings, const CPolyShape& outline, int direction,
                         int angle);
  // The message shown for a refused family; empty for kGenerated.
  static QString SpacingMessage(Status status, int direction);

  // ---- channel lines of H2J2 and QV2 systems ---------------------------------
  // Replaces every piece of an offset list by its pieces between the main
  // lines, each pushed 50 mm out at both ends; a piece's length field holds
  // the row number of the main line it reaches (-2 for an open end).
  static void SplitOffsetLineAtMainLines(const CGridSettings& settings,
                                         CGridSettings::LineList& list);
  // Empties the channel lines and fills them with pieces taken by turns from
  // the two split offset lists.
  static void MergeOffsetLineLists(CGridSettings& settings, CGridSettings::LineList& a,
                                   CGridSettings::LineList& b);
  // Takes the head row of `first` (and of `second` when given) into the
  // channel lines under the row number `row`.
  static void MergeRowPair(CGridSettings& settings, int row, CGridSettings::LineList* first,
                           CGridSettings::LineList* second);
  // The keep-or-drop rule for the head piece of `list` with value `value`.
  static void KeepOrDropPiece(CGridSettings& settings, CGridSettings::LineList& list, int value,
                              int* kept, int* dropped, int* otherKept, int* otherDropped,
                              int newRow, int row);
  // The head piece's value (its length field truncated) when its row is
  // `row`, else -1. Drop deletes the head piece; Move moves it to the tail of
  // the channel lines with the row number `newRow`.
  static int PeekHeadPiece(const CGridSettings::LineList& list, int row);
  static int DropHeadPiece(CGridSettings::LineList& list, int row);
  static int MoveHeadPiece(CGridSettings& settings, CGridSettings::LineList& list, int row,
                           int newRow);
  // Empties `target` and moves every piece of `source` to the head of it, so
  // `target` holds them in reverse order.
  static void CopyListReversed(CGridSettings::LineList& target, CGridSettings::LineList& source);
  // Every piece's length becomes the distance of its ends.
  static void UpdateSegmentLengths(CGridSettings::LineList& list);

  // ---- tests and counts --------------------------------------------------------
  // False when an end of a main piece equals an end of a cross piece once
  // both are rounded to hundredths of a millimetre; true otherwise.
  static bool HasNoCoincidentEnds(const CGridSettings& settings);
  // Pairs of pieces (one of each list) that cross or overlap.
  static int CountCrossings(const CGridSettings::LineList& first,
                            const CGridSettings::LineList& second);

  // ---- band grids ----------------------------------------------------------------
  // Deletes the cross pieces (and cells) lying between the middle line of a
  // band and its far edge line.
  static void RemoveBandCrossSegments(CGridSettings::LineList& crossLines,
                                      const CGridSettings::LineList& mainLines);
  static void RemoveBandCells(CCells& cells, const CGridSettings::LineList& mainLines);
};
