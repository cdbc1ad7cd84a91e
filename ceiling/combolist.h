#pragma once
// The entries of a combo box as model code fills them: the dialogs wrap
// their QComboBox in it, tests use a plain list.

#include <QString>

class IComboList {
 public:
  virtual ~IComboList() = default;
  virtual void ResetContent() = 0;
  // Appends an entry; its index, or -1 when it could not be added.
  virtual int AddString(const QString& text) = 0;
  // Data carried by an entry (not owned).
  virtual void SetItemData(int index, const void* data) = 0;
};
