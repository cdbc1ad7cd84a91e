#include "online/emailsettings.h"

#include "core/quantoraapp.h"
#include "online/secretstore.h"
#include "platform/profile.h"

CEmailSettings CEmailSettings::Load() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString smtp = QLatin1String(kSection);
  auto text = [&](const char* key, const QString& def = QString()) {
    return app.GetProfileString(smtp, QLatin1String(key), def);
  };
  auto number = [&](const char* key, int def) {
    return app.GetProfileInt(smtp, QLatin1String(key), def);
  };
  CEmailSettings s;
  s.port = number("Port", 25);
  s.host = text("Host");
  s.auth = number("Auth", 0);
  s.username = text("Username");
  s.autodial = number("Autodial", 0);
  s.boundIp = text("BoundIP");
  s.encodingFriendly = text("EncodingFriendly", QStringLiteral("Unicode (UTF-8)"));
  s.charset = text("EncodingCharset", QStringLiteral("utf-8"));
  s.mime = number("Mime", 1);
  s.html = number("HTML", 0);
  s.priority = number("Priority", 0);
  s.senderAddress = app.GetProfileString(QStringLiteral("USER_ADRESS"), QStringLiteral("EMAIL"));
  s.senderName = app.GetProfileString(QStringLiteral("USER_ADRESS"), QStringLiteral("NAME"));

  const QString key = QLatin1String(kPasswordKey);
  const QString stored = text("Password");
  if (!stored.isEmpty()) {
    // A password in the clear leaves the profile for the secret store, but
    // only once the store keeps it: without one it stays where it was.
    if (SecretStore().Write(key, stored) == ISecretStore::Kept::Stored)
      app.Profile().Remove(smtp, QStringLiteral("Password"));
    s.password = stored;
  } else {
    SecretStore().Read(key, s.password);
  }
  return s;
}

bool CEmailSettings::Save(bool* passwordForRunOnly) const {
  if (passwordForRunOnly) *passwordForRunOnly = false;
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString smtp = QLatin1String(kSection);
  bool ok = true;
  auto text = [&](const char* key, const QString& value) {
    ok = app.WriteProfileString(smtp, QLatin1String(key), value) && ok;
  };
  auto number = [&](const char* key, int value) {
    ok = app.WriteProfileInt(smtp, QLatin1String(key), value) && ok;
  };
  number("Port", port);
  text("Address", senderAddress);
  text("Host", host);
  text("Name", senderName);
  number("Auth", auth);
  text("Username", username);
  number("Autodial", autodial);
  text("BoundIP", boundIp);
  text("EncodingFriendly", encodingFriendly);
  text("EncodingCharset", charset);
  number("Mime", mime);
  number("HTML", html);
  number("Priority", priority);
  const QString key = QLatin1String(kPasswordKey);
  // A password an earlier version left in the profile goes when the store
  // keeps the password, or when the user chose another; the same password
  // that no store can take stays where it is rather than being lost.
  const QString old = app.GetProfileString(smtp, QStringLiteral("Password"));
  bool dropOld = true;
  if (password.isEmpty()) {
    ok = SecretStore().Remove(key) && ok;
  } else if (SecretStore().Write(key, password) != ISecretStore::Kept::Stored) {
    if (passwordForRunOnly) *passwordForRunOnly = true;
    dropOld = old != password;
  }
  if (dropOld && !old.isEmpty()) app.Profile().Remove(smtp, QStringLiteral("Password"));
  return ok;
}

QString CEmailSettings::BindAddress() const {
  const QString bound = boundIp.trimmed();
  return bound == QLatin1String(kAnyAddress) ? QString() : bound;
}
