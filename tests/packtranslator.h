#pragma once
// A shipped language pack for tests (build/share/quantora/lang/lang_<file>.qm
// and Qt's own texts in its language), installed by the test main when
// QUANTORA_TEST_PACK names the pack's file code ("ger", "chi", ...). The
// window checks then run in that language: every translation handed out is
// remembered with its English, so that the checks can still name a field by
// the English text of its label.

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QString>
#include <QTranslator>
#include <memory>

#include "platform/stringtable.h"

class CPackTranslator : public QTranslator {
 public:
  // The pack installed by the test main, or null.
  static CPackTranslator*& Installed() {
    static CPackTranslator* installed = nullptr;
    return installed;
  }

  // Loads the pack and Qt's texts of its language; FALSE when the pack is
  // missing or unreadable.
  bool LoadPack(const QString& qmPath) {
    if (!QFileInfo(qmPath).isFile() || !m_pack.load(qmPath)) return false;
    // Without Qt's texts of the language its buttons stay English, as in
    // the program.
    if (!m_pack.language().isEmpty())
      m_hasQtTexts =
          m_qt.load(QLocale(m_pack.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_code = QFileInfo(qmPath).completeBaseName();
    return true;
  }

  QString Code() const { return m_code; }

  // The English a shown text was translated from; the text itself when no
  // translation gave it.
  static QString English(const QString& shown) {
    CPackTranslator* pack = Installed();
    if (!pack) return shown;
    QMutexLocker lock(&pack->m_mutex);
    return pack->m_english.value(shown, shown);
  }

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    QString text = m_pack.translate(context, sourceText, disambiguation, n);
    if (text.isEmpty()) text = m_qt.translate(context, sourceText, disambiguation, n);
    if (text.isEmpty()) return text;
    // Tables keyed by ids hold the English as the id's text.
    QString english = QString::fromUtf8(sourceText);
    bool isId = false;
    const int id = english.toInt(&isId);
    if (isId) {
      const QString source = CStringTable::SourceOf(context, id);
      if (!source.isEmpty()) english = source;
    }
    QMutexLocker lock(&m_mutex);
    m_english.insert(text, english);
    return text;
  }

 private:
  QTranslator m_pack;
  QTranslator m_qt;
  QString m_code;
  bool m_hasQtTexts = false;
  mutable QMutex m_mutex;
  mutable QHash<QString, QString> m_english;
};
