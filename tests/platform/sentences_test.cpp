#include "platform/sentences.h"

#include <gtest/gtest.h>

namespace {

// A value ending in a full stop takes the place of the sentence's own stop
// where it ends a sentence, and nowhere else.
TEST(Sentences, AValueEndingInAFullStopEndsItsSentenceWithOneStop) {
  const struct {
    const char* text;
    std::initializer_list<int> placeholders;
    const char* value;
    const char* ready;  // the text made ready for the value
  } cases[] = {
      {"at most %1 %2.", {2}, "in.", "at most %1 %2"},
      {"at most %1 %2.", {2}, "pulg.", "at most %1 %2"},
      {"at most %1 %2.", {2}, "mm", "at most %1 %2."},
      {"at most %1 %2.", {1}, "in.", "at most %1 %2."},
      {"at most %1 %2 from the origin.", {2}, "ft.", "at most %1 %2 from the origin."},
      // Every sentence it ends, and only its own placeholder.
      {"Moved by %1 across and %2. Lies by %3 up.",
       {1, 3},
       "3 in.",
       "Moved by %1 across and %2. Lies by %3 up."},
      {"Moved by %1. Lies by %2 and %3.", {1, 3}, "3 in.", "Moved by %1 Lies by %2 and %3"},
      {"%2 %12.", {1}, "in.", "%2 %12."},
      {"More follows: %1...", {1}, "in.", "More follows: %1..."},
      {"以内 %1 %2。", {2}, "in.", "以内 %1 %2。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " <- " + c.value);
    EXPECT_EQ(sentences::OneStopAfter(QString::fromUtf8(c.text), c.placeholders,
                                      QString::fromUtf8(c.value))
                  .toStdString(),
              c.ready);
  }
  // Filled, the label's stop is the only one.
  const QString label = QStringLiteral("in.");
  EXPECT_EQ(sentences::OneStopAfter(QStringLiteral("can be at most %1 %2."), {2}, label)
                .arg(QStringLiteral("82,565.04"), label)
                .toStdString(),
            "can be at most 82,565.04 in.");
}

// Two sentences are joined by a blank, except after a full-width mark,
// which holds its own space.
TEST(Sentences, TwoSentencesAreJoinedAsTheirLanguageWritesThem) {
  const struct {
    const char* first;
    const char* second;
    const char* joined;
  } cases[] = {
      {"The lines intersect.", "Column 1 of 2 crosses the wall.",
       "The lines intersect. Column 1 of 2 crosses the wall."},
      {"Die Linien schneiden sich.", "Stütze 1", "Die Linien schneiden sich. Stütze 1"},
      {"线条相交。", "第 1 根柱子", "线条相交。第 1 根柱子"},
      {"可能重叠！", "其他", "可能重叠！其他"},
      {"是否移动？", "其他", "是否移动？其他"},
      {"（共 2 个）", "其他", "（共 2 个）其他"},
      {"纵向移动 3 m", "其他", "纵向移动 3 m 其他"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        sentences::Join(QString::fromUtf8(c.first), QString::fromUtf8(c.second)).toStdString(),
        c.joined);
  }
}

}  // namespace
