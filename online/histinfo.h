#pragma once
// Items of the usage history read back for an upload: product choices counted
// per month and run times summed per day.

#include <QString>

class CHistInfo {
 public:
  virtual ~CHistInfo() = default;
  // 0 plain, 1 product item, 2 time item.
  virtual int GetType() const { return 0; }
  virtual int GetValue() const { return 0; }
  virtual void SetValue(int) {}
  // The item's element of the upload document (escaped text).
  virtual QString GetXml() const { return QString(); }

  QString m_date;
};

class CHistInfoSystem : public CHistInfo {
 public:
  int GetType() const override { return 1; }
  int GetValue() const override { return m_count; }
  void SetValue(int count) override { m_count = count; }
  QString GetXml() const override;

  QString m_itemNr;
  QString m_kind;
  int m_count = 1;
};

class CHistInfoTime : public CHistInfo {
 public:
  int GetType() const override { return 2; }
  int GetValue() const override { return m_minutes; }
  // Sets the minutes and counts one more run.
  void SetValue(int minutes) override {
    m_minutes = minutes;
    ++m_runs;
  }
  QString GetXml() const override;

  int m_minutes = 0;
  int m_runs = 1;
};

// Element text of the upload document: markup characters as entities,
// characters beyond Latin-1 as character references (the document is sent in
// ISO-8859-1), control characters as blanks.
QString EscapeXmlText(const QString& text);
