/*
 * Reads and writes a little-endian binary archive of primitives, counts, strings and object
 * graphs. Each object is written as a class tag followed by its Serialize output, and every class
 * and object takes the next index, so a later occurrence becomes a back-reference; the reader
 * rebuilds the same index table in m_loaded and creates objects through the name-to-factory
 * registry. Each loading archive is listed in liveReaders so that ObjectGone can clear its slot
 * for an object deleted while the archive lives. Damage throws CArchiveException, whose message is
 * translated when Reason is called.
 */
#include "platform/archive.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace {

// Tag 0 stands for a null object; index 0 is never given to a class or object.
constexpr uint16_t kNullTag = 0;
// Introduces a class written in full: schema, name length and name.
constexpr uint16_t kNewClassTag = 0xFFFF;
// In a 16-bit tag the high bit marks a class index and the low 15 bits hold the index.
constexpr uint16_t kClassTag = 0x8000;
// Indices from 0x7FFF up are written as this word followed by a 32-bit tag whose bit 31 marks a
// class.
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr qsizetype kMaxClassNameLength = 64;
// Bounds the nesting of objects read, so damaged data cannot recurse without end.
constexpr int kMaxDepth = 2000;

std::map<std::string, CClassRegistry::Factory>& registry() {
  // Class name to factory, shared by every archive; guarded by registryMutex.
  static std::map<std::string, CClassRegistry::Factory> r;
  return r;
}

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

[[noreturn]] void fail(CArchiveException::Kind kind, const char* reason,
                       const QStringList& args = {}) {
  throw CArchiveException(kind, reason, args);
}

// `text` with each %1..%9 replaced by its argument, in one pass: an argument
// that holds a % sign (a class name read from a damaged file) stays as it is.
QString FillIn(const QString& text, const QStringList& args) {
  // For example "count %1 exceeds" with the argument "70000" gives "count 70000 exceeds"; an
  // argument "%2" is inserted as is, and %0 or a number beyond the arguments stays in the text.
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
      const qsizetype n = text[i + 1].unicode() - u'1';
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

// ---- exception --------------------------------------------------------------

CArchiveException::CArchiveException(Kind kind, const char* reason, const QStringList& args)
    : std::runtime_error(FillIn(QString::fromUtf8(reason), args).toStdString()),
      m_kind(kind),
      m_reason(reason),
      m_args(args) {}

CArchiveException::CArchiveException(Kind kind, const std::string& what)
    : std::runtime_error(what), m_kind(kind) {}

void RequireFinite(double value, const char* damage) {
  if (!std::isfinite(value)) throw CArchiveException(CArchiveException::BadValue, damage);
}

QString CArchiveException::Reason() const {
  if (m_reason.empty()) return QString::fromStdString(what());
  // The stored untranslated reason is translated at call time, then filled in.
  return FillIn(QCoreApplication::translate("CArchiveException", m_reason.c_str()), m_args);
}

// ---- registry ---------------------------------------------------------------

void CClassRegistry::Register(const char* name, Factory factory) {
  std::lock_guard<std::mutex> lock(registryMutex());
  // A second registration of a name replaces the first.
  registry()[name] = std::move(factory);
}

CClassRegistry::Factory CClassRegistry::Lookup(const std::string& name) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto it = registry().find(name);
  // The factory is copied under the lock and called by the caller outside it; an unknown name
  // gives an empty factory.
  return it == registry().end() ? Factory() : it->second;
}

std::unique_ptr<CObject> CClassRegistry::Create(const std::string& name) {
  Factory f = Lookup(name);
  // nullptr for an unknown name as for an empty factory.
  return f ? f() : nullptr;
}

bool CClassRegistry::IsKnown(const std::string& name) {
  std::lock_guard<std::mutex> lock(registryMutex());
  return registry().count(name) != 0;
}

// ---- construction -------------------------------------------------------------

CArchive::CArchive(QByteArray* out) : m_out(out) {}

namespace {

std::mutex& readObjectsMutex() {
  static std::mutex m;
  return m;
}

// The archives that are loading; each keeps the objects it made that are
// still alive.
std::vector<CArchive*>& liveReaders() {
  static std::vector<CArchive*> readers;
  return readers;
}

}  // namespace

CArchive::CArchive(const QByteArray& data) : m_in(data) {
  // Slot 0 stands for null, so the first class or object read gets index 1, in step with the
  // writer.
  m_loaded.resize(1);
  std::lock_guard<std::mutex> lock(readObjectsMutex());
  // Listed so that ObjectGone can reach this archive.
  liveReaders().push_back(this);
}

std::atomic<std::size_t> CArchive::s_readObjects{0};

CArchive::~CArchive() {
  // A storing archive was never listed.
  if (IsStoring()) return;
  // The objects still alive outlive the archive: they no longer report to it.
  std::lock_guard<std::mutex> lock(readObjectsMutex());
  auto& readers = liveReaders();
  readers.erase(std::remove(readers.begin(), readers.end(), this), readers.end());
  // The objects still tracked stop counting toward the global total.
  s_readObjects.fetch_sub(m_readObjects.Size());
}

void CArchive::ObjectGone(const CObject* object) noexcept {
  std::lock_guard<std::mutex> lock(readObjectsMutex());
  for (CArchive* reader : liveReaders()) {
    const uint32_t index = reader->m_readObjects.Find(object);
    // Find returns 0 when this archive did not make the object.
    if (index == 0) continue;
    reader->m_readObjects.Erase(object);
    // The slot is cleared, so a later back-reference to it fails with BadReference instead of
    // reaching a deleted object.
    reader->Forget(index);
    s_readObjects.fetch_sub(1);
    // Only the first archive holding the object is cleared.
    return;
  }
}

void CArchive::Forget(uint32_t index) {
  if (index < m_loaded.size()) m_loaded[index].object = nullptr;
}

void CArchive::need(qsizetype n) {
  // A negative size counts as damage too.
  if (n < 0 || BytesLeft() < n)
    fail(CArchiveException::ShortFile,
         QT_TRANSLATE_NOOP("CArchiveException", "unexpected end of file"));
}

// ---- primitives -----------------------------------------------------------------

char* CArchive::growSlow(qsizetype n) {
  const qsizetype size = m_out->size();
  // Reserves at least twice the size plus 256: for 1000 bytes and n of 8 that is 2256. The
  // returned pointer holds until the next growth.
  if (m_out->capacity() - size < n) m_out->reserve(std::max(size + n, 2 * size + 256));
  m_out->resize(size + n);
  return m_out->data() + size;
}

uint8_t CArchive::ReadByte() {
  need(1);
  return static_cast<uint8_t>(m_in[m_pos++]);
}

uint16_t CArchive::ReadWord() {
  need(2);
  const auto* p = reinterpret_cast<const uint8_t*>(m_in.constData() + m_pos);
  m_pos += 2;
  // Bytes 34 12 give 0x1234.
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t CArchive::ReadDWord() {
  need(4);
  const auto* p = reinterpret_cast<const uint8_t*>(m_in.constData() + m_pos);
  m_pos += 4;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int64_t CArchive::ReadLongLong() {
  need(8);
  const uint64_t v = qFromLittleEndian<uint64_t>(m_in.constData() + m_pos);
  m_pos += 8;
  return static_cast<int64_t>(v);
}

float CArchive::ReadFloat() {
  // The bits are copied as they are; NaN and infinities pass, and RequireFinite serves values that
  // must be finite.
  uint32_t u = ReadDWord();
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}

double CArchive::ReadDouble() {
  uint64_t u = static_cast<uint64_t>(ReadLongLong());
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}

QByteArray CArchive::ReadBytes(qsizetype n) {
  need(n);
  QByteArray r = m_in.mid(m_pos, n);
  m_pos += n;
  return r;
}

// ---- counts ---------------------------------------------------------------------

void CArchive::WriteCount(uint32_t n) {
  // For example 65535 is written as the word 0xFFFF followed by the 32-bit 65535; 65534 as one
  // word.
  if (n < 0xFFFF) {
    WriteWord(static_cast<uint16_t>(n));
  } else {
    WriteWord(0xFFFF);
    WriteDWord(n);
  }
}

uint32_t CArchive::ReadCount(qsizetype minBytesEach) {
  uint32_t n = ReadWord();
  if (n == 0xFFFF) n = ReadDWord();
  if (minBytesEach < 1) minBytesEach = 1;
  // A count of elements of at least minBytesEach bytes must fit the bytes left: with 10 bytes left
  // and 4 each, 3 fails, so a damaged count cannot drive a huge allocation.
  if (static_cast<qint64>(n) > BytesLeft() / minBytesEach) {
    fail(CArchiveException::BadCount,
         QT_TRANSLATE_NOOP("CArchiveException", "count %1 exceeds the data left"),
         {QString::number(n)});
  }
  return n;
}

// ---- strings --------------------------------------------------------------------

void CArchive::writeStringLength(uint32_t n) {
  // Below 255 one byte; below 0xFFFE a 0xFF byte and a word; otherwise 0xFF, 0xFFFF and a 32-bit
  // length, so the length word is never 0xFFFE.
  if (n < 0xFF) {
    WriteByte(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(static_cast<uint16_t>(n));
  } else {
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteDWord(n);
  }
}

void CArchive::writeLongString(const QString& s) {
  WriteByte(0xFF);
  WriteWord(kUnicodeMarker);
  // The length counts UTF-16 units, not bytes.
  writeStringLength(static_cast<uint32_t>(s.size()));
  if (!s.isEmpty()) qToLittleEndian<char16_t>(s.utf16(), s.size(), grow(2 * s.size()));
}

void CArchive::WriteAnsiString(const QString& s) {
  QStringEncoder enc("windows-1252");
  // The length written counts encoded bytes; without a windows-1252 codec the text falls back to
  // Latin-1.
  QByteArray bytes = enc.isValid() ? QByteArray(enc.encode(s)) : s.toLatin1();
  writeStringLength(static_cast<uint32_t>(bytes.size()));
  WriteBytes(bytes.constData(), bytes.size());
}

uint32_t CArchive::readStringLength(uint8_t first) {
  if (first < 0xFF) return first;
  uint16_t w = ReadWord();
  if (w < 0xFFFF) return w;
  return ReadDWord();
}

QString CArchive::ReadString() {
  uint8_t first = ReadByte();
  bool wide = false;
  uint32_t len;
  if (first < 0xFF) {
    len = first;
  } else {
    uint16_t w = ReadWord();
    // After the marker the length prefix starts again with its own first byte.
    if (w == kUnicodeMarker) {
      wide = true;
      len = readStringLength(ReadByte());
    } else if (w < 0xFFFF) {
      len = w;
    } else {
      len = ReadDWord();
    }
  }
  // Computed in 64 bits so a 32-bit length times two cannot wrap.
  const qint64 bytes = static_cast<qint64>(len) * (wide ? 2 : 1);
  if (bytes > BytesLeft()) {
    fail(CArchiveException::BadCount,
         QT_TRANSLATE_NOOP("CArchiveException", "string length %1 exceeds the data left"),
         {QString::number(len)});
  }
  if (wide) {
    QString s(static_cast<qsizetype>(len), Qt::Uninitialized);
    qFromLittleEndian<char16_t>(m_in.constData() + m_pos, len, s.data());
    m_pos += static_cast<qsizetype>(bytes);
    return s;
  }
  // Strings without the marker were written in the writer's 8-bit code page.
  return DecodeAnsi(ReadBytes(static_cast<qsizetype>(len)));
}

QString DecodeAnsi(QByteArrayView bytes) {
  QStringDecoder dec("windows-1252");
  if (dec.isValid()) return dec.decode(bytes);
  return QString::fromLatin1(bytes);
}

// ---- objects --------------------------------------------------------------------

void CArchive::writeIndexTag(uint32_t index, bool isClass) {
  // For example class index 5 gives the word 0x8005; object index 0x7FFF gives the word 0x7FFF and
  // then the 32-bit tag.
  if (index < kBigObjectTag) {
    WriteWord(static_cast<uint16_t>(isClass ? (kClassTag | index) : index));
  } else {
    WriteWord(kBigObjectTag);
    WriteDWord(isClass ? (kBigClassTag | index) : index);
  }
}

void CArchive::WriteObject(const CObject* obj) {
  if (!obj) {
    WriteWord(kNullTag);
    return;
  }
  // An object already written is only referred to by its index.
  if (const uint32_t seen = m_storedObjects.Find(obj)) {
    writeIndexTag(seen, false);
    return;
  }
  writeClassTag(*obj);
  // The object takes its index before its fields are written.
  m_storedObjects.Insert(obj, m_mapCount++);
  // Serialize serves both directions and is not const.
  const_cast<CObject*>(obj)->Serialize(*this);
}

void CArchive::WriteNewObject(const CObject& obj) {
  // The object is not entered in m_storedObjects, so writing it again writes it in full again.
  writeClassTag(obj);
  // Its index is taken as by any object, so the indices read back agree.
  ++m_mapCount;
  const_cast<CObject&>(obj).Serialize(*this);
}

void CArchive::writeClassTag(const CObject& obj) {
  // A class's name comes from one place in the program: its address finds
  // it, and the text only when another copy of the name is met.
  // Objects of one class mostly come in a row (the corners of a shape, the
  // lines of a list): the class of the last one is tried first.
  const char* name = obj.GetClassName();
  // Names are compared by address first: the last class, then every known one.
  if (name == m_lastClass.first) {
    writeIndexTag(m_lastClass.second, true);
    return;
  }
  for (const auto& entry : m_storedClasses) {
    if (entry.first == name) {
      m_lastClass = entry;
      writeIndexTag(entry.second, true);
      return;
    }
  }
  for (const auto& [stored, index] : m_storedClasses) {
    // Another copy of a known name is added under its own address with the same index, so its next
    // lookup is an address match.
    if (std::strcmp(stored, name) == 0) {
      const uint32_t found = index;
      m_storedClasses.emplace_back(name, found);
      m_lastClass = m_storedClasses.back();
      writeIndexTag(found, true);
      return;
    }
  }
  const size_t length = std::strlen(name);
  WriteWord(kNewClassTag);
  WriteWord(kSchema);
  // The name length goes in one word.
  WriteWord(static_cast<uint16_t>(length));
  WriteBytes(name, static_cast<qsizetype>(length));
  // The class takes an index, as the reader's class entry does.
  m_storedClasses.emplace_back(name, m_mapCount++);
  m_lastClass = m_storedClasses.back();
}

CArchive::ObjectRef CArchive::ReadObject(const Accept& accept) {
  const uint16_t tag = ReadWord();
  uint32_t obTag;
  if (tag == kBigObjectTag) {
    obTag = ReadDWord();
  } else {
    // The 16-bit class bit moves to bit 31, so one test serves both forms: 0x8005 gives
    // 0x80000005, class index 5.
    obTag = (static_cast<uint32_t>(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }

  int32_t classSlot = -1;
  if (tag == kNewClassTag) {
    const uint16_t schema = ReadWord();
    const uint16_t nameLen = ReadWord();
    // The name length, 1 to 64, is checked before any name bytes are read.
    if (nameLen == 0 || nameLen > kMaxClassNameLength) {
      fail(CArchiveException::UnknownClass,
           QT_TRANSLATE_NOOP("CArchiveException", "a class name of %1 characters"),
           {QString::number(nameLen)});
    }
    QByteArray raw = ReadBytes(nameLen);
    std::string className = raw.toStdString();
    // An unregistered class fails before its schema is checked.
    if (!CClassRegistry::IsKnown(className)) {
      fail(CArchiveException::UnknownClass,
           QT_TRANSLATE_NOOP("CArchiveException", "unknown class \"%1\""),
           {QString::fromStdString(className)});
    }
    if (schema != kSchema) {
      fail(CArchiveException::BadSchema,
           QT_TRANSLATE_NOOP("CArchiveException", "class \"%1\" stored with schema %2"),
           {QString::fromStdString(className), QString::number(schema)});
    }
    // The factory is looked up once for all the objects of the class.
    LoadedClass loaded;
    loaded.factory = CClassRegistry::Lookup(className);
    loaded.name = std::move(className);
    classSlot = static_cast<int32_t>(m_loadedClasses.size());
    m_loadedClasses.push_back(std::move(loaded));
    LoadEntry e;
    e.classSlot = classSlot;
    m_loaded.push_back(e);
    // The class's index matches the one the writer counted.
    ++m_mapCount;
  } else if (obTag & kBigClassTag) {
    const uint32_t index = obTag & ~kBigClassTag;
    // Index 0, an index not read yet, or one that holds an object is no class reference.
    if (index == 0 || index >= m_loaded.size() || !m_loaded[index].IsClass()) {
      fail(CArchiveException::BadReference,
           QT_TRANSLATE_NOOP("CArchiveException", "a class index %1 never stored"),
           {QString::number(index)});
    }
    classSlot = m_loaded[index].classSlot;
  } else {
    // A reference to an object read before, or null.
    ObjectRef ref;
    if (obTag == 0) return ref;
    // A slot cleared by ObjectGone fails here too.
    if (obTag >= m_loaded.size() || m_loaded[obTag].IsClass() || !m_loaded[obTag].object) {
      fail(CArchiveException::BadReference,
           QT_TRANSLATE_NOOP("CArchiveException",
                             "an object index %1 never stored or no longer held"),
           {QString::number(obTag)});
    }
    // The reference carries no ownership: the object belongs to whoever took it when it was first
    // read.
    ref.object = m_loaded[obTag].object;
    if (accept && !accept(*ref.object)) {
      fail(CArchiveException::UnexpectedClass,
           QT_TRANSLATE_NOOP("CArchiveException", "unexpected class \"%1\""),
           {QString::fromLatin1(ref.object->GetClassName())});
    }
    return ref;
  }

  const LoadedClass& cls = m_loadedClasses[static_cast<size_t>(classSlot)];
  const std::string& className = cls.name;
  // IsKnown passed, but a registered factory may still be empty or return null.
  std::unique_ptr<CObject> obj = cls.factory ? cls.factory() : nullptr;
  if (!obj) {
    fail(CArchiveException::UnknownClass,
         QT_TRANSLATE_NOOP("CArchiveException", "unknown class \"%1\""),
         {QString::fromStdString(className)});
  }
  if (accept && !accept(*obj)) {
    fail(CArchiveException::UnexpectedClass,
         QT_TRANSLATE_NOOP("CArchiveException", "unexpected class \"%1\""),
         {QString::fromStdString(className)});
  }
  // The object takes its index before its fields are read.
  LoadEntry e;
  e.object = obj.get();
  // Entered before Serialize so nested back-references to this object resolve.
  m_loaded.push_back(e);
  {
    std::lock_guard<std::mutex> lock(readObjectsMutex());
    const uint32_t index = static_cast<uint32_t>(m_loaded.size() - 1);
    // The global count grows only when the object is newly tracked.
    if (m_readObjects.Insert(obj.get(), index)) s_readObjects.fetch_add(1);
  }
  ++m_mapCount;
  // Past kMaxDepth nested objects the read fails.
  if (++m_depth > kMaxDepth)
    fail(CArchiveException::BadValue,
         QT_TRANSLATE_NOOP("CArchiveException", "objects nested too deeply"));
  obj->Serialize(*this);
  --m_depth;
  ObjectRef ref;
  ref.object = obj.get();
  // The caller takes ownership; m_loaded keeps the raw pointer until ObjectGone clears it.
  ref.owned = std::move(obj);
  return ref;
}
