#pragma once
// The program's string table: numeric ids to English texts. Each module adds
// its own texts where it uses them; a loaded language pack replaces them.

#include <QString>
#include <initializer_list>
#include <utility>

class CStringTable {
 public:
  struct Entry {
    int id;
    const char* text;  // UTF-8
  };
  static void Add(std::initializer_list<Entry> entries);
  // The text of `id` in the program language; empty when the id is unknown.
  static QString Load(int id);
  // The English text of `id`, whatever pack is loaded; empty when unknown.
  static QString Source(int id);
  // Other tables keyed by ids in decimal (the acoustic library's) name the
  // context their pack texts live in and how to read their English.
  using SourceLookup = QString (*)(int id);
  static void RegisterTable(const char* context, SourceLookup lookup);
  // The English text of `id` in the table of `context`; empty when unknown.
  static QString SourceOf(const char* context, int id);
  static bool Has(int id);
};

// Registers texts from a .cpp file: QUANTORA_STRINGS(polyshape, {{18458, "..."}});
#define QUANTORA_STRINGS(tag, ...)      \
  namespace {                           \
  const bool tag##_strings_added = [] { \
    CStringTable::Add(__VA_ARGS__);     \
    return true;                        \
  }();                                  \
  }
