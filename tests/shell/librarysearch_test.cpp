// The program and its libraries find their libraries beside the program
// and in the system's folders, never in the folder the program was
// started from: an empty entry in a binary's library search path means
// that folder to the loader, where anyone may have put a library.
#include <elf.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstring>

namespace {

// The library search paths (RUNPATH and RPATH) of the ELF file at `path`;
// `error` says why none could be read.
QStringList SearchPaths(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return {};
  }
  // Mapped, not read: the program's file holds its debugging information.
  const uchar* mapped = file.map(0, file.size());
  if (!mapped) {
    *error = file.errorString();
    return {};
  }
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
  Elf64_Ehdr header;
  if (bytes.size() < static_cast<qsizetype>(sizeof header)) return {};
  std::memcpy(&header, bytes.constData(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    *error = QStringLiteral("not a 64-bit ELF file");
    return {};
  }
  auto section = [&](size_t index, Elf64_Shdr* out) {
    const size_t at = header.e_shoff + index * header.e_shentsize;
    if (at + sizeof *out > static_cast<size_t>(bytes.size())) return false;
    std::memcpy(out, bytes.constData() + at, sizeof *out);
    return true;
  };
  QStringList paths;
  for (size_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr dynamic, strings;
    if (!section(i, &dynamic) || dynamic.sh_type != SHT_DYNAMIC) continue;
    if (!section(dynamic.sh_link, &strings)) continue;
    for (size_t at = dynamic.sh_offset;
         at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      std::memcpy(&entry, bytes.constData() + at, sizeof entry);
      if (entry.d_tag != DT_RUNPATH && entry.d_tag != DT_RPATH) continue;
      paths << QString::fromUtf8(bytes.constData() + strings.sh_offset + entry.d_un.d_val);
    }
  }
  return paths;
}

}  // namespace

TEST(LibrarySearch, NoBinaryOfTheProgramSearchesTheWorkingFolder) {
  const QDir bin(QCoreApplication::applicationDirPath());
  QStringList binaries = {bin.filePath(QStringLiteral("Quantora"))};
  const QDir lib(bin.filePath(QStringLiteral("../lib")));
  for (const QString& name : lib.entryList({QStringLiteral("*.so")}, QDir::Files))
    binaries << lib.filePath(name);
  ASSERT_GT(binaries.size(), 1) << "the libraries are built beside the program";
  for (const QString& binary : binaries) {
    SCOPED_TRACE(binary.toStdString());
    QString error;
    const QStringList paths = SearchPaths(binary, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const QString& path : paths) {
      EXPECT_FALSE(path.split(u':').contains(QString()))
          << "an empty entry in " << path.toStdString();
      EXPECT_TRUE(path.startsWith(u"$ORIGIN") || path.startsWith(u'/')) << path.toStdString();
    }
  }
}
