#pragma once
// The user's collection of named annotation shapes, kept from one run to the
// next in "quantora.gal" in the per-user data folder: loaded at start-up,
// written at exit when it has changed.
//
// File: the entry count (4 bytes), then per entry its name (archive string)
// and the shape's record (see CShapeRecord). No header, no version.

#include <QString>
#include <list>
#include <memory>

#include "annotations/shaperecord.h"

class CPaintBase;

class CPaintGallery {
 public:
  static constexpr const char* kFileName = "quantora.gal";

  class CNode : public CShapeRecord {
   public:
    CNode() = default;
    CNode(const QString& entryName, const CPaintBase& shape)
        : CShapeRecord(shape), name(entryName) {}

    void Write(CArchive& ar) const;
    void Read(CArchive& ar);
    // The preview corners: smallest and largest x and negated y, once.
    void ComputeBounds();

    QString name;
    CDPoint largest;
    CDPoint smallest{3.4028234663852886e38, 3.4028234663852886e38};
    bool cornersComputed = false;
  };
  using EntryList = std::list<std::unique_ptr<CNode>>;

  CPaintGallery() = default;
  CPaintGallery(const CPaintGallery&) = delete;
  CPaintGallery& operator=(const CPaintGallery&) = delete;
  virtual ~CPaintGallery() = default;

  // The program's one gallery.
  static CPaintGallery& Instance();

  EntryList& GetList() { return m_entries; }
  const EntryList& GetList() const { return m_entries; }
  bool IsModified() const { return m_modified; }
  void SetModified(bool modified = true) { m_modified = modified; }
  // The first entry named exactly `name`, or null.
  CNode* FindEntry(const QString& name) const;
  // Removes and destroys `entry`; the gallery is modified.
  void RemoveEntry(const CNode* entry);
  // Empties the gallery, not modified (tests, and before a load).
  void Clear();

  // Asks for a name (a gallery-name question of the user-interface seam) and
  // adds the shape under it; a name already in the gallery is refused with a
  // message. FALSE when nothing was added.
  bool AddShape(const CPaintBase& shape);

  // The entries as the file holds them. Writing writes every entry.
  QByteArray ToBytes() const;
  // Reads entries and appends them one by one: on a damaged file the entries
  // read whole stay and CArchiveException is raised.
  void ReadBytes(const QByteArray& bytes);

  // "quantora.gal" in the per-user data folder; empty when the folder cannot
  // be had.
  static QString FilePath();
  // Start-up: reads the file when it exists. A damaged file keeps the
  // entries read before the damage and shows a message; the gallery stays
  // unmodified.
  void Load(const QString& path);
  // Exit: writes the file, through a temporary file, when the gallery is
  // modified; a failure leaves the old file whole and shows a message.
  void Save(const QString& path);

 private:
  bool m_modified = false;
  EntryList m_entries;
};

// The application's start-up and shut-down steps for the gallery.
void LoadGallery();
void SaveGallery();
