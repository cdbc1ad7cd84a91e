#include "datafile/quantorabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <list>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

class DataFileTest : public ::testing::Test {
 protected:
  // Writes `bytes` to a new file of the temporary folder and returns its path.
  QString Write(const std::string& bytes) {
    const QString path = m_dir.filePath(QStringLiteral("data%1.txt").arg(m_count++));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }

  // The program's calling order: MoveFirst, then read and MoveNext until IsEOF.
  // Takes the first `columns` columns of every record.
  static Records Walk(CQuantoraBase& reader, int columns) {
    Records records;
    if (!reader.Ready() || !reader.MoveFirst()) return records;
    while (!reader.IsEOF()) {
      std::vector<std::string> record;
      for (int c = 0; c < columns; ++c) record.push_back(reader.GetColumn(c, '\t'));
      records.push_back(record);
      if (records.size() > 1000) break;  // a walk that does not end is a fault
      reader.MoveNext();
    }
    return records;
  }

  QTemporaryDir m_dir;
  int m_count = 0;
};

// The example file in each line-end style: CR LF, LF, a lone CR, and mixed.
TEST_F(DataFileTest, WalksSectionWithEveryLineEnd) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR LF", "#HISTORY_BEGIN\r\na\tb\r\nc\td\r\n#NEXT\r\ne\tf\r\n"},
      {"LF", "#HISTORY_BEGIN\na\tb\nc\td\n#NEXT\ne\tf\n"},
      {"CR", "#HISTORY_BEGIN\ra\tb\rc\td\r#NEXT\re\tf\r"},
      {"mixed", "#HISTORY_BEGIN\ra\tb\nc\td\r\n#NEXT\ne\tf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraBase reader(Write(c.bytes), "#HISTORY_BEGIN");
    ASSERT_EQ(reader.Ready(), 1);
    EXPECT_TRUE(reader.ErrorString().isEmpty());
    ASSERT_EQ(reader.MoveFirst(), 1);
    EXPECT_EQ(reader.IsEOF(), 0);
    EXPECT_EQ(reader.GetColumn(0, '\t'), "a");
    EXPECT_EQ(reader.GetColumn(1, '\t'), "b");
    EXPECT_EQ(reader.MoveNext(), 1);
    EXPECT_EQ(reader.GetColumn(0, '\t'), "c");
    EXPECT_EQ(reader.GetColumn(1, '\t'), "d");
    // The next section line ends the walk.
    EXPECT_EQ(reader.MoveNext(), 0);
    EXPECT_EQ(reader.IsEOF(), 1);
    EXPECT_EQ(reader.GetColumn(0, '\t'), "#NEXT");
    EXPECT_EQ(reader.MoveNext(), 0);
    // The walk can start over.
    EXPECT_EQ(reader.MoveFirst(), 1);
    EXPECT_EQ(reader.GetColumn(0, '\t'), "a");
  }
}

TEST_F(DataFileTest, ReadsHistoryFileRecords) {
  // The history file: every line ends with a tab before its line break.
  const std::string bytes =
      "#HISTORY_BEGIN\t\r\n"
      "01.05.2024\tS\t1234\tP\t\t\r\n"
      "17.05.2024\tT\t12\t\r\n"
      "01.05.2024\tS\t\xE4\xF6-77\tG\t\t\r\n";
  CQuantoraBase reader(Write(bytes), "#HISTORY_BEGIN");
  EXPECT_EQ(Walk(reader, 5), (Records{{"01.05.2024", "S", "1234", "P", ""},
                                      {"17.05.2024", "T", "12", "", ""},
                                      {"01.05.2024", "S", "\xE4\xF6-77", "G", ""}}));
}

// A column that the line does not have is empty: it never reads into the next line.
TEST_F(DataFileTest, ColumnPastLineEndIsEmpty) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const std::string e = end;
    CQuantoraBase reader(Write("#S" + e + "a\tb" + e + "c\td\te" + e + "\t\tz"), "#S");
    EXPECT_EQ(Walk(reader, 4),
              (Records{{"a", "b", "", ""}, {"c", "d", "e", ""}, {"", "", "z", ""}}));
    ASSERT_EQ(reader.MoveFirst(), 1);
    EXPECT_EQ(reader.GetColumn(7, '\t'), "");
    EXPECT_EQ(reader.GetColumn(-1, '\t'), "");
  }
}

TEST_F(DataFileTest, LastLineWithoutLineEndIsARecord) {
  CQuantoraBase reader(Write("#S\r\na\tb"), "#S");
  EXPECT_EQ(Walk(reader, 2), (Records{{"a", "b"}}));
  EXPECT_EQ(reader.MoveNext(), 0);
  EXPECT_EQ(reader.IsEOF(), 1);
}

TEST_F(DataFileTest, EmptyLineIsARecordWithEmptyColumns) {
  CQuantoraBase reader(Write("#S\r\na\r\n\r\nb\r\n"), "#S");
  EXPECT_EQ(Walk(reader, 2), (Records{{"a", ""}, {"", ""}, {"b", ""}}));
}

// Lines longer than the limit are passed over whole; the tail of such a line
// is never taken for a line of its own, even when it looks like a section line.
TEST_F(DataFileTest, OverlongLineIsSkippedWhole) {
  const std::string limit(CQuantoraBase::kMaxLineLength, 'x');
  const std::string overlong = std::string(CQuantoraBase::kMaxLineLength - 2, 'y') + "\t\t#T\tz";
  const std::string overlongSection = "#T\t" + std::string(CQuantoraBase::kMaxLineLength, 'z');
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const std::string e = end;
    const QString path = Write("#S" + e + overlong + e + "a\tb" + e + limit + e + overlong + e +
                               overlongSection + e + "x\ty" + e + "#T" + e + "c" + e);
    CQuantoraBase reader(path, "#S");
    const Records records = Walk(reader, 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"a", "b"}));
    // A line of exactly the limit is a record, its column cut to the column limit.
    EXPECT_EQ(records[1][0], limit.substr(0, CQuantoraBase::kMaxColumnLength));
    // A line that begins with '#' ends the section however long it is.
    EXPECT_EQ(reader.IsEOF(), 1);
    EXPECT_EQ(reader.GetColumn(0, '\t'), "#T");
    EXPECT_EQ(reader.MoveNext(), 0);

    // Searches pass over them too: neither the long line that begins with "#T"
    // nor the "#T" inside the other long line is taken for the section.
    CQuantoraBase second(path, "#T");
    EXPECT_EQ(Walk(second, 1), (Records{{"c"}}));
    std::list<std::string> sections;
    ASSERT_TRUE(CQuantoraBase::GetSections(path, sections));
    EXPECT_EQ(sections, (std::list<std::string>{"#T", "#S"}));
  }
}

TEST_F(DataFileTest, OverlongSectionLineIsNotASection) {
  const std::string name = "#" + std::string(CQuantoraBase::kMaxLineLength, 'N');
  CQuantoraBase reader(Write(name + "\r\na\r\n"), name);
  EXPECT_EQ(reader.Ready(), 0);
  EXPECT_EQ(reader.MoveFirst(), 0);
}

// A long column is cut when read but still counted whole: the next column is
// found after its tab.
TEST_F(DataFileTest, LongColumnIsCutButSkippedWhole) {
  const std::string wide(520, 'w');
  const std::string rest(460, 'v');
  CQuantoraBase reader(Write("#S\r\n" + wide + "\tnext\t" + rest + "\r\n"), "#S");
  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.GetColumn(0, '\t'), std::string(CQuantoraBase::kMaxColumnLength, 'w'));
  EXPECT_EQ(reader.GetColumn(1, '\t'), "next");
  EXPECT_EQ(reader.GetColumn(2, '\t'), rest);
  EXPECT_EQ(reader.GetColumn(3, '\t'), "");
}

// Columns are counted by tabs; the delimiter only ends the column's text.
TEST_F(DataFileTest, DelimiterEndsTheColumnText) {
  CQuantoraBase reader(Write("#S\r\nx,y\ta;b,c\tlast\r\n"), "#S");
  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.GetColumn(0, ','), "x");
  EXPECT_EQ(reader.GetColumn(1, ','), "a;b");
  EXPECT_EQ(reader.GetColumn(1, ';'), "a");
  // Without its delimiter in the line, a column runs to the line end.
  EXPECT_EQ(reader.GetColumn(1, '|'), "a;b,c\tlast");
}

TEST_F(DataFileTest, FiltersChooseRecords) {
  const QString path = Write("#HISTORY_BEGIN\r\na\tb\r\nc\td\r\nb\tx\r\nbc\tdd\r\n#NEXT\r\nc\r\n");
  CQuantoraBase reader(path, "#HISTORY_BEGIN");
  ASSERT_EQ(reader.Ready(), 1);

  // Direction 0: the column must contain the text.
  reader.AddToFilter(0, "c", CQuantoraFilter::kColumnContainsText);
  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.GetColumn(0, '\t'), "c");
  EXPECT_EQ(reader.MoveNext(), 1);
  EXPECT_EQ(reader.GetColumn(0, '\t'), "bc");
  // The matching line after the section end is not reached.
  EXPECT_EQ(reader.MoveNext(), 0);
  EXPECT_EQ(reader.IsEOF(), 1);

  // All filters must pass, in the order added.
  reader.AddToFilter(1, "dd", CQuantoraFilter::kColumnContainsText);
  EXPECT_EQ(Walk(reader, 2), (Records{{"bc", "dd"}}));

  // Direction 1: the text must contain the column.
  reader.ResetFilter();
  reader.AddToFilter(0, "abc", CQuantoraFilter::kTextContainsColumn);
  EXPECT_EQ(Walk(reader, 1), (Records{{"a"}, {"c"}, {"b"}, {"bc"}}));
  reader.ResetFilter();
  reader.AddToFilter(0, "xbx", 5);  // any direction but 0 reads the same way
  EXPECT_EQ(Walk(reader, 1), (Records{{"b"}}));

  // A column the line does not have is empty: contained in any text, containing only "".
  reader.ResetFilter();
  reader.AddToFilter(4, "zzz", CQuantoraFilter::kTextContainsColumn);
  EXPECT_EQ(Walk(reader, 1).size(), 4u);
  reader.ResetFilter();
  reader.AddToFilter(4, "", CQuantoraFilter::kColumnContainsText);
  EXPECT_EQ(Walk(reader, 1).size(), 4u);
  reader.AddToFilter(0, "nothing", CQuantoraFilter::kColumnContainsText);
  EXPECT_EQ(reader.MoveFirst(), 0);
  EXPECT_EQ(reader.IsEOF(), 1);

  reader.ResetFilter();
  EXPECT_EQ(reader.FilterLine(), 1);
  EXPECT_EQ(Walk(reader, 1).size(), 4u);
}

TEST_F(DataFileTest, FilterIsCaseSensitive) {
  CQuantoraBase reader(Write("#S\r\nAbc\r\nabc\r\n"), "#S");
  reader.AddToFilter(0, "ab", CQuantoraFilter::kColumnContainsText);
  EXPECT_EQ(Walk(reader, 1), (Records{{"abc"}}));
}

TEST_F(DataFileTest, ColumnCountOfFirstRecord) {
  const QString path = Write("#S\r\none\ttwo\tthree\r\nx\r\n#E\r\n#T\t\r\na,b\tc,d,e\t\r\n");
  CQuantoraBase reader(path, "#S");
  ASSERT_EQ(reader.MoveNext(), 1);  // away from the first record
  EXPECT_EQ(reader.GetColumnCount('\t'), 3);
  // It stands on the first record afterwards.
  EXPECT_EQ(reader.GetColumn(0, '\t'), "one");
  EXPECT_EQ(reader.GetColumnCount(','), 1);

  CQuantoraBase trailing(path, "#T");
  EXPECT_EQ(trailing.GetColumnCount('\t'), 3);  // the trailing tab opens an empty column
  EXPECT_EQ(trailing.GetColumnCount(','), 4);

  // The first record is chosen with the filters.
  reader.AddToFilter(0, "x", CQuantoraFilter::kColumnContainsText);
  EXPECT_EQ(reader.GetColumnCount('\t'), 1);

  // No record: -1.
  CQuantoraBase empty(path, "#E");
  ASSERT_EQ(empty.Ready(), 1);
  EXPECT_EQ(empty.GetColumnCount('\t'), -1);
}

// A section without records gives no first record, whether the next section
// or the end of the file follows.
TEST_F(DataFileTest, EmptySectionHasNoRecords) {
  for (const char* bytes : {"#S\r\n#T\r\na\r\n", "#S\r\n", "#S", "a\r\n#S\t\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    CQuantoraBase reader(Write(bytes), "#S");
    ASSERT_EQ(reader.Ready(), 1);
    EXPECT_EQ(reader.MoveFirst(), 0);
    EXPECT_EQ(reader.IsEOF(), 1);
    EXPECT_EQ(reader.MoveNext(), 0);
  }
}

TEST_F(DataFileTest, SectionNameMustMatchExactly) {
  const QString path =
      Write("#HISTORY\r\n#history_begin\r\n #HISTORY_BEGIN\r\n#HISTORY_BEGIN2\r\n");
  CQuantoraBase reader(path, "#HISTORY_BEGIN");
  EXPECT_EQ(reader.Ready(), 0);
  EXPECT_TRUE(reader.ErrorString().contains("#HISTORY_BEGIN"));
  EXPECT_TRUE(reader.ErrorString().contains(path));
}

TEST_F(DataFileTest, FindAndFindTrim) {
  const std::string bytes = "#S\r\nA B\tone\r\nAB\ttwo\r\n#T\r\n AB \tthree\r\n";
  const qint64 secondLine = 4 + 9;
  const qint64 thirdLine = secondLine + 8;
  CQuantoraBase reader(Write(bytes), "#S");
  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.GetPosition(), 4);

  // FindTrim removes the blanks of the column, not of the value.
  EXPECT_EQ(reader.FindTrim(0, "AB", '\t'), 4);
  EXPECT_EQ(reader.GetColumn(1, '\t'), "one");
  EXPECT_EQ(reader.FindTrim(0, "A B", '\t'), -1);
  EXPECT_EQ(reader.IsEOF(), 1);               // a failed search ends at the end of the file
  EXPECT_EQ(reader.Find(0, "AB", '\t'), -1);  // and a search from there finds nothing

  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.Find(0, "AB", '\t'), secondLine);
  EXPECT_EQ(reader.GetPosition(), secondLine);
  EXPECT_EQ(reader.GetColumn(1, '\t'), "two");
  // The search starts at the current line and ignores sections.
  EXPECT_EQ(reader.Find(0, "AB", '\t'), secondLine);
  EXPECT_EQ(reader.Find(0, "#T", '\t'), thirdLine);
  EXPECT_EQ(reader.Find(1, "three", '\t'), thirdLine + 4);
  EXPECT_EQ(reader.FindTrim(0, "AB", '\t'), thirdLine + 4);
  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.Find(1, "one", ' '), 4);
  EXPECT_EQ(reader.Find(0, "A", ' '), 4);  // the column ends at the blank delimiter
}

TEST_F(DataFileTest, FindIgnoresFilters) {
  CQuantoraBase reader(Write("#S\r\na\r\nb\r\n"), "#S");
  reader.AddToFilter(0, "b", CQuantoraFilter::kColumnContainsText);
  ASSERT_EQ(reader.MoveFirst(), 1);
  EXPECT_EQ(reader.GetColumn(0, '\t'), "b");
  ASSERT_EQ(reader.Find(0, "#S", '\t'), -1);
  CQuantoraBase again(Write("#S\r\na\r\nb\r\n"), "#S");
  again.AddToFilter(0, "b", CQuantoraFilter::kColumnContainsText);
  EXPECT_EQ(again.Find(0, "a", '\t'), 4);
  EXPECT_EQ(again.FilterLine(), 0);
}

TEST_F(DataFileTest, StartPosition) {
  const std::string bytes = "#S\r\nfirst\r\n#S\r\nsecond\r\n";
  const QString path = Write(bytes);

  qint64 position = 0;
  CQuantoraBase first(path, "#S", &position);
  ASSERT_EQ(first.Ready(), 1);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(Walk(first, 1), (Records{{"first"}}));

  // From the line after the first section line on, the second section is found.
  position = 4;
  CQuantoraBase second(path, "#S", &position);
  ASSERT_EQ(second.Ready(), 1);
  EXPECT_EQ(position, 11);
  EXPECT_EQ(Walk(second, 1), (Records{{"second"}}));

  // Not found, or outside the file: the position stays as it was.
  for (qint64 start : {qint64{15}, static_cast<qint64>(bytes.size()), qint64{-1}, qint64{1000}}) {
    SCOPED_TRACE(start);
    position = start;
    CQuantoraBase none(path, "#S", &position);
    EXPECT_EQ(none.Ready(), 0);
    EXPECT_EQ(position, start);
    EXPECT_FALSE(none.ErrorString().isEmpty());
    EXPECT_EQ(none.MoveFirst(), 0);
    EXPECT_EQ(none.MoveNext(), 0);
    EXPECT_EQ(none.IsEOF(), 1);
  }
}

TEST_F(DataFileTest, GetSectionsInReverseFileOrder) {
  const QString path =
      Write("#A\tcomment\r\nx\t#no\r\n\r\n#B\nplain\r#C\r\n" + std::string(1200, '#') + "\r\n");
  std::list<std::string> sections{"kept"};
  ASSERT_TRUE(CQuantoraBase::GetSections(path, sections));
  EXPECT_EQ(sections, (std::list<std::string>{"#C", "#B", "#A", "kept"}));

  std::list<std::string> unchanged{"kept"};
  EXPECT_FALSE(CQuantoraBase::GetSections(m_dir.filePath("missing.txt"), unchanged));
  EXPECT_FALSE(CQuantoraBase::GetSections(m_dir.path(), unchanged));
  EXPECT_EQ(unchanged, (std::list<std::string>{"kept"}));
}

TEST_F(DataFileTest, TrimStringRemovesEveryOccurrence) {
  EXPECT_EQ(CQuantoraBase::TrimString(" a b  c ", ' '), "abc");
  EXPECT_EQ(CQuantoraBase::TrimString("xxx", 'x'), "");
  EXPECT_EQ(CQuantoraBase::TrimString("", ' '), "");
  EXPECT_EQ(CQuantoraBase::TrimString("a\tb", ' '), "a\tb");
}

// A reader without a usable file or section answers every call calmly and
// says why it is not ready.
TEST_F(DataFileTest, UnusableFileOrSectionIsNotReady) {
  const struct {
    const char* name;
    QString path;
    std::string section;
    const char* message;
  } cases[] = {
      {"missing file", m_dir.filePath("missing.txt"), "#S", "does not exist"},
      {"folder", m_dir.path(), "#S", "not a regular file"},
      {"empty file", Write(""), "#S", "was not found"},
      {"no section line", Write("a\tb\r\nc\r\n"), "#S", "was not found"},
      {"empty section name", Write("\r\na\r\n"), "", "not a section name"},
      {"name without '#'", Write("a\tb\r\n#S\r\n"), "a", "not a section name"},
      {"binary data", Write(std::string("\0\xff\r\r\n\0#S\0\t\x01\n\n\r", 14) + "\x80#S\t"), "#S",
       "was not found"},
      {"one huge line", Write(std::string(3 << 20, 'x') + "\n#S"), "#T", "was not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraBase reader(c.path, c.section);
    EXPECT_EQ(reader.Ready(), 0);
    EXPECT_TRUE(reader.ErrorString().contains(c.message)) << reader.ErrorString().toStdString();
    EXPECT_EQ(reader.MoveFirst(), 0);
    EXPECT_EQ(reader.MoveNext(), 0);
    EXPECT_EQ(reader.IsEOF(), 1);
    EXPECT_EQ(reader.GetColumn(0, '\t'), "");
    EXPECT_EQ(reader.GetColumnCount('\t'), -1);
    EXPECT_EQ(reader.Find(0, "a", '\t'), -1);
  }

  CQuantoraBase empty;
  EXPECT_EQ(empty.Ready(), 0);
  EXPECT_EQ(empty.MoveFirst(), 0);
  EXPECT_EQ(empty.MoveNext(), 0);
  EXPECT_EQ(empty.IsEOF(), 1);
  EXPECT_EQ(empty.GetColumn(0, '\t'), "");
  EXPECT_EQ(empty.GetColumnCount('\t'), -1);
  EXPECT_EQ(empty.Find(0, "", '\t'), -1);
  EXPECT_EQ(empty.FilterLine(), 1);
}

// Binary data inside a section is read as records without a crash and the
// walk ends.
TEST_F(DataFileTest, GarbageRecordsEndTheWalk) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
  CQuantoraBase reader(Write("#S\r\n" + garbage), "#S");
  ASSERT_EQ(reader.Ready(), 1);
  const Records records = Walk(reader, 3);
  EXPECT_LE(records.size(), 1000u);
  EXPECT_EQ(reader.IsEOF(), 1);
}

// A file cut short while the reader has it open ends the walk where the data end.
TEST_F(DataFileTest, FileShrinkingWhileOpenEndsTheWalk) {
  std::string bytes = "#S\r\n";
  for (int i = 0; i < 20000; ++i) bytes += "record\t" + std::to_string(i) + "\r\n";
  const QString path = Write(bytes);
  CQuantoraBase reader(path, "#S");
  ASSERT_EQ(reader.MoveFirst(), 1);
  ASSERT_TRUE(QFile::resize(path, 4 + 10 * 12));
  EXPECT_EQ(reader.GetColumn(1, '\t'), "0");
  size_t count = 1;
  while (reader.MoveNext() && count < 30000) ++count;
  EXPECT_LT(count, 20000u);
  EXPECT_EQ(reader.IsEOF(), 1);
}

TEST_F(DataFileTest, ReaderIsCreatedByClassName) {
  std::unique_ptr<CObject> object = CClassRegistry::Create("CQuantoraBase");
  auto* reader = dynamic_cast<CQuantoraBase*>(object.get());
  ASSERT_NE(reader, nullptr);
  EXPECT_STREQ(reader->GetClassName(), "CQuantoraBase");
  EXPECT_EQ(reader->Ready(), 0);
  // It stores nothing.
  QByteArray bytes;
  CArchive ar(&bytes);
  reader->Serialize(ar);
  EXPECT_TRUE(bytes.isEmpty());
}

}  // namespace
