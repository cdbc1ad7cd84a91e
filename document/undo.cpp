#include "document/undo.h"

#include <new>
#include <utility>

#include "platform/archive.h"

CCompressedMemFile::CCompressedMemFile(int growSize) : m_growSize(growSize > 0 ? growSize : 1) {
  m_data.reserve(m_growSize);
}

void CCompressedMemFile::Detach() {
  m_data.clear();
  m_data.squeeze();
}

bool CCompressedMemFile::SetFilePath(const QString& path) {
  if (path.isNull()) return false;
  m_path = path;
  return true;
}

CUndo::CUndo(int levelLimit, int growSize) : m_growSize(growSize), m_levelLimit(levelLimit) {}

CUndo::~CUndo() {
  ClearUndoList();
  ClearRedoList();
}

void CUndo::CheckPoint() {
  SetModifiedFlag(true);
  if (m_suspendCount > 0) return;
  ClearRedoList();
  // Two tries: the second after dropping the whole history to make room.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      // The oldest snapshot, which the new one pushes off a full list, lends
      // the new one its memory: a large plan's snapshot is written into pages
      // already in use instead of fresh ones.
      std::unique_ptr<CCompressedMemFile> snapshot;
      if (static_cast<int>(m_undoList.GetCount()) > m_levelLimit)
        snapshot = m_undoList.RemoveTail();
      if (!snapshot) snapshot = std::make_unique<CCompressedMemFile>(m_growSize);
      Store(*snapshot);
      AddUndo(std::move(snapshot));
      return;
    } catch (const std::bad_alloc&) {
      ClearUndoList();
    }
  }
}

CUserMessages CUndo::Undo() {
  CUserMessages messages;
  if (!CanUndo()) return messages;
  AddRedo(m_undoList.RemoveHead());
  if (Load(*m_undoList.GetHead(), &messages)) return messages;
  // The older state cannot be read: the project stays as it was, at the
  // state we came from.
  m_undoList.AddHead(m_redoList.RemoveHead());
  return messages;
}

CUserMessages CUndo::Redo() {
  CUserMessages messages;
  if (!CanRedo()) return messages;
  // Unreadable, the snapshot stays on the redo list and the project as it was.
  if (Load(*m_redoList.GetHead(), &messages)) AddUndo(m_redoList.RemoveHead());
  return messages;
}

void CUndo::AddUndo(std::unique_ptr<CCompressedMemFile> snapshot) {
  if (!snapshot) return;
  if (static_cast<int>(m_undoList.GetCount()) > m_levelLimit) m_undoList.RemoveTail();
  m_undoList.AddHead(std::move(snapshot));
}

void CUndo::AddRedo(std::unique_ptr<CCompressedMemFile> snapshot) {
  if (snapshot) m_redoList.AddHead(std::move(snapshot));
}

void CUndo::ClearUndoList() {
  for (auto& snapshot : m_undoList) snapshot->Detach();
  m_undoList.RemoveAll();
}

void CUndo::ClearRedoList() {
  for (auto& snapshot : m_redoList) snapshot->Detach();
  m_redoList.RemoveAll();
}

void CUndo::Store(CCompressedMemFile& snapshot) {
  snapshot.Data().resize(0);  // keeps the memory a recycled snapshot lends
  // A snapshot is about as long as the one before it: room for that much
  // (and a little more) saves growing the buffer step by step.
  if (const CCompressedMemFile* last = m_undoList.GetHead())
    snapshot.Data().reserve(last->GetLength() + last->GetLength() / 64 + m_growSize);
  {
    CArchive ar(&snapshot.Data());
    Serialize(ar);
  }
  // Kept for long: no more than twice its length.
  if (snapshot.Data().capacity() > 2 * snapshot.Data().size() + m_growSize)
    snapshot.Data().squeeze();
}

bool CUndo::Load(const CCompressedMemFile& snapshot, CUserMessages* messages) {
  OnBeforeSnapshotLoad();
  SetContentsAside();
  try {
    {
      CArchive ar(snapshot.Data());
      Serialize(ar);
    }
    // Dropped once the reading is over: the archive then no longer hears of
    // every object of the old contents as it goes.
    DropContentsSetAside();
    OnSnapshotLoaded();
    return true;
  } catch (const CArchiveException& e) {
    DeleteContents();
    RestoreContentsSetAside();
    OnSnapshotLoaded();
    CUserMessages failure;
    OnSnapshotLoadFailed(e.Reason(), failure);
    if (messages) messages->Append(failure);
    return false;
  }
}
