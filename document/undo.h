#pragma once
// Snapshot undo and redo: after each edit the whole document is serialized
// into an in-memory file, and undoing loads the previous snapshot back. The
// document answers the three pure operations (its own Serialize,
// DeleteContents and SetModifiedFlag).

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>

#include "platform/owninglist.h"
#include "platform/usermessages.h"

class CArchive;

// One snapshot: an in-memory file. It compresses nothing; the name is kept
// for the callers that know it.
class CCompressedMemFile {
 public:
  explicit CCompressedMemFile(int growSize);
  CCompressedMemFile(const CCompressedMemFile&) = delete;
  CCompressedMemFile& operator=(const CCompressedMemFile&) = delete;

  QByteArray& Data() { return m_data; }
  const QByteArray& Data() const { return m_data; }
  qsizetype GetLength() const { return m_data.size(); }
  int GetGrowSize() const { return m_growSize; }
  // Empties the file and gives its memory back.
  void Detach();

  // A null path is refused (FALSE, the stored path stays).
  bool SetFilePath(const QString& path);
  const QString& GetFilePath() const { return m_path; }

 private:
  QByteArray m_data;
  int m_growSize;
  QString m_path;
};

class CUndo {
 public:
  using SnapshotList = COwningList<CCompressedMemFile>;
  static constexpr int kArchiveBufferSize = 4096;

  CUndo(int levelLimit, int growSize);
  CUndo(const CUndo&) = delete;
  CUndo& operator=(const CUndo&) = delete;
  virtual ~CUndo();

  // Marks the document modified and, unless snapshots are suspended, clears
  // the redo list and records a snapshot of the document at the head of the
  // undo list.
  void CheckPoint();
  // More than one snapshot: the head is the current state.
  bool CanUndo() const { return m_undoList.GetCount() > 1; }
  bool CanRedo() const { return !m_redoList.IsEmpty(); }
  // The head snapshot moves to the redo list and the new head is loaded.
  // Returns what the user is to be told when a snapshot cannot be read.
  CUserMessages Undo();
  // The head of the redo list goes back to the undo list and is loaded.
  CUserMessages Redo();

  // Drops the oldest snapshot once the list holds more than the level limit
  // plus the current state, then adds `snapshot` at the head.
  void AddUndo(std::unique_ptr<CCompressedMemFile> snapshot);
  void AddRedo(std::unique_ptr<CCompressedMemFile> snapshot);
  void ClearUndoList();
  void ClearRedoList();

  // The document serialized into / loaded from `snapshot`. Load sets the
  // document's contents aside and reads the snapshot in their place; they
  // are dropped once it reads whole. When it cannot be read the contents
  // set aside come back as they were: FALSE, and the reason added to
  // `messages` when given.
  void Store(CCompressedMemFile& snapshot);
  bool Load(const CCompressedMemFile& snapshot, CUserMessages* messages = nullptr);

  // While suspended (counted) CheckPoint only marks the document modified.
  void SuspendSnapshots() { ++m_suspendCount; }
  void ResumeSnapshots() {
    if (m_suspendCount > 0) --m_suspendCount;
  }
  bool IsSuspended() const { return m_suspendCount > 0; }

  const SnapshotList& GetUndoList() const { return m_undoList; }
  const SnapshotList& GetRedoList() const { return m_redoList; }
  int GetLevelLimit() const { return m_levelLimit; }
  int GetGrowSize() const { return m_growSize; }

  // Answered by the document.
  virtual void Serialize(CArchive& ar) = 0;
  virtual void DeleteContents() = 0;
  virtual void SetModifiedFlag(bool modified = true) = 0;

 protected:
  // Called when a snapshot could not be read back; the document adds what
  // the user is told to `messages`.
  virtual void OnSnapshotLoadFailed(const QString& reason, CUserMessages& messages) {
    (void)reason;
    (void)messages;
  }
  // Around every snapshot load: before the document is cleared, and after a
  // snapshot was read back whole.
  virtual void OnBeforeSnapshotLoad() {}
  virtual void OnSnapshotLoaded() {}
  // The contents a snapshot replaces: set aside before it is read, leaving
  // the document empty, then dropped when it read whole, or put back in
  // place of what was read of it when it did not. Without a place to keep
  // them the contents are cleared and cannot come back.
  virtual void SetContentsAside() { DeleteContents(); }
  virtual void DropContentsSetAside() {}
  virtual void RestoreContentsSetAside() {}

 private:
  SnapshotList m_undoList;
  SnapshotList m_redoList;
  int m_growSize;
  int m_levelLimit;
  int m_suspendCount = 0;
};

// Suspends the snapshots of `undo` for a scope: the steps of one command
// (a zoom that records its own snapshot, say) become part of the single
// snapshot the command takes after the scope.
class CUndoSuspension {
 public:
  explicit CUndoSuspension(CUndo& undo) : m_undo(undo) { m_undo.SuspendSnapshots(); }
  ~CUndoSuspension() { m_undo.ResumeSnapshots(); }
  CUndoSuspension(const CUndoSuspension&) = delete;
  CUndoSuspension& operator=(const CUndoSuspension&) = delete;

 private:
  CUndo& m_undo;
};
