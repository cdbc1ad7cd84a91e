#pragma once
// The rows of the material lists as the results pages built them at the
// last fill. Writing a row's numbers in the user's format is most of what
// filling a page costs, and after a change of the plan most rows show what
// they showed before: a row built from the same values, with the same
// number in its list, on a page of the same kind, is taken as it was.

#include <QHash>
#include <QLocale>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "results/resultsgrid.h"

class CElementResults;

class CSectionRowMemo {
 public:
  // What a row of a material list is built from.
  class Values {
   public:
    // `number`: the row's number in its list; `mode`: the kind of page
    // (its columns and what they show); `columns`: the page's width.
    Values(const CElementResults& item, int number, int mode, int columns);
    bool operator==(const Values& other) const;
    size_t Hash() const { return m_hash; }

   private:
    QString m_name;
    QString m_itemNumber;
    // The numbers as their bits: 0 and -0 are written apart.
    std::array<quint64, 9> m_numbers{};
    std::array<int, 4> m_counts{};
    size_t m_hash = 0;
  };

  // The row built from `values` at the last fill, now finished as that
  // fill left it; null when there is none, or when the numbers' format or
  // the units have changed since.
  const CResultsGrid::Row* Find(const Values& values);
  // `row` of the grid under way is built from `values`.
  void Built(const Values& values, int row);
  // The fill of `grid` has ended: the rows it built and the rows it found
  // are kept for the next fill, and the others let go. Rows it built from
  // the same values share their cells from now on.
  void Keep(CResultsGrid& grid);

 private:
  struct Kept {
    CResultsGrid::Row row;
    // The fill that built or found it last.
    unsigned fill = 0;
  };
  // The rows of the last fill, and those of the fill under way found or
  // built so far.
  QHash<Values, Kept> m_rows;
  std::vector<std::pair<Values, int>> m_built;
  unsigned m_fill = 1;
  // What the texts were written in at the last fill.
  QLocale m_locale;
  int m_units = -1;
  // The locale and units were compared since the last fill ended.
  bool m_checked = false;
};

inline size_t qHash(const CSectionRowMemo::Values& values, size_t seed = 0) {
  return values.Hash() ^ seed;
}
