#pragma once
// The project documents open in the program, in the order they were
// created. The global results walk it; documents add and remove themselves.

#include <vector>

class CQuantoraDoc;

class COpenDocuments {
 public:
  static const std::vector<CQuantoraDoc*>& GetAll();
  static int GetCount() { return static_cast<int>(GetAll().size()); }
  static bool Contains(const CQuantoraDoc* document);

  // Called by the document's constructor and destructor.
  static void Add(CQuantoraDoc* document);
  static void Remove(const CQuantoraDoc* document);
};
