#pragma once
// What the gallery dialog decides: the sorted list of entry names, the
// selection, Delete, Insert into the active space of a document, and the
// preview of the selected entry. The dialog only shows it.

#include <QRect>
#include <QStringList>

class CPaintGallery;
class CQuantoraDoc;
class IPaintView;
class QPainter;

class CPaintGalleryDlgModel {
 public:
  // Inserted shapes go to the active space of `document`, whose transform
  // also scales polygon previews; `view` is repainted.
  CPaintGalleryDlgModel(CPaintGallery& gallery, CQuantoraDoc* document, IPaintView* view);

  // Sorted as a sorted list box sorts: letter case aside, ties in the order
  // the entries were added.
  const QStringList& Names() const { return m_names; }
  // -1 when nothing is selected.
  int Selection() const { return m_selection; }
  void Select(int index);
  // Delete and Insert are offered while the list has items.
  bool ButtonsEnabled() const { return !m_names.isEmpty(); }

  // Removes the selected entry from the gallery (no question); the item at
  // its place, or the new last one, is selected.
  void Delete();
  // Pastes the selected entry at the model origin through the copy buffer,
  // which holds afterwards what it held before. FALSE without a selection.
  bool Insert();

  // The preview of the selected entry in the device pixels of `rc`: a white
  // box with a black frame and the shape inside, inset by 10 pixels.
  void DrawPreview(QPainter& painter, const QRect& rc) const;

 private:
  CPaintGallery& m_gallery;
  CQuantoraDoc* m_document;
  IPaintView* m_view;
  QStringList m_names;
  int m_selection = -1;
};
