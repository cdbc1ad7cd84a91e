/*
 * Keeps the open documents in one function-local static vector, which is built on its first use,
 * so it exists before any document adds itself; Add ignores null and appends each pointer only
 * once, and Remove drops it.
 */
#include "document/opendocuments.h"

#include <algorithm>

namespace {

std::vector<CQuantoraDoc*>& documents() {
  static std::vector<CQuantoraDoc*> list;
  return list;
}

}  // namespace

const std::vector<CQuantoraDoc*>& COpenDocuments::GetAll() { return documents(); }

bool COpenDocuments::Contains(const CQuantoraDoc* document) {
  const auto& list = documents();
  return std::find(list.begin(), list.end(), document) != list.end();
}

void COpenDocuments::Add(CQuantoraDoc* document) {
  if (document && !Contains(document)) documents().push_back(document);
}

void COpenDocuments::Remove(const CQuantoraDoc* document) {
  auto& list = documents();
  list.erase(std::remove(list.begin(), list.end(), document), list.end());
}
