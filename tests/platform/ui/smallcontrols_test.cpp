/*
 * Checks three small parts of the widget layer: the icon combo box, the custom font dialog, and
 * the busy cursor and filter conversion of CWidgetUserInterface. The combo box test needs a
 * readable icon file on disk, so it writes a tiny SVG into a temporary directory. The font test
 * builds dialogs with different constructor flags and reads back the font they hand out. The
 * cursor test depends on which top-level windows are visible, so it hides them all before it
 * starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include "platform/ui/custfontdialog.h"
#include "platform/ui/iconcombobox.h"
#include "platform/ui/widgetuserinterface.h"

namespace {

// Writes a 16 by 16 SVG into dir and returns its path. The open is only checked with EXPECT, so a
// failure is reported but the path is still returned.
QString WriteIcon(const QTemporaryDir& dir) {
  const QString path = dir.filePath("flag.svg");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
      "<rect width='16' height='16' fill='red'/></svg>");
  return path;
}

// AddIcon refuses a file that does not exist (-1, nothing added), and the plain-string adders
// refuse too, so the box only ever holds icon items. Text lookups ignore case, so "deutsch" finds
// index 1. An unknown text selects index 0 instead of failing, but only once the box has items: on
// an empty box it returns -1.
TEST(IconComboBoxTest, ItemsComeWithIconsAndSelectionByTextFallsBackToTheFirst) {
  QTemporaryDir dir;
  const QString icon = WriteIcon(dir);
  CIconComboBox box;
  EXPECT_EQ(box.AddIcon("English", dir.filePath("missing.svg")), -1);
  EXPECT_EQ(box.count(), 0);
  EXPECT_EQ(box.SelectIconByText("English"), -1);
  EXPECT_EQ(box.AddIcon("English", icon), 0);
  EXPECT_EQ(box.AddIcon("Deutsch", icon), 1);
  EXPECT_FALSE(box.itemIcon(1).isNull());
  EXPECT_EQ(box.AddString("plain"), -1);
  EXPECT_EQ(box.InsertString(0, "plain"), -1);
  EXPECT_EQ(box.count(), 2);
  EXPECT_EQ(box.SelectIconByText("deutsch"), 1);
  EXPECT_EQ(box.SelectIconByText("Français"), 0);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.ItemHeight(), box.iconSize().height() + 4);
  // DeleteIconByText returns 1 whether or not the text is there, so its result does not tell a hit
  // from a miss.
  EXPECT_EQ(box.DeleteIconByText("ENGLISH"), 1);
  EXPECT_EQ(box.DeleteIconByText("nothing"), 1);
  // InsertIcon takes only a path: a missing file is refused with -1, and a readable one is
  // inserted with the path itself as the item text.
  EXPECT_EQ(box.InsertIcon(0, dir.filePath("missing.txt")), -1);
  EXPECT_EQ(box.InsertIcon(0, icon), 0);
  EXPECT_EQ(box.itemText(0), icon);
}

// With flags (false, true) the second list is disabled, and setCurrentFont cannot change what it
// holds. ChosenFont therefore keeps the initial bold, upright style but takes the new size 20.
// With (true, false) the size is the part kept, at the initial 11.
TEST(FontDialogTest, DisabledListsAreGreyedAndKeepTheInitialStyleAndSize) {
  QFont initial("Sans Serif", 11);
  initial.setBold(true);
  CCustFontDialog dialog(false, true, initial);
  const QList<QListView*> lists = dialog.findChildren<QListView*>();
  ASSERT_GE(lists.size(), 3);
  EXPECT_TRUE(lists[0]->isEnabled());
  EXPECT_FALSE(lists[1]->isEnabled());
  EXPECT_TRUE(lists[2]->isEnabled());
  QFont other = initial;
  other.setBold(false);
  other.setItalic(true);
  other.setPointSize(20);
  dialog.setCurrentFont(other);
  const QFont chosen = dialog.ChosenFont();
  EXPECT_TRUE(chosen.bold());
  EXPECT_FALSE(chosen.italic());
  EXPECT_EQ(chosen.pointSize(), 20);

  CCustFontDialog sizeOff(true, false, initial);
  sizeOff.setCurrentFont(other);
  EXPECT_EQ(sizeOff.ChosenFont().pointSize(), 11);
}

// Long work shows the busy cursor over the program's windows and takes
// away only what it set, also when it nests; before any window is shown
// there is nothing to show it over and no cursor is set.
TEST(WidgetUserInterfaceTest, TheBusyCursorShowsOverShownWindowsOnly) {
  // Hides every top-level window so that none left by an earlier test counts as shown.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  CWidgetUserInterface ui;
  ui.BeginProgress("Reading", 10);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ui.EndProgress();

  QWidget window;
  window.show();
  ASSERT_TRUE(window.isVisible());
  // A cursor pushed outside the interface must survive, so the ends may only pop the busy cursor
  // the interface pushed itself.
  QApplication::setOverrideCursor(Qt::CrossCursor);  // someone else's
  ui.BeginProgress("Laying out", 10);
  ui.BeginProgress("Taking off", 10);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
  ui.EndProgress();
  ui.EndProgress();
  ui.EndProgress();  // one end too many takes nothing away
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QApplication::restoreOverrideCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Old filters are description|pattern pairs ending in "||". Each pair becomes "description
// (patterns)", with ";" between patterns turned into a space, and the pairs are joined by ";;". A
// filter already in Qt form passes through unchanged.
TEST(WidgetUserInterfaceTest, OldFiltersBecomeQtFilters) {
  EXPECT_EQ(CWidgetUserInterface::QtFilter("Quantora Files (*.quantora)"),
            "Quantora Files (*.quantora)");
  EXPECT_EQ(CWidgetUserInterface::QtFilter("Text|*.txt|Web pages|*.htm;*.html||"),
            "Text (*.txt);;Web pages (*.htm *.html)");
}

}  // namespace
