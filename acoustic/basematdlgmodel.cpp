/*
 * Supplies the base material dialog with a sorted list of names and decides whether a chosen name
 * may be taken. The name must match the recordset exactly; when a basic material is being changed,
 * it must also not be one of the surface's treatments.
 */
#include "acoustic/basematdlgmodel.h"

#include <algorithm>

#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticstrings.h"
#include "platform/uiseam.h"

QStringList SortedNames(CRecordset* rows) {
  QStringList names;
  if (!rows) return names;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    names << rows->GetFieldString(QStringLiteral("NAME"));
  // The cursor goes back to the first row so the recordset is left at its start for whoever reads
  // it next.
  rows->MoveFirst();
  // A stable sort keeps names that differ only in case in their recordset order.
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return names;
}

QStringList CBaseMatDlgModel::Names() const { return SortedNames(m_rows); }

bool CBaseMatDlgModel::Accept(const QString& name) {
  if (!m_rows) return false;
  bool found = false;
  for (m_rows->MoveFirst(); !m_rows->IsEOF() && !found; m_rows->MoveNext())
    found = m_rows->GetFieldString(QStringLiteral("NAME")) == name;
  m_rows->MoveFirst();
  if (!found) return false;
  if (m_change && m_chain) {
    // Entry 0 of the chain is the basic material itself, so starting at 1 checks only the
    // treatments, and choosing the current basic name again passes.
    for (std::size_t i = 1; i < m_chain->size(); ++i) {
      if ((*m_chain)[i].name == name) {
        ShowMessage(acousticstrings::Message(62), IUserInterface::Ok, IUserInterface::Stop);
        return false;
      }
    }
  }
  m_name = name;
  return true;
}
