#pragma once
// One line filter of the data-file reader: a test of one column's text.

#include <string>

#include "datafile/quantorabaseexport.h"
#include "platform/archive.h"

class QUANTORA_BASE_EXPORT CQuantoraFilter : public CObject {
 public:
  // Direction 0: the column's text must contain the filter text.
  // Any other direction: the filter text must contain the column's text.
  static constexpr int kColumnContainsText = 0;
  static constexpr int kTextContainsColumn = 1;

  CQuantoraFilter() = default;
  CQuantoraFilter(int column, std::string text, int direction);

  int GetColumnIndex() const { return m_column; }
  int GetDirection() const { return m_direction; }
  const std::string& GetText() const { return m_text; }

  // Case-sensitive substring test; an empty text is contained in every text.
  bool Accepts(const std::string& columnText) const;

  // Filters are never stored; the class takes part in archives as an empty record.
  const char* GetClassName() const override;
  void Serialize(CArchive& ar) override;

 private:
  int m_column = 0;     // zero-based column index
  int m_direction = 0;  // see kColumnContainsText / kTextContainsColumn
  std::string m_text;
};
