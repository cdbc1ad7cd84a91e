#pragma once
// What the base material dialog decides, without widgets: the names it
// offers and whether a chosen name may close it.

#include <QString>
#include <QStringList>

#include "acoustic/acousticexport.h"
#include "acoustic/materialinfo.h"

class CRecordset;

class ACOUSTIC_EXPORT CBaseMatDlgModel {
 public:
  // A new basic material.
  explicit CBaseMatDlgModel(CRecordset* rows) : m_rows(rows) {}
  // A change of the basic material `current` of the surface whose list is
  // `chain` (basic material first, then its treatments).
  CBaseMatDlgModel(CRecordset* rows, const QString& current, const CMaterialChain* chain)
      : m_rows(rows), m_chain(chain), m_change(true), m_name(current) {}

  // False without a list of materials; the dialog then cannot be shown.
  bool Usable() const { return m_rows != nullptr; }
  bool Changing() const { return m_change; }
  // Every NAME of the list, sorted as the dialog's list shows them.
  QStringList Names() const;
  // The name shown at start: the current basic material, or empty.
  const QString& Name() const { return m_name; }

  // OK with `name` typed or chosen: false, and the dialog stays, when the
  // name is not in the list (exactly, silently) or is a treatment of the same
  // surface (message 62, "The selected material is already used as a
  // treatment material."). True takes the name.
  bool Accept(const QString& name);

 private:
  CRecordset* m_rows = nullptr;
  const CMaterialChain* m_chain = nullptr;
  bool m_change = false;
  QString m_name;
};

// The names of `rows` sorted case-insensitively (the order of a sorted list
// box), duplicates kept.
ACOUSTIC_EXPORT QStringList SortedNames(CRecordset* rows);
