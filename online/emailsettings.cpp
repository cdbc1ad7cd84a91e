#include "online/emailsettings.h"

#include "core/quantoraapp.h"
#include "online/secretstore.h"
#include "platform/profile.h"

CEmailSettings CEmailSettings::Load() {
  using namespace profilekeys;
  CQuantoraApp& app = CQuantoraApp::Instance();
  CEmailSettings s;
  s.port = app.GetProfileInt(kSmtpPort);
  s.host = app.GetProfileString(kSmtpHost);
  s.auth = app.GetProfileInt(kSmtpAuth);
  s.username = app.GetProfileString(kSmtpUsername);
  s.autodial = app.GetProfileInt(kSmtpAutodial);
  s.boundIp = app.GetProfileString(kSmtpBoundIp);
  s.encodingFriendly = app.GetProfileString(kSmtpEncodingFriendly);
  s.charset = app.GetProfileString(kSmtpCharset);
  s.mime = app.GetProfileInt(kSmtpMime);
  s.html = app.GetProfileInt(kSmtpHtml);
  s.priority = app.GetProfileInt(kSmtpPriority);
  s.senderAddress = app.GetProfileString(kUserEmail);
  s.senderName = app.GetProfileString(kUserName);

  const QString key = QLatin1String(kPasswordKey);
  const QString stored = app.GetProfileString(kSmtpPassword);
  if (!stored.isEmpty()) {
    // A password in the clear leaves the profile for the secret store, but
    // only once the store keeps it: without one it stays where it was.
    if (SecretStore().Write(key, stored) == ISecretStore::Kept::Stored)
      app.Profile().Remove(kSmtpPassword.section, kSmtpPassword.name);
    s.password = stored;
  } else {
    SecretStore().Read(key, s.password);
  }
  return s;
}

bool CEmailSettings::Save(bool* passwordForRunOnly) const {
  using namespace profilekeys;
  if (passwordForRunOnly) *passwordForRunOnly = false;
  CQuantoraApp& app = CQuantoraApp::Instance();
  bool ok = true;
  auto text = [&](const ProfileStringKey& key, const QString& value) {
    ok = app.WriteProfileString(key, value) && ok;
  };
  auto number = [&](const ProfileIntKey& key, int value) {
    ok = app.WriteProfileInt(key, value) && ok;
  };
  number(kSmtpPort, port);
  text(kSmtpAddress, senderAddress);
  text(kSmtpHost, host);
  text(kSmtpName, senderName);
  number(kSmtpAuth, auth);
  text(kSmtpUsername, username);
  number(kSmtpAutodial, autodial);
  text(kSmtpBoundIp, boundIp);
  text(kSmtpEncodingFriendly, encodingFriendly);
  text(kSmtpCharset, charset);
  number(kSmtpMime, mime);
  number(kSmtpHtml, html);
  number(kSmtpPriority, priority);
  const QString key = QLatin1String(kPasswordKey);
  // A password an earlier version left in the profile goes when the store
  // keeps the password, or when the user chose another; the same password
  // that no store can take stays where it is rather than being lost.
  const QString old = app.GetProfileString(kSmtpPassword);
  bool dropOld = true;
  if (password.isEmpty()) {
    ok = SecretStore().Remove(key) && ok;
  } else if (SecretStore().Write(key, password) != ISecretStore::Kept::Stored) {
    if (passwordForRunOnly) *passwordForRunOnly = true;
    dropOld = old != password;
  }
  if (dropOld && !old.isEmpty()) app.Profile().Remove(kSmtpPassword.section, kSmtpPassword.name);
  return ok;
}

QString CEmailSettings::BindAddress() const {
  const QString bound = boundIp.trimmed();
  return bound == QLatin1String(kAnyAddress) ? QString() : bound;
}
