/*
 * Keeps the program-wide gallery of named annotation shapes and its file in the user data folder.
 * Each entry is a CShapeRecord with a name, and AddShape asks the user for a unique name. ToBytes
 * and ReadBytes write and read a count followed by the entries, and Load and Save move those bytes
 * to and from the file, reporting failures in a message box. A modified flag decides whether Save
 * writes at all.
 */
#include "annotations/paintgallery.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "annotations/paintbase.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/uiseam.h"

namespace {

const QString kCaption = QStringLiteral("Quantora");

// Error descriptions are cut as a 256-character buffer would cut them.
QString Description(const QString& text) { return text.left(255); }

}  // namespace

CPaintGallery& CPaintGallery::Instance() {
  static CPaintGallery gallery;
  return gallery;
}

void CPaintGallery::CNode::Write(CArchive& ar) const {
  ar.WriteString(name);
  CShapeRecord::Write(ar);
}

void CPaintGallery::CNode::Read(CArchive& ar) {
  const QString readName = ar.ReadString();
  CShapeRecord::Read(ar);
  // The name is kept only after the record has been read without throwing.
  name = readName;
  // The points may have changed, so the corners are computed again on demand.
  cornersComputed = false;
}

void CPaintGallery::CNode::ComputeBounds() {
  if (cornersComputed) return;
  for (const CDPoint& p : points) {
    // Corners are kept with y negated, so smallest.y comes from the largest stored y.
    const float negatedY = -p.y;
    smallest.x = std::min(smallest.x, p.x);
    smallest.y = std::min(smallest.y, negatedY);
    largest.x = std::max(largest.x, p.x);
    largest.y = std::max(largest.y, negatedY);
  }
  cornersComputed = true;
}

CPaintGallery::CNode* CPaintGallery::FindEntry(const QString& name) const {
  for (const auto& entry : m_entries)
    if (entry->name == name) return entry.get();
  return nullptr;
}

void CPaintGallery::RemoveEntry(const CNode* entry) {
  const auto before = m_entries.size();
  m_entries.remove_if([entry](const std::unique_ptr<CNode>& e) { return e.get() == entry; });
  // Only an actual removal marks the gallery modified.
  if (m_entries.size() != before) m_modified = true;
}

void CPaintGallery::Clear() {
  m_entries.clear();
  m_modified = false;
}

bool CPaintGallery::AddShape(const CPaintBase& shape) {
  QString name;
  // A cancelled prompt adds nothing.
  if (!UserInterface().AskText(IUserInterface::GalleryItemName, name)) return false;
  // Names must be unique, and a duplicate is refused with a message.
  if (FindEntry(name)) {
    UserInterface().MessageBox(
        QStringLiteral("An item with this name already exists in the gallery."), IUserInterface::Ok,
        IUserInterface::Exclamation, kCaption);
    return false;
  }
  m_entries.push_back(std::make_unique<CNode>(name, shape));
  m_modified = true;
  return true;
}

QByteArray CPaintGallery::ToBytes() const {
  QByteArray bytes;
  CArchive ar(&bytes);
  ar.WriteDWord(static_cast<uint32_t>(m_entries.size()));
  for (const auto& entry : m_entries) entry->Write(ar);
  return bytes;
}

void CPaintGallery::ReadBytes(const QByteArray& bytes) {
  CArchive ar(bytes);
  const uint32_t count = ar.ReadDWord();
  // Each entry is read whole before it joins; a count beyond the data ends
  // at the first entry that is cut.
  for (uint32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<CNode>();
    entry->Read(ar);
    m_entries.push_back(std::move(entry));
  }
}

QString CPaintGallery::FilePath() {
  const QString folder = files::GetUserDataFolder();
  // Without a user data folder the path is empty, and Load and Save then do nothing.
  if (folder.isEmpty()) return QString();
  return folder + u'/' + QString::fromLatin1(kFileName);
}

void CPaintGallery::Load(const QString& path) {
  // A missing file is not an error: the gallery silently stays as it is.
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  QString error;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
  } else {
    const QByteArray bytes = file.readAll();
    file.close();
    try {
      ReadBytes(bytes);
    } catch (const CArchiveException& e) {
      error = QString::fromStdString(e.what());
    }
  }
  // The flag is reset whether or not reading worked, so the entries just loaded do not count as
  // changes to save.
  m_modified = false;
  if (error.isEmpty()) return;
  UserInterface().MessageBox(
      QStringLiteral("A problem occurred while accessing the gallery file. The gallery will not be "
                     "available.\nDescription of the error: %1")
          .arg(Description(error)),
      IUserInterface::Ok, IUserInterface::Exclamation, kCaption);
}

void CPaintGallery::Save(const QString& path) {
  if (!m_modified || path.isEmpty()) return;
  QString error;
  // On success nothing is shown; otherwise the error text, cut to 255 characters, goes into the
  // message.
  if (files::WriteFileAtomic(path, ToBytes(), &error)) return;
  UserInterface().MessageBox(
      QStringLiteral("A problem occurred while accessing the gallery file. The gallery will not be "
                     "saved.\nDescription of the error: %1")
          .arg(Description(error)),
      IUserInterface::Ok, IUserInterface::Exclamation, kCaption);
}

void LoadGallery() { CPaintGallery::Instance().Load(CPaintGallery::FilePath()); }

void SaveGallery() {
  CPaintGallery& gallery = CPaintGallery::Instance();
  // The flag is checked before the path is looked up, and Save tests it again itself.
  if (!gallery.IsModified()) return;
  gallery.Save(CPaintGallery::FilePath());
}
