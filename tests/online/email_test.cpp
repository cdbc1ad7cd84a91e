/*
 * Tests the e-mail path from the typed entries to the SMTP exchange: parsing addresses, building
 * the message bytes (headers, folding, encoded words, body character set, attachments), sending
 * them to a local test server, storing the settings with the password moved out of the profile,
 * and the checks of the configuration model. EmailMessageTest writes an HTML attachment into a
 * temporary folder and fills a message; each test changes fields and then calls Build, which runs
 * email::BuildMessage. SmtpTest builds one message in SetUp, and each test sends it to a
 * testservers::SmtpServer whose port Send fills in, reading the recorded sessions afterwards.
 * EmailSettingsTest puts a test secret store in place around each test.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <memory>

#include "online/dlgemailconfigmodel.h"
#include "online/dlgsendemailmodel.h"
#include "online/emailmessage.h"
#include "online/emailsettings.h"
#include "online/secretstore.h"
#include "online/smtpsender.h"
#include "onlinefixture.h"
#include "platform/profile.h"
#include "platform/stringtable.h"
#include "testservers.h"
#include "testsupport.h"

using testservers::SmtpServer;
using testservers::SmtpSession;

namespace {

// Decodes the encoded words of a header value.
QString DecodeWords(QByteArray value) {
  // Removes the folding between encoded words, so the matches below see one unbroken run of them.
  value.replace("\r\n ", "");
  QString out;
  // Only base64 words declared as "utf-8" (in lower case) match; any text outside them is dropped,
  // so for a From value "=?utf-8?B?...?= <zoe@...>" only the name comes back.
  static const QRegularExpression word(QStringLiteral("=\\?utf-8\\?B\\?([^?]*)\\?="));
  QByteArray bytes;
  // Collects the decoded bytes of all the words and turns them into text once, so a UTF-8 sequence
  // split between two words still decodes whole.
  for (const auto& m : word.globalMatch(QString::fromLatin1(value)))
    bytes += QByteArray::fromBase64(m.captured(1).toLatin1());
  return QString::fromUtf8(bytes);
}

// Searches only the header block before the first blank line; with no blank line, indexOf gives -1
// and left(-1) keeps all the data. Lines keep their '\r' after the split on '\n', and trimmed()
// removes it. Only the first physical line of a folded field comes back, which is why the folding
// tests pass Unfolded data. A missing field gives an empty array.
QByteArray HeaderLine(const QByteArray& data, const QByteArray& name) {
  for (const QByteArray& line : data.left(data.indexOf("\r\n\r\n")).split('\n'))
    if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).trimmed();
  return QByteArray();
}

// The refused entries carry CR/LF, a tab, no '@', two '@', a blank in the local part, an unclosed
// bracket or an empty local part; blanks around an entry are dropped, and a quoted name keeps its
// comma.
TEST(EmailAddress, EntriesAreCheckedBeforeSending) {
  const struct {
    const char* entry;
    bool ok;
    const char* address;
    const char* name;
  } cases[] = {
      {"anna@example.com", true, "anna@example.com", ""},
      {"  Anna Smith <anna@example.com> ", true, "anna@example.com", "Anna Smith"},
      {"\"Smith, Anna\" <anna@example.com>", true, "anna@example.com", "Smith, Anna"},
      {"anna@example.com\r\nRCPT TO:<x@y.z>", false, "", ""},
      {"anna@exa\nmple.com", false, "", ""},
      {"anna@example.com\t", false, "", ""},
      {"anna.example.com", false, "", ""},
      {"anna@@example.com", false, "", ""},
      {"anna smith@example.com", false, "", ""},
      {"<anna@example.com", false, "", ""},
      {"@example.com", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    QString address, name;
    EXPECT_EQ(email::ParseAddress(QString::fromLatin1(c.entry), address, name), c.ok);
    // Address and name are compared only for accepted entries, since a refusal says nothing about
    // what they hold.
    if (c.ok) {
      EXPECT_EQ(address, c.address);
      EXPECT_EQ(name, c.name);
    }
  }
  QStringList addresses, names;
  QString bad;
  EXPECT_TRUE(email::ParseAddressList("a@x.org; b@y.org,, ;", addresses, names, &bad));
  EXPECT_EQ(addresses, QStringList({"a@x.org", "b@y.org"}));
  // A single entry with a line break makes the whole list fail.
  EXPECT_FALSE(email::ParseAddressList("a@x.org;\r\n", addresses, names, &bad));
}

// Each test gets a fresh temporary folder holding the attachment and a message ready to build; a
// test changes only the fields it is about.
class EmailMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // The underscores in this name are checked later as the attachment's filename parameter.
    m_attachment = m_dir.filePath("results_1_2_2024.html");
    QFile file(m_attachment);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>Results</body></html>");
    file.close();
    m.fromAddress = "me@example.com";
    m.to = "you@example.com";
    m.subject = "Results";
    m.body = "Hello";
    m.files = m_attachment;
  }
  CBuiltMessage Build() {
    CBuiltMessage built;
    QString error;
    // On failure the error text is printed and the empty result is still returned, so the checks
    // that follow fail as well.
    EXPECT_TRUE(email::BuildMessage(m, built, error)) << error.toStdString();
    return built;
  }

  QTemporaryDir m_dir;
  QString m_attachment;
  CEmailMessage m;
};

TEST_F(EmailMessageTest, HeadersCannotBeInjected) {
  // A CR/LF inside a field must not start a header of its own: in the subject each of the two
  // characters becomes a blank ("Results  Bcc:"), in the name the '\n' becomes one blank, and the
  // name is quoted.
  m.subject = "Results\r\nBcc: spy@example.com";
  m.fromName = "Me\nBcc: spy@example.com";
  const CBuiltMessage built = Build();
  EXPECT_EQ(HeaderLine(built.data, "Subject"), "Results  Bcc: spy@example.com");
  EXPECT_EQ(HeaderLine(built.data, "From"), "\"Me Bcc: spy@example.com\" <me@example.com>");
  EXPECT_FALSE(built.data.contains("\nBcc:"));
  EXPECT_EQ(built.recipients, QStringList({"you@example.com"}));
}

TEST_F(EmailMessageTest, NonAsciiHeadersAreEncoded) {
  // The 40 'x' make the subject too long for one encoded word, so it has to be split across folded
  // lines.
  m.subject = QString::fromUtf8("R\u00e9sultats du projet \u00ab\u00a0Halle\u00a0\u00bb \u20ac ") +
              QString(40, u'x');
  m.fromName = QString::fromUtf8("J\u00fcrgen");
  const CBuiltMessage built = Build();
  const QByteArray subject = HeaderLine(built.data, "Subject");
  EXPECT_TRUE(subject.startsWith("=?utf-8?B?"));
  // Folded into words of at most 75 characters.
  const qsizetype start = built.data.indexOf("Subject: ");
  const QByteArray folded = built.data.mid(start, built.data.indexOf("\r\nMessage-ID") - start);
  // 9 is the length of "Subject: " on the first line; continuation lines lose their leading blank
  // to trimmed() and so are measured by their words alone.
  for (const QByteArray& line : folded.split('\n')) EXPECT_LE(line.trimmed().size(), 9 + 75);
  EXPECT_EQ(DecodeWords(folded.mid(9)), m.subject);
  EXPECT_EQ(DecodeWords(HeaderLine(built.data, "From")), QString::fromUtf8("J\u00fcrgen"));
  // 0xC3 is the lead byte of the UTF-8 forms of é and ü; its absence shows no raw UTF-8 reached
  // the header block.
  EXPECT_FALSE(built.data.left(built.data.indexOf("\r\n\r\n")).contains("\xc3"));
}

// The header block unfolded: each field on one line.
QByteArray Unfolded(const QByteArray& data) {
  // The +4 keeps the blank line that ends the headers; each CRLF followed by a blank becomes a
  // single blank, which gives back the text exactly when the fold was made before an existing
  // blank.
  QByteArray headers = data.left(data.indexOf("\r\n\r\n") + 4);
  return headers.replace("\r\n ", " ");
}

TEST_F(EmailMessageTest, HeaderLinesAreFolded) {
  const QString longPlain =
      QString("Results of the suspended ceiling take-off ").repeated(3) + "end";
  const QString longEncoded = QString::fromUtf8("Ergebnisse f\u00fcr die Halle ").repeated(4);
  // A plain subject must come back byte for byte once unfolded (double blanks included), a word
  // longer than any line forces encoding, and non-ASCII text is encoded; the To list mixes a
  // non-ASCII name, a quoted name and a ';' separator.
  const struct {
    const char* what;
    QString subject;
    bool encoded;
  } cases[] = {
      {"plain, folded at its blanks", longPlain, false},
      {"plain with double blanks", QString("a  b ").repeated(30) + "c", false},
      {"a word no line holds", "x" + QString(100, u'y'), true},
      {"encoded words", longEncoded, true},
  };
  m.to = QString::fromUtf8("J\u00fcrgen M\u00fcller-L\u00fcdenscheid <j@example.com>, ") +
         "\"A rather long display name Esq.\" <anna.long.address@example.com>; b@y.org";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m.subject = c.subject;
    const CBuiltMessage built = Build();
    const QByteArray headers = built.data.left(built.data.indexOf("\r\n\r\n"));
    for (const QByteArray& line : headers.split('\n')) {
      // Drops the '\r' the split on '\n' leaves; a line holding an encoded word may have 76
      // characters, any other 78.
      const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
      EXPECT_LE(text.size(), text.contains("=?") ? 76 : 78) << text.constData();
    }
    const QByteArray subject = HeaderLine(Unfolded(built.data), "Subject");
    if (c.encoded) {
      EXPECT_TRUE(subject.startsWith("=?utf-8?B?"));
      EXPECT_EQ(DecodeWords(subject), c.subject);
    } else {
      // The plain subject must not be encoded, and unfolding must give it back with no blank lost
      // or added.
      EXPECT_EQ(subject, c.subject.toLatin1());
    }
    const QByteArray to = HeaderLine(Unfolded(built.data), "To");
    EXPECT_TRUE(to.endsWith(
        "<j@example.com>, \"A rather long display name Esq.\" <anna.long.address@example.com>, "
        "b@y.org"))
        << to.constData();
  }
}

TEST_F(EmailMessageTest, TextBodyLinesEndWithCrLf) {
  // LF, CRLF and a lone CR all become CRLF, a trailing LF included; the body is looked for in
  // base64, in both the plain and the MIME form.
  m.body = "one\ntwo\r\nthree\rfour\n";
  m.files.clear();
  for (bool mime : {false, true}) {
    SCOPED_TRACE(mime);
    m.mime = mime;
    const CBuiltMessage built = Build();
    EXPECT_TRUE(built.data.contains(QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n").toBase64()));
  }
}

TEST_F(EmailMessageTest, AddressesBeyondAsciiNeedTheServersConsent) {
  // Refused: the address is valid but this server cannot take it, or it is
  // no address at all.
  const char* serverCannot = "is valid, but this mail server cannot take";
  const char* invalid = "is not a valid e-mail address.";
  // A local part beyond ASCII needs a server offering SMTPUTF8 and is refused with serverCannot
  // otherwise; a domain beyond ASCII alone is turned into its ASCII xn-- form and needs nothing; a
  // name beyond ASCII becomes an encoded word beside the converted address; an entry with " at "
  // is invalid whatever the server offers.
  const struct {
    const char* to;
    bool needsUtf8;  // a local part beyond ASCII
    bool smtpUtf8;   // the server offers SMTPUTF8
    bool ok;
    const char* envelope;
    const char* header;
    const char* refusal = "";
  } cases[] = {
      {"zo\u00eb@ex\u00e4mple.com", true, false, false, "", "", serverCannot},
      {"zo\u00eb@example.com", true, false, false, "", "", serverCannot},
      {"zo\u00eb at example.com", false, true, false, "", "", invalid},
      {"zoe@ex\u00e4mple.com", false, false, true, "zoe@xn--exmple-cua.com",
       "zoe@xn--exmple-cua.com"},
      {"zo\u00eb@ex\u00e4mple.com", true, true, true, "zo\u00eb@xn--exmple-cua.com",
       "zo\u00eb@xn--exmple-cua.com"},
      {"Zo\u00eb <zoe@ex\u00e4mple.com>", false, false, true, "zoe@xn--exmple-cua.com",
       "=?utf-8?B?Wm/Dqw==?= <zoe@xn--exmple-cua.com>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    m.to = QString::fromUtf8(c.to);
    EXPECT_EQ(email::NeedsSmtpUtf8(m), c.needsUtf8);
    CBuiltMessage built;
    QString error;
    // The fourth argument says whether the server offers SMTPUTF8.
    ASSERT_EQ(email::BuildMessage(m, built, error, c.smtpUtf8), c.ok);
    if (!c.ok) {
      // The error quotes the entry as it was typed, followed by a blank.
      EXPECT_TRUE(error.contains(QString::fromUtf8("\"%1\" ").arg(m.to))) << error.toStdString();
      EXPECT_TRUE(error.contains(c.refusal)) << error.toStdString();
      continue;
    }
    EXPECT_EQ(built.recipients, QStringList{QString::fromUtf8(c.envelope)});
    EXPECT_EQ(HeaderLine(built.data, "To"), QByteArray(c.header));
  }
  // The sender counts too: a non-ASCII sender needs SMTPUTF8 and is named in the error, and a
  // sender that is no address is refused even when SMTPUTF8 is offered.
  m.to = "you@example.com";
  m.fromAddress = QString::fromUtf8("m\u00e9@example.com");
  EXPECT_TRUE(email::NeedsSmtpUtf8(m));
  CBuiltMessage built;
  QString error;
  EXPECT_FALSE(email::BuildMessage(m, built, error));
  EXPECT_TRUE(error.contains(serverCannot)) << error.toStdString();
  EXPECT_TRUE(error.contains(m.fromAddress));
  m.fromAddress = QString::fromUtf8("m\u00e9 at example.com");
  EXPECT_FALSE(email::BuildMessage(m, built, error, true));
  EXPECT_TRUE(error.startsWith("The sender address")) << error.toStdString();
}

TEST_F(EmailMessageTest, RecipientsAndSender) {
  // Bcc goes into the envelope but not the data, an empty Cc writes no header, and a sender
  // without a name appears as the bare address.
  m.to = "a@x.org;b@y.org";
  m.cc = "";
  m.bcc = "hidden@z.org";
  const CBuiltMessage built = Build();
  EXPECT_EQ(built.recipients, QStringList({"a@x.org", "b@y.org", "hidden@z.org"}));
  EXPECT_FALSE(built.data.contains("hidden@z.org"));
  EXPECT_FALSE(built.data.contains("\r\nCc:"));
  EXPECT_EQ(HeaderLine(built.data, "From"), "me@example.com");  // no name: the bare address
  EXPECT_EQ(built.sender, "me@example.com");
  // The attachment is carried in base64 under its own file name.
  EXPECT_TRUE(built.data.contains(QByteArray("<html><body>Results</body></html>").toBase64()));
  EXPECT_TRUE(built.data.contains("filename=\"results_1_2_2024.html\""));
}

TEST_F(EmailMessageTest, WrongInputFailsBeforeAnythingIsSent) {
  const struct {
    const char* what;
    std::function<void(CEmailMessage&)> change;
  } cases[] = {
      {"unreadable attachment",
       [this](CEmailMessage& e) { e.files = m_dir.filePath("gone.html"); }},
      {"folder as attachment", [this](CEmailMessage& e) { e.files = m_dir.path(); }},
      {"recipient with a line break", [](CEmailMessage& e) { e.cc = "a@x.org\r\n"; }},
      {"no recipient", [](CEmailMessage& e) { e.to = " ; "; }},
      {"sender without address", [](CEmailMessage& e) { e.fromAddress = "me"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes a copy, so the fixture's message stays valid for the next one; a failure
    // must leave the data empty and give an error.
    CEmailMessage bad = m;
    c.change(bad);
    CBuiltMessage built;
    QString error;
    EXPECT_FALSE(email::BuildMessage(bad, built, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(built.data.isEmpty());
  }
}

TEST_F(EmailMessageTest, BodyInTheChosenCharacterSet) {
  // An unknown character set falls back to utf-8, as does one that cannot hold the text (the euro
  // sign in iso-8859-1); windows-1252 holds the euro sign as 0x80. The declared set and the bytes,
  // seen through their base64, must agree.
  const struct {
    const char* charset;
    QString body;
    const char* declared;
    QByteArray bytes;
  } cases[] = {
      {"iso-8859-1", QString::fromUtf8("caf\u00e9"), "iso-8859-1", "caf\xe9"},
      {"windows-1252", QString::fromUtf8("\u20ac"), "windows-1252", "\x80"},
      {"utf-8", QString::fromUtf8("caf\u00e9"), "utf-8", "caf\xc3\xa9"},
      {"x-no-such-set", QString::fromUtf8("caf\u00e9"), "utf-8", "caf\xc3\xa9"},
      {"iso-8859-1", QString::fromUtf8("\u20ac"), "utf-8", "\xe2\x82\xac"},  // cannot hold it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charset);
    m.charset = c.charset;
    m.body = c.body;
    const CBuiltMessage built = Build();
    EXPECT_EQ(built.charset, c.declared);
    EXPECT_TRUE(built.data.contains("charset=\"" + QByteArray(c.declared) + '"'));
    EXPECT_TRUE(built.data.contains(c.bytes.toBase64()));
  }
}

// The SMTP exchange against the test server.
class SmtpTest : public ::testing::Test {
 protected:
  // The message (two recipients, one Bcc, an HTML attachment) is built once; the CA file lets the
  // sender verify the test server's certificate after STARTTLS, and the 5-second limits keep a
  // hanging test short.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath("results.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<table><tr><td>42</td></tr></table>");
    file.close();
    m.fromAddress = "me@example.com";
    m.to = "a@x.org;b@y.org";
    m.bcc = "hidden@z.org";
    m.subject = "Results";
    m.body = "See the attachment.";
    m.files = path;
    QString error;
    ASSERT_TRUE(email::BuildMessage(m, m_built, error));
    m_settings.host = "127.0.0.1";
    m_options.caFile = testservers::CaFile();
    m_options.connectTimeoutSeconds = 5;
    m_options.stallTimeoutSeconds = 5;
  }
  CSmtpResult Send(const SmtpServer& server) {
    // Each SmtpServer listens on a port of its own, so the port is set at every send.
    m_settings.port = server.Port();
    return CSmtpSender(m_options).Send(m_settings, m_built);
  }
  // Sessions are recorded when the server sees the connection close.
  static QList<SmtpSession> SessionsOf(const SmtpServer& server) {
    // Waits up to 500 × 10 ms = 5 s for the first recorded session, then returns whatever has been
    // recorded by then.
    for (int i = 0; i < 500 && server.Sessions().isEmpty(); ++i) QThread::msleep(10);
    return server.Sessions();
  }

  QTemporaryDir m_dir;
  CEmailMessage m;
  CBuiltMessage m_built;
  CEmailSettings m_settings;
  CSmtpOptions m_options;
};

TEST_F(SmtpTest, DeliversOverStartTlsWithBccOnlyInTheEnvelope) {
  // The default script offers STARTTLS; with no account set, no AUTH is seen.
  SmtpServer server({});
  const CSmtpResult r = Send(server);
  ASSERT_TRUE(r.Ok()) << r.text.toStdString();
  const QList<SmtpSession> sessions = SessionsOf(server);
  ASSERT_EQ(sessions.size(), 1);
  const SmtpSession& s = sessions[0];
  EXPECT_TRUE(s.tlsUsed);
  EXPECT_FALSE(s.authSeen);
  EXPECT_EQ(s.mailFrom, "<me@example.com>");
  EXPECT_EQ(s.recipients, QList<QByteArray>({"<a@x.org>", "<b@y.org>", "<hidden@z.org>"}));
  EXPECT_FALSE(s.data.contains("hidden@z.org"));
  EXPECT_TRUE(s.data.contains(QByteArray("<table><tr><td>42</td></tr></table>").toBase64()));
}

TEST_F(SmtpTest, AuthenticationOnlyOverTls) {
  // auth 0 means no account, 2 LOGIN and 3 PLAIN, as the case names show. With an account and no
  // STARTTLS, the sender stops before AUTH and delivers nothing; without an account it sends
  // without TLS; a refused login is seen over TLS but delivers nothing.
  const struct {
    const char* what;
    bool offerStartTls;
    int auth;
    const char* password;
    CSmtpResult::Kind kind;
    bool authSeen;
    bool delivered;
  } cases[] = {
      {"LOGIN after STARTTLS", true, 2, "secret", CSmtpResult::Sent, true, true},
      {"PLAIN after STARTTLS", true, 3, "secret", CSmtpResult::Sent, true, true},
      {"no STARTTLS: no AUTH", false, 2, "secret", CSmtpResult::Protocol, false, false},
      {"no STARTTLS, no account", false, 0, "", CSmtpResult::Sent, false, true},
      {"refused login", true, 3, "wrong", CSmtpResult::Protocol, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmtpServer::Script script;
    script.offerStartTls = c.offerStartTls;
    SmtpServer server(script);
    m_settings.auth = c.auth;
    m_settings.username = "user";
    m_settings.password = c.password;
    const CSmtpResult r = Send(server);
    EXPECT_EQ(r.kind, c.kind) << r.text.toStdString();
    const QList<SmtpSession> sessions = SessionsOf(server);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].authSeen, c.authSeen);
    if (c.authSeen) {
      EXPECT_TRUE(sessions[0].authOverTls);
    }
    EXPECT_EQ(!sessions[0].data.isEmpty(), c.delivered);
    if (c.kind == CSmtpResult::Protocol) {
      // Bits 16 to 28 of the code hold 4 for a protocol failure (7 for a system one below); see
      // LayoutOfTheCode for a worked value.
      EXPECT_EQ((static_cast<uint32_t>(r.code) >> 16) & 0x1FFF, 4u);
      EXPECT_TRUE(CDlgSendEmailModel::FailureText(r).startsWith(
          QStringLiteral("An error occurred while sending the message. Error: %1\nDescription: ")
              .arg(r.code)));
    }
  }
}

TEST_F(SmtpTest, RefusedLoginNamesTheServersAnswer) {
  SmtpServer server({});
  m_settings.auth = 2;
  m_settings.username = "user";
  m_settings.password = "wrong";
  const CSmtpResult r = Send(server);
  EXPECT_EQ(r.kind, CSmtpResult::Protocol);
  // The server's refusal is shown as it came; the wrong password typed is not.
  EXPECT_TRUE(CDlgSendEmailModel::FailureText(r).contains("535 5.7.8 Authentication failed"));
  EXPECT_FALSE(CDlgSendEmailModel::FailureText(r).contains("wrong"));
}

TEST_F(SmtpTest, RefusedRecipientIsAProtocolError) {
  SmtpServer::Script script;
  // Refusing one of the two recipients fails the whole send, and the text carries the server's
  // 550.
  script.refusedRecipients = {"<b@y.org>"};
  SmtpServer server(script);
  const CSmtpResult r = Send(server);
  EXPECT_EQ(r.kind, CSmtpResult::Protocol);
  EXPECT_TRUE(r.text.contains("550"));
}

TEST_F(SmtpTest, UnreachableHostGivesTheSystemsText) {
  QTcpServer closed;
  // Port 0 lets the system pick a free port; closing the server leaves a port where a connection
  // is refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  m_settings.port = closed.serverPort();
  closed.close();  // nothing listens there now
  const CSmtpResult r = CSmtpSender(m_options).Send(m_settings, m_built);
  EXPECT_EQ(r.kind, CSmtpResult::System);
  EXPECT_EQ((static_cast<uint32_t>(r.code) >> 16) & 0x1FFF, 7u);
  EXPECT_LT(r.code, 0);
  const QString text = CDlgSendEmailModel::FailureText(r);
  EXPECT_TRUE(text.startsWith(
      QStringLiteral("An error occurred while sending the message. Error: %1\nDescription: ")
          .arg(r.code)));
  // No server answered, so the text ends in an empty Response.
  EXPECT_TRUE(text.endsWith(", Response: "));
}

// What failed is said in the user's words; libcurl's own text is kept for
// the log, apart from it.
TEST_F(SmtpTest, FailuresAreToldInTheUsersWords) {
  // The user's text must start with the listed sentence, the raw text must be kept in detail, and
  // the shown failure must contain none of the library's phrases, in any case; an empty greeting
  // stands for the closed port.
  const struct {
    const char* what;
    QByteArray greeting;
    const char* says;
  } cases[] = {
      {"odd greeting", "300 what", "The server's answer could not be understood."},
      {"refusing greeting", "554 5.3.2 no service here", "The server refused to go on."},
      {"nothing there", "", "The SMTP server could not be reached."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSmtpResult r;
    if (c.greeting.isEmpty()) {
      QTcpServer closed;
      ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
      m_settings.port = closed.serverPort();
      closed.close();
      r = CSmtpSender(m_options).Send(m_settings, m_built);
    } else {
      SmtpServer::Script script;
      script.greeting = c.greeting;
      SmtpServer server(script);
      r = Send(server);
    }
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.text.startsWith(c.says)) << r.text.toStdString();
    EXPECT_FALSE(r.detail.isEmpty());
    const QString shown = CDlgSendEmailModel::FailureText(r);
    for (const char* raw : {"Weird", "unexpected", "smtp-server", "Failed to connect", "curl"})
      EXPECT_FALSE(shown.contains(raw, Qt::CaseInsensitive)) << shown.toStdString();
  }
}

TEST_F(SmtpTest, UnresolvableBindAddressFails) {
  SmtpServer server({});
  // A bind address that does not resolve fails as a system error before anything is delivered; the
  // same server then takes the send from any local address.
  m_settings.boundIp = "no-such-host.invalid";
  EXPECT_EQ(Send(server).kind, CSmtpResult::System);
  m_settings.boundIp = CEmailSettings::kAnyAddress;  // any local address
  EXPECT_TRUE(Send(server).Ok());
}

TEST_F(SmtpTest, EveryMessageTravelsEncryptedButToALocalRelay) {
  // A server counted as remote must use TLS: without STARTTLS, or with STARTTLS answered by 454,
  // the send is a protocol failure and not even MAIL FROM goes out; only a local relay may be sent
  // to in plain text.
  const struct {
    const char* what;
    bool offerStartTls;
    bool refuseStartTls;
    bool remote;  // the server stands for one on another computer
    CSmtpResult::Kind kind;
    bool tls;
  } cases[] = {
      {"remote, STARTTLS", true, false, true, CSmtpResult::Sent, true},
      {"remote, no STARTTLS", false, false, true, CSmtpResult::Protocol, false},
      {"remote, STARTTLS answered 454", true, true, true, CSmtpResult::Protocol, false},
      {"local relay, no STARTTLS", false, false, false, CSmtpResult::Sent, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmtpServer::Script script;
    script.offerStartTls = c.offerStartTls;
    script.refuseStartTls = c.refuseStartTls;
    SmtpServer server(script);
    m_options.plainToLoopback = !c.remote;
    const CSmtpResult r = Send(server);
    EXPECT_EQ(r.kind, c.kind) << r.text.toStdString();
    const QList<SmtpSession> sessions = SessionsOf(server);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].tlsUsed, c.tls);
    // Refused: not even the envelope went out.
    EXPECT_EQ(sessions[0].mailFrom.isEmpty(), c.kind != CSmtpResult::Sent);
    EXPECT_EQ(sessions[0].data.isEmpty(), c.kind != CSmtpResult::Sent);
  }
  for (const char* host : {"127.0.0.1", "127.8.9.10", "::1", "localhost", "LocalHost"})
    EXPECT_TRUE(CSmtpSender::IsLocalRelay(host)) << host;
  for (const char* host : {"mail.example.com", "10.0.0.1", "localhost.example.com", "::2", ""})
    EXPECT_FALSE(CSmtpSender::IsLocalRelay(host)) << host;
}

// A server that falls silent is given up after the stall limit; the goodbye
// that follows waits its own short limit, not the stall limit once more
// (a silent server does not even end the connection on QUIT).
TEST_F(SmtpTest, SilentServerIsGivenUpAfterTheStallLimitAndAShortGoodbye) {
  const struct {
    const char* what;
    bool silentGreeting;
    bool dataComplete;
  } cases[] = {{"silent greeting", true, false}, {"silent after the message", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmtpServer::Script script;
    script.silentGreeting = c.silentGreeting;
    // One case falls silent before the greeting, the other after the whole message; dataComplete
    // tells them apart at the server.
    script.silentAfterData = !c.silentGreeting;
    SmtpServer server(script);
    m_options.stallTimeoutSeconds = 3;
    m_options.goodbyeTimeoutSeconds = 1;
    QElapsedTimer clock;
    clock.start();
    const CSmtpResult r = Send(server);
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(r.kind, CSmtpResult::System) << r.text.toStdString();
    // 2900 ms is the 3 s stall limit less some slack; the upper bound of 5 s is the stall, the 1 s
    // goodbye and 1 s to spare, well under the 6 s two stall waits would take.
    EXPECT_GE(elapsed, 2900);
    EXPECT_LT(elapsed, 3000 + 1000 + 1000);  // twice the stall limit would be 6 s
    const QList<SmtpSession> sessions = SessionsOf(server);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].dataComplete, c.dataComplete);
  }
}

TEST_F(SmtpTest, CancelEndsASilentExchangeAtOnce) {
  // Cancel while the answer to the message is awaited, and while the
  // farewell after a stall is.
  const struct {
    const char* what;
    int stallSeconds;
    int cancelAfterMs;
  } cases[] = {{"awaiting the answer", 120, 1500}, {"awaiting the farewell", 2, 2600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmtpServer::Script script;
    script.silentAfterData = true;
    SmtpServer server(script);
    // The flag lives on the stack until the canceller has been joined, and the sender reads it
    // through the pointer in the options.
    std::atomic_bool cancel{false};
    m_options.cancel = &cancel;
    m_options.stallTimeoutSeconds = c.stallSeconds;
    QElapsedTimer clock;
    // The clock starts in the canceller just before the flag is set, so the elapsed time counts
    // only from Cancel to the return.
    std::unique_ptr<QThread> canceller(QThread::create([&] {
      QThread::msleep(static_cast<unsigned long>(c.cancelAfterMs));
      clock.start();
      cancel = true;
    }));
    canceller->start();
    const CSmtpResult r = Send(server);
    // Joining before reading the clock makes sure it was started and its start is seen by this
    // thread.
    canceller->wait();
    EXPECT_FALSE(r.Ok());
    EXPECT_LT(clock.elapsed(), 1500);  // gone within a second of Cancel
  }
}

// The code sets the top bit, puts the first value at bit 16 and the second in the low bits:
// 0x80000000 | (4 << 16) | 512 = 0x80040200, which as a signed 32-bit number is -2147220992.
TEST(SmtpResultCode, LayoutOfTheCode) { EXPECT_EQ(CSmtpSender::ResultCode(4, 512), -2147220992); }

// Settings and the password.
class EmailSettingsTest : public OnlineFixture {
 protected:
  // The store goes in after the base set-up and comes out before the base tear-down, so it is in
  // place for the whole test and never outlives m_store.
  void SetUp() override {
    OnlineFixture::SetUp();
    SetSecretStore(&m_store);
  }
  void TearDown() override {
    SetSecretStore(nullptr);
    OnlineFixture::TearDown();
  }
  QString Smtp(const ProfileStringKey& key) const { return App().GetProfileString(key, "<none>"); }
  CTestSecretStore m_store;
};

TEST_F(EmailSettingsTest, PasswordLeavesTheProfile) {
  // Load moves a password found in the profile into the store and deletes it from the profile, so
  // the second Load reads it from the store.
  App().WriteProfileString("SMTP Settings", "Password", "old-secret");
  App().WriteProfileString("SMTP Settings", "Host", "mail.example.com");
  CEmailSettings s = CEmailSettings::Load();
  EXPECT_EQ(s.password, "old-secret");
  EXPECT_EQ(Smtp(profilekeys::kSmtpPassword), "<none>");
  EXPECT_EQ(CEmailSettings::Load().password, "old-secret");  // from the store now

  s.password = "new-secret";
  s.senderAddress = "me@example.com";
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(Smtp(profilekeys::kSmtpPassword), "<none>");
  EXPECT_EQ(Smtp(profilekeys::kSmtpHost), "mail.example.com");
  EXPECT_EQ(Smtp(profilekeys::kSmtpAddress), "me@example.com");
  // Besides the key, the whole profile file must hold no trace of either password.
  EXPECT_FALSE(testsupport::ReadAll(m_dir.filePath("profile.ini")).contains("secret"));
  QString stored;
  ASSERT_TRUE(m_store.Read(CEmailSettings::kPasswordKey, stored));
  EXPECT_EQ(stored, "new-secret");
}

TEST_F(EmailSettingsTest, WithoutAStoreNoPasswordIsLost) {
  // With no store, Load leaves the old password in the profile and Save reports that the password
  // holds for this run only.
  m_store.available = false;
  App().WriteProfileString("SMTP Settings", "Password", "old-secret");
  App().WriteProfileString("SMTP Settings", "Host", "mail.example.com");
  // Nothing could take the old password: it stays where it was.
  CEmailSettings s = CEmailSettings::Load();
  EXPECT_EQ(s.password, "old-secret");
  EXPECT_EQ(Smtp(profilekeys::kSmtpPassword), "old-secret");

  bool forRunOnly = false;
  ASSERT_TRUE(s.Save(&forRunOnly));
  EXPECT_TRUE(forRunOnly);
  EXPECT_EQ(Smtp(profilekeys::kSmtpPassword), "old-secret");

  // Another password replaces the old one, for this run only, and says so;
  // it is never written to the profile.
  s.password = "new-secret";
  ASSERT_TRUE(s.Save(&forRunOnly));
  EXPECT_TRUE(forRunOnly);
  EXPECT_EQ(Smtp(profilekeys::kSmtpPassword), "<none>");
  EXPECT_FALSE(testsupport::ReadAll(m_dir.filePath("profile.ini")).contains("secret"));
  EXPECT_EQ(CEmailSettings::Load().password, "new-secret");

  // Once a store is available, the same Save stores the password and no longer reports run-only.
  m_store.available = true;
  ASSERT_TRUE(s.Save(&forRunOnly));
  EXPECT_FALSE(forRunOnly);
}

// A message to an address beyond ASCII goes only to a server that takes it.
TEST_F(EmailSettingsTest, Utf8AddressOnlyToAServerOfferingSmtpUtf8) {
  for (bool offered : {true, false}) {
    SCOPED_TRACE(offered);
    SmtpServer::Script script;
    script.offerSmtpUtf8 = offered;
    SmtpServer server(script);
    // With SMTPUTF8 offered, the local part goes out as raw UTF-8 in RCPT TO and in the To header,
    // the domain in its xn-- form, and MAIL carries the SMTPUTF8 parameter; without it the send is
    // refused before any MAIL FROM.
    CDlgSendEmailModel send(QString::fromUtf8("Gr\u00fc\u00dfe"), "Results", QString(), "me");
    send.settings.host = "127.0.0.1";
    send.settings.port = server.Port();
    send.settings.senderAddress = "me@example.com";
    send.to = QString::fromUtf8("zo\u00eb@ex\u00e4mple.com");
    CSmtpOptions options;
    options.caFile = testservers::CaFile();
    options.connectTimeoutSeconds = 5;
    const CDlgSendEmailModel::Outcome outcome = send.Send(options);
    EXPECT_EQ(outcome.sent, offered) << outcome.message.toStdString();
    // When SMTPUTF8 is offered the wait is for two sessions and the checks read the last one;
    // otherwise one session is enough.
    for (int i = 0; i < 500 && server.Sessions().size() < (offered ? 2 : 1); ++i)
      QThread::msleep(10);
    const QList<SmtpSession> sessions = server.Sessions();
    ASSERT_FALSE(sessions.isEmpty());
    if (!offered) {
      // The address is fine; the server is what cannot take it.
      EXPECT_TRUE(outcome.message.startsWith(
          QString::fromUtf8("The address \"zo\u00eb@ex\u00e4mple.com\" is valid, but this mail "
                            "server cannot take")))
          << outcome.message.toStdString();
      EXPECT_FALSE(outcome.message.contains("not a valid"));
      for (const SmtpSession& session : sessions) EXPECT_TRUE(session.mailFrom.isEmpty());
      continue;
    }
    const SmtpSession& s = sessions.last();
    EXPECT_TRUE(s.mailParameters.contains("SMTPUTF8"));
    EXPECT_EQ(s.recipients, QList<QByteArray>{"<zo\xc3\xab@xn--exmple-cua.com>"});
    EXPECT_TRUE(s.data.contains("To: zo\xc3\xab@xn--exmple-cua.com\r\n"));
  }
}

TEST_F(EmailSettingsTest, EmptyProfileAsksForTheConfiguration) {
  // An empty profile gives port 25 and utf-8; readiness asks for the host first, then the sender
  // address, read from the "USER_ADRESS" section, and is Ready once both are there.
  CDlgSendEmailModel send("body", "subject", "file.html", "me");
  EXPECT_EQ(send.settings.port, 25);
  EXPECT_EQ(send.settings.charset, "utf-8");
  EXPECT_EQ(send.CheckReady(), CDlgSendEmailModel::Readiness::NeedsHost);
  EXPECT_EQ(CDlgSendEmailModel::ReadinessMessage(send.CheckReady()), CStringTable::Load(18582));
  App().WriteProfileString("SMTP Settings", "Host", "mail.example.com");
  EXPECT_EQ(CDlgSendEmailModel("", "", "", "").CheckReady(),
            CDlgSendEmailModel::Readiness::NeedsSenderAddress);
  App().WriteProfileString("USER_ADRESS", "EMAIL", "me@example.com");
  EXPECT_EQ(CDlgSendEmailModel("", "", "", "").CheckReady(), CDlgSendEmailModel::Readiness::Ready);
}

TEST(EmailConfig, ChecksAndChoices) {
  CDlgEmailConfigModel config;
  // A new configuration model starts with iso-8859-1 among 22 character sets; the account fields
  // are off for method 0 and on for 2.
  EXPECT_EQ(config.charset, "iso-8859-1");
  EXPECT_EQ(config.encodingDisplay, "Western European (ISO)");
  ASSERT_EQ(CDlgEmailConfigModel::Charsets().size(), 22u);

  // The account fields follow the method.
  EXPECT_FALSE(CDlgEmailConfigModel::AccountFieldsEnabled(0));
  EXPECT_TRUE(CDlgEmailConfigModel::AccountFieldsEnabled(2));

  CDlgEmailConfigModel::Input in;
  in.port = "25";
  in.host = "mail.example.com";
  in.authIndex = 2;  // AUTH LOGIN
  QString message;
  // Apply returns the first field that fails, with its message: here the user name an AUTH LOGIN
  // method needs.
  EXPECT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::Username);
  EXPECT_EQ(message, "Please specify a valid user name.");

  in.authIndex = 0;
  // Port 0, 32001, text and an empty entry are refused; 32000, the largest, is taken.
  for (const char* port : {"0", "32001", "x", ""}) {
    in.port = port;
    EXPECT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::Port) << port;
  }
  in.port = "32000";
  in.host = " ";
  EXPECT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::Host);
  EXPECT_EQ(message, "Please specify a valid SMTP host.");
  in.host = "mail.example.com";
  EXPECT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::None);
  EXPECT_EQ(config.port, 32000);

  // A stored method no entry has shows "???"; OK without a choice stores 0.
  EXPECT_EQ(CDlgEmailConfigModel::IndexOfData(CDlgEmailConfigModel::AuthEntries(), 7), -1);
  // A method index of -1 stores 0 even though the model held 7.
  in.authIndex = -1;
  config.auth = 7;
  EXPECT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::None);
  EXPECT_EQ(config.auth, 0);

  // A chosen character set sets its name; a typed one keeps the previous.
  in.encodingIndex = 18;
  in.encodingText = "Unicode (UTF-8)";
  ASSERT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::None);
  EXPECT_EQ(config.charset, "utf-8");
  in.encodingIndex = -1;
  in.encodingText = "Klingon";
  ASSERT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::None);
  EXPECT_EQ(config.charset, "utf-8");
  EXPECT_EQ(config.encodingDisplay, "Klingon");

  // The any-address entry stores an empty bound address.
  in.bindText = CDlgEmailConfigModel::AnyAddressText();
  ASSERT_EQ(config.Apply(in, message), CDlgEmailConfigModel::Field::None);
  EXPECT_TRUE(config.boundAddress.isEmpty());
  EXPECT_EQ(CDlgEmailConfigModel::BindEntries().value(0), "ANY_IP_ADDRESS");
  // MatchEntry finds the entry the typed text starts, letter case aside, in both cases shown:
  // "10.0" gives index 1 and "any" gives 0.
  EXPECT_EQ(CDlgEmailConfigModel::MatchEntry({"ANY_IP_ADDRESS", "10.0.0.2"}, "10.0"), 1);
  EXPECT_EQ(CDlgEmailConfigModel::MatchEntry({"ANY_IP_ADDRESS"}, "any"), 0);
}

}  // namespace
