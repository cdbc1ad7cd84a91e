#pragma once
// The legend of a project space: a framed box on the plan that names the
// panel of every ceiling system, every item placed as a service in cells, and
// shows sample symbols of main-runner connectors, hangers, main runners and
// perimeter trims. Every space owns one; it is stored with the space.
//
// The legend keeps its size on the screen at every zoom: it is drawn, hit and
// measured through a transform of its own (zoom 100) that shows the first
// corner where the space's transform shows it. The second corner is in the
// model units of that transform.
//
// Its size follows its contents and font. The second corner is fitted when the
// contents (SetContent/UpdateContent) or the font (LoadFont) change, and when
// the legend is placed. The drawing lives with the view
// (view/legenddrawing.h) and never changes the legend.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "geometry/fpoint.h"
#include "platform/owninglist.h"

class CDrawContext;
class CGridSystem;
class CServices;
class CTransfer;

class CLegend : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using GridSystemList = COwningList<CGridSystem>;

  // Smallest row height, model units of the legend's own transform.
  static constexpr int kMinRowHeight = 200;
  // Rows of the box below the text block: four sample rows and one spare.
  static constexpr int kExtraRows = 5;
  // Room for the unmeasured system labels, logical units.
  static constexpr int kLabelRoom = 80;
  // The sample labels start this far right of the box, logical units.
  static constexpr int kSampleLabelIndent = 70;
  // Height of the legend font (20 points) when the profile names none.
  static constexpr int kDefaultFontPoints = 20;
  // Text ids of the labels of the four sample rows: main-runner connectors,
  // hangers, main runners, perimeter trims.
  static constexpr int kSampleLabelIds[4] = {166, 157, 149, 32895};

  // What the legend shows, built from the space's ceiling systems and
  // services.
  struct Content {
    // The text block as drawn: lines ending in "\n", the labels of the
    // systems included.
    QString text;
    // Every text whose extent sizes the box (the system labels are not
    // among them; the sample labels are).
    QStringList measured;
    // Rows of the text block.
    int rows = 0;
  };

  // The box size that a content takes in a font.
  struct Size {
    int width = 0;        // model units of the legend's transform
    int rowHeight = 0;    // model units of the legend's transform, at least 200
    int rows = 0;         // rows of the text block
    QSize largestExtent;  // the largest text extent, logical units
    int BoxHeight() const { return (rows + kExtraRows) * rowHeight; }
  };

  // Not placed, not selected, corners (0, 0), the font of the profile and the
  // contents of an empty space.
  CLegend();
  CLegend(const CLegend&) = default;
  CLegend& operator=(const CLegend&) = default;
  ~CLegend() override;

  // ---- font and contents ---------------------------------------------------
  // Remakes the font from the profile (section LEGEND_PROP: FONT_NAME, with
  // the language font face as default, and FONT_SIZE, a font height in
  // logical units: negative for the character height, positive for the cell
  // height, 0 or missing for 20 points) and fits the second corner.
  void LoadFont();
  const QFont& GetFont() const { return m_font; }
  // Takes the space's contents without moving a corner (after a file or a
  // snapshot is read, the stored corners stand as they were written).
  void SetContent(const CServices* services, const GridSystemList* systems);
  // Takes the space's contents and fits the second corner to them; the space
  // calls it whenever its ceiling systems or services change.
  void UpdateContent(const CServices* services, const GridSystemList* systems);
  // When placed: the second corner becomes the bottom-right corner of the box
  // that the contents take in the font. The Move and resize tools call it
  // when their drag ends.
  void FitToContent();
  // The size of the contents last taken, in the current font.
  Size GetContentSize() const;

  static Content BuildContent(const CServices* services, const GridSystemList* systems);
  static Size Measure(const Content& content, const QFont& font);

  // ---- geometry -------------------------------------------------------------
  // The transform the legend is drawn, hit and measured through.
  CTransfer LocalTransform(const CTransfer& transfer) const;
  // The first corner takes the smaller x and, when `upward`, the larger y
  // (else the smaller); the second corner the larger x and the other y. The
  // legend is placed and its second corner fitted to its contents.
  void SetCorners(const CFPoint& a, const CFPoint& b, bool upward);
  // Moves both corners so that the first corner is at `p`.
  void MoveTo(const CFPoint& p);
  // The second corner becomes `p` (the resize tool while it drags).
  void SetSecondCorner(const CFPoint& p) { m_second = p; }
  // Not placed: FALSE and no change. Otherwise selects the legend and returns
  // TRUE when `p` (model point of the space) lies inside it, else deselects
  // it and returns FALSE.
  bool HitTest(const CFPoint& p, const CTransfer& transfer);
  // The device rectangle of the stored corners, normalised and grown by 10 on
  // every side.
  QRect GetDeviceRect(const CDrawContext& dc, const CTransfer& transfer) const;
  // Widens min/max by the two corners, 1.0 beyond each coordinate that lies
  // outside; with `first` the box starts at the first corner. TRUE.
  bool ExtendBounds(CFPoint& min, CFPoint& max, bool first) const;
  // No longer placed; the corners stay.
  void Remove() { m_placed = false; }

  bool IsNotPlaced() const { return !m_placed; }
  bool IsSelected() const { return m_selected; }
  const CFPoint& GetFirstCorner() const { return m_first; }
  const CFPoint& GetSecondCorner() const { return m_second; }

 private:
  bool m_placed = false;
  bool m_selected = false;
  CFPoint m_first;
  CFPoint m_second;
  QFont m_font;
  Content m_content;
};
