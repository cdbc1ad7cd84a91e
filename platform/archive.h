#pragma once
// Binary archive for project files, ceiling-system presets and the gallery.
//
// Little-endian. Primitive values are written raw; counts, strings and object
// references follow the layout of the files written by earlier releases of the
// program, so files round-trip byte for byte. Reading trusts nothing: every
// count is bounded by the bytes left, only the classes the caller accepts are
// created, and every fault raises CArchiveException.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pointerindexmap.h"

class CArchive;

// 8-bit text that is not Unicode (strings of older files, hand-edited
// settings) was written in the code page of the writer's machine: taken as
// Windows-1252 everywhere.
QString DecodeAnsi(QByteArrayView bytes);

// What a reader found damaged. The reason names the damage in English (what()
// says it so, for logs and tests); Reason() says it in the program's
// language, for the sentence that holds it.
class CArchiveException : public std::runtime_error {
 public:
  enum Kind {
    ShortFile,        // the data ended inside a value
    BadCount,         // a count or length larger than the bytes left
    UnknownClass,     // a class name no factory knows
    UnexpectedClass,  // a known class where the reader expects another
    BadSchema,        // a class stored with a schema other than 2
    BadReference,     // an object or class index that was never stored
    BadValue,         // a value out of range for its field
  };
  // `reason` is marked for the packs in the context "CArchiveException"
  // (QT_TRANSLATE_NOOP); %1, %2... in it stand for `args`, in that order.
  CArchiveException(Kind kind, const char* reason, const QStringList& args = {});
  Kind kind() const { return m_kind; }
  // The reason in the program's language.
  QString Reason() const;

 protected:
  // A reason kept in English only: one no user is shown.
  CArchiveException(Kind kind, const std::string& what);

 private:
  Kind m_kind;
  std::string m_reason;  // the English source, before the arguments
  QStringList m_args;
};

// No release wrote a number that is not one, or an infinite one: such a
// `value` read from a file raises CArchiveException (BadValue) with `damage`,
// marked for the packs in the context "CArchiveException".
void RequireFinite(double value, const char* damage);

// Base of every class that stores itself in an archive.
class CObject {
 public:
  CObject() = default;
  // A copy is a new object: it was not read by any archive.
  CObject(const CObject&) {}
  CObject& operator=(const CObject&) { return *this; }
  virtual ~CObject();
  // The run-time class name written into archives ("CDPoint", "CGridSystem", ...).
  virtual const char* GetClassName() const = 0;
  virtual void Serialize(CArchive& ar) = 0;
};

// Maps stored class names to factories.
class CClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<CObject>()>;
  static void Register(const char* name, Factory factory);
  static std::unique_ptr<CObject> Create(const std::string& name);  // null if unknown
  static Factory Lookup(const std::string& name);                   // empty if unknown
  static bool IsKnown(const std::string& name);
};

// Defines GetClassName and registers a factory for a class with a public
// default constructor. Put it in the class's .cpp file.
#define QUANTORA_IMPLEMENT_SERIAL(Class)                                        \
  const char* Class::GetClassName() const { return #Class; }                    \
  namespace {                                                                   \
  const bool Class##_registered = [] {                                          \
    CClassRegistry::Register(#Class, [] { return std::make_unique<Class>(); }); \
    return true;                                                                \
  }();                                                                          \
  }

// Declares GetClassName/Serialize in a class body.
#define QUANTORA_DECLARE_SERIAL()            \
 public:                                     \
  const char* GetClassName() const override; \
  void Serialize(CArchive& ar) override;

class CArchive {
 public:
  static constexpr uint16_t kSchema = 2;

  // An archive that stores into `out` (appending).
  explicit CArchive(QByteArray* out);
  // An archive that loads from `data`; the bytes must outlive the archive.
  explicit CArchive(const QByteArray& data);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_out != nullptr; }
  bool IsLoading() const { return m_out == nullptr; }

  // The version of the project file being read or written. The records read
  // the layout of their version from here: the reader of a file's header
  // sets the version it found, and an archive starts at the current one.
  static constexpr uint16_t kCurrentFileVersion = 9;
  uint16_t GetFileVersion() const { return m_fileVersion; }
  void SetFileVersion(uint16_t version) { m_fileVersion = version; }

  // Values that a reader brought into their range, each as the user reads
  // it (the value's name and its new value), in the order they were read.
  void NoteChangedValue(const QString& text) { m_changedValues.append(text); }
  const QStringList& GetChangedValues() const { return m_changedValues; }

  // Bytes not yet read (loading) and position of the next byte.
  qsizetype BytesLeft() const { return m_in.size() - m_pos; }
  qsizetype Position() const { return m_pos; }
  bool AtEnd() const { return BytesLeft() == 0; }

  // ---- primitives -------------------------------------------------------
  // Inline: a large plan's snapshot writes millions of values.
  void WriteByte(uint8_t v) { *grow(1) = static_cast<char>(v); }
  void WriteWord(uint16_t v) { qToLittleEndian(v, grow(2)); }
  void WriteShort(int16_t v) { WriteWord(static_cast<uint16_t>(v)); }
  void WriteDWord(uint32_t v) { qToLittleEndian(v, grow(4)); }
  void WriteInt(int32_t v) { WriteDWord(static_cast<uint32_t>(v)); }
  void WriteLongLong(int64_t v) { qToLittleEndian(static_cast<uint64_t>(v), grow(8)); }
  void WriteFloat(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    WriteDWord(u);
  }
  void WriteDouble(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    WriteLongLong(static_cast<int64_t>(u));
  }
  void WriteBool(bool v) { WriteInt(v ? 1 : 0); }  // a 4-byte BOOL
  void WriteBytes(const char* data, qsizetype n) {
    if (n > 0) std::memcpy(grow(n), data, static_cast<size_t>(n));
  }

  uint8_t ReadByte();
  uint16_t ReadWord();
  int16_t ReadShort() { return static_cast<int16_t>(ReadWord()); }
  uint32_t ReadDWord();
  int32_t ReadInt() { return static_cast<int32_t>(ReadDWord()); }
  int64_t ReadLongLong();
  float ReadFloat();
  double ReadDouble();
  bool ReadBool() { return ReadInt() != 0; }
  QByteArray ReadBytes(qsizetype n);

  // Stream forms, so records read like `ar << m_x << m_y;`.
  CArchive& operator<<(uint8_t v) {
    WriteByte(v);
    return *this;
  }
  CArchive& operator<<(uint16_t v) {
    WriteWord(v);
    return *this;
  }
  CArchive& operator<<(int16_t v) {
    WriteShort(v);
    return *this;
  }
  CArchive& operator<<(uint32_t v) {
    WriteDWord(v);
    return *this;
  }
  CArchive& operator<<(int32_t v) {
    WriteInt(v);
    return *this;
  }
  CArchive& operator<<(int64_t v) {
    WriteLongLong(v);
    return *this;
  }
  CArchive& operator<<(float v) {
    WriteFloat(v);
    return *this;
  }
  CArchive& operator<<(double v) {
    WriteDouble(v);
    return *this;
  }
  CArchive& operator<<(const QString& s) {
    WriteString(s);
    return *this;
  }
  CArchive& operator>>(uint8_t& v) {
    v = ReadByte();
    return *this;
  }
  CArchive& operator>>(uint16_t& v) {
    v = ReadWord();
    return *this;
  }
  CArchive& operator>>(int16_t& v) {
    v = ReadShort();
    return *this;
  }
  CArchive& operator>>(uint32_t& v) {
    v = ReadDWord();
    return *this;
  }
  CArchive& operator>>(int32_t& v) {
    v = ReadInt();
    return *this;
  }
  CArchive& operator>>(int64_t& v) {
    v = ReadLongLong();
    return *this;
  }
  CArchive& operator>>(float& v) {
    v = ReadFloat();
    return *this;
  }
  CArchive& operator>>(double& v) {
    v = ReadDouble();
    return *this;
  }
  CArchive& operator>>(QString& s) {
    s = ReadString();
    return *this;
  }

  // ---- counts -----------------------------------------------------------
  // A WORD below 0xFFFF, else 0xFFFF and a DWORD.
  void WriteCount(uint32_t n);
  // The count read is refused when `n * minBytesEach` exceeds the bytes left.
  uint32_t ReadCount(qsizetype minBytesEach = 1);

  // ---- strings ----------------------------------------------------------
  // Always the UTF-16 form: 0xFF, marker 0xFFFE, length, UTF-16LE characters.
  // A string shorter than 255 characters (nearly all) goes in one piece.
  void WriteString(const QString& s) {
    const qsizetype n = s.size();
    if (n >= 0xFF) return writeLongString(s);
    char* p = grow(4 + 2 * n);
    p[0] = static_cast<char>(0xFF);
    qToLittleEndian<uint16_t>(kUnicodeMarker, p + 1);
    p[3] = static_cast<char>(n);
    if (n > 0) qToLittleEndian<char16_t>(s.utf16(), n, p + 4);
  }
  // The 8-bit form (no marker); characters outside Windows-1252 become '?'.
  void WriteAnsiString(const QString& s);
  // Reads either form; the 8-bit form is taken as Windows-1252.
  QString ReadString();

  // ---- objects ----------------------------------------------------------
  // Writes null, a new object (with its class the first time) or a reference
  // to an object stored before in this archive.
  void WriteObject(const CObject* obj);
  // Writes `obj` as a new object that is never referred to again: for an
  // object made only to be written, whose address a later one may take.
  void WriteNewObject(const CObject& obj);

  using Accept = std::function<bool(const CObject&)>;
  struct ObjectRef {
    CObject* object = nullptr;       // null for a stored null pointer
    std::unique_ptr<CObject> owned;  // set when the object was created by this read
  };
  // Reads one object. A newly created object is checked with `accept` before
  // its fields are read; a refused one raises UnexpectedClass.
  ObjectRef ReadObject(const Accept& accept);

  // Reads a newly stored object of class T (or derived). Null and back
  // references are refused unless `allowNull` lets a null through.
  template <class T>
  std::unique_ptr<T> ReadNew(bool allowNull = false) {
    ObjectRef ref =
        ReadObject([](const CObject& o) { return dynamic_cast<const T*>(&o) != nullptr; });
    if (!ref.object) {
      if (allowNull) return nullptr;
      throw CArchiveException(
          CArchiveException::BadReference,
          QT_TRANSLATE_NOOP("CArchiveException", "a null object where one is required"));
    }
    if (!ref.owned) {
      throw CArchiveException(
          CArchiveException::BadReference,
          QT_TRANSLATE_NOOP("CArchiveException", "a repeated object where a new one is required"));
    }
    return std::unique_ptr<T>(static_cast<T*>(ref.owned.release()));
  }

 private:
  friend class CObject;
  // An object dropped while the archive that made it still reads must never
  // be referred to again. The objects read by live archives are kept aside
  // (not in each object: most objects are never read, and many are made by
  // the hundred thousand), and one of them that is destroyed tells its
  // archive.
  static std::atomic<std::size_t> s_readObjects;  // how many are kept aside
  static void ObjectGone(const CObject* object) noexcept;
  void Forget(uint32_t index);

  void need(qsizetype n);
  static constexpr uint16_t kUnicodeMarker = 0xFFFE;
  void writeStringLength(uint32_t n);
  void writeLongString(const QString& s);
  uint32_t readStringLength(uint8_t first);
  void writeIndexTag(uint32_t index, bool isClass);
  void writeClassTag(const CObject& obj);
  // Room for `n` more bytes at the end of the output, grown by doubling.
  // The output's size stays exact (callers may read it while the archive
  // lives): while its block has room the size is moved on in place, as
  // QByteArray::resize does, without the call.
  char* grow(qsizetype n) {
    QByteArray::DataPointer& d = m_out->data_ptr();
    if (n > d.freeSpaceAtEnd() || d.needsDetach()) return growSlow(n);
    char* p = d.data() + d.size;
    d.size += n;
    p[n] = '\0';
    return p;
  }
  char* growSlow(qsizetype n);

  QByteArray* m_out = nullptr;
  QByteArray m_in;
  qsizetype m_pos = 0;
  uint16_t m_fileVersion = kCurrentFileVersion;
  QStringList m_changedValues;

  // Shared index counter of classes and objects; starts at 1 (0 is null).
  uint32_t m_mapCount = 1;
  int m_depth = 0;
  CPointerIndexMap m_storedObjects;
  // Storing: the classes written so far, by the name their objects give
  // (the same text, not always at the same address).
  std::vector<std::pair<const char*, uint32_t>> m_storedClasses;
  std::pair<const char*, uint32_t> m_lastClass{nullptr, 0};  // the last one written
  // Loading: the classes read so far, each with its factory.
  struct LoadedClass {
    std::string name;
    CClassRegistry::Factory factory;
  };
  std::vector<LoadedClass> m_loadedClasses;
  // Loading: index -> object, or the class it names.
  struct LoadEntry {
    CObject* object = nullptr;
    int32_t classSlot = -1;  // into m_loadedClasses; -1 for an object
    bool IsClass() const { return classSlot >= 0; }
  };
  std::vector<LoadEntry> m_loaded;  // m_loaded[i] for index i; [0] unused
  // Loading: the objects this archive made that are still alive, by address.
  CPointerIndexMap m_readObjects;
};

// Inline: objects made and freed by the hundred thousand (the nodes of a
// layout) pass through here.
inline CObject::~CObject() {
  if (CArchive::s_readObjects.load(std::memory_order_relaxed) != 0) CArchive::ObjectGone(this);
}
