// A mnemonic must be typeable: the key walk refuses one on a Han character
// or on a letter the pack's keyboard only gives through AltGr or a dead key.
#include "mnemonickeys.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "keywalk.h"

namespace {

TEST(MnemonicKeys, TypeableOnThePacksKeyboard) {
  struct Case {
    const char* pack;
    const char* text;
    bool typeable;
  };
  // Each case pairs a language pack with a label, and the letter after the single & is checked
  // against that pack's keyboard. Here ü, É and Š are expected to pass; ł, í and ó are expected to
  // fail; a Latin letter in a Chinese label passes.
  const Case cases[] = {
      {"chi", "价格 (EUR/m)(&P):", true},
      {"chi", "安装工时(小时/m)(&T):", true},
      {"chi", "安装工时 (&小时/m):", false},
      {"chi", "&价格 (EUR/m):", false},
      {"chi", "1:&50", true},
      {"chi", "城市 && 邮编(&T):", true},
      {"rus", "Пр&ямоугольная...", true},
      {"rus", "&Print", true},
      {"usa", "&Ясно", false},
      {"ger", "Text &über Maßlinie", true},
      {"frn", "&Édition", true},
      {"pol", "Edycja p&łyty", false},
      {"pol", "Edycja płyt&y", true},
      {"spa", "Pa&ís:", false},
      {"svk", "&Štruktúra", true},
      {"svk", "Kresliť k&óty", false},
      {"hol", "龙骨 & 面板", false},  // Alt+Space
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    // Of finds the letter behind a lone &. A doubled && is a literal ampersand and is passed over,
    // as in the Chinese address case, which yields T.
    const QChar letter = mnemonickeys::Of(text);
    ASSERT_FALSE(letter.isNull()) << c.text;
    EXPECT_EQ(mnemonickeys::Typeable(letter, QString::fromLatin1(c.pack)), c.typeable)
        << c.pack << ": " << c.text;
  }
  // With only && in the text there is no mnemonic, so Of returns a null character.
  EXPECT_TRUE(mnemonickeys::Of(QStringLiteral("Treatment && Windows")).isNull());
}

TEST(MnemonicKeys, KeyWalkRefusesAMnemonicOnAHanCharacter) {
  QDialog dialog;
  auto* form = new QFormLayout(&dialog);
  auto* price = new QLineEdit(&dialog);
  auto* time = new QLineEdit(&dialog);
  auto* priceLabel = new QLabel(QStringLiteral("价格 (EUR/m)(&P):"), &dialog);
  priceLabel->setBuddy(price);
  auto* timeLabel = new QLabel(QStringLiteral("安装工时 (&小时/m):"), &dialog);
  timeLabel->setBuddy(time);
  form->addRow(priceLabel, price);
  form->addRow(timeLabel, time);
  form->addRow(new QPushButton(QStringLiteral("&绘画"), &dialog));
  dialog.show();
  // Two faults are expected in the shown dialog: the label on 小时 and the button on 绘画. The
  // trailing (&P) after Han text passes.
  const QStringList faults = keywalk::MnemonicClashes(&dialog);
  ASSERT_EQ(faults.size(), 2) << faults.join(u'\n').toStdString();
  EXPECT_TRUE(faults[0].contains(QStringLiteral("小时")) || faults[1].contains("小时"));
  EXPECT_TRUE(faults.join(u' ').contains(QStringLiteral("cannot be typed")));

  QMenu menu;
  menu.addAction(QStringLiteral("绘图(&P)"));
  menu.addAction(QStringLiteral("&吊顶部件..."));
  // Menus are checked the same way: 绘图(&P) passes and &吊顶部件... is the single fault.
  const QStringList menuFaults = keywalk::MenuMnemonicFaults(&menu);
  ASSERT_EQ(menuFaults.size(), 1);
  EXPECT_TRUE(menuFaults[0].contains(QStringLiteral("吊顶部件")));
}

}  // namespace
