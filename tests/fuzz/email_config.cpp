// Reads any bytes as the profile holding the e-mail settings, as the e-mail
// options page does: load, show, apply what it shows, store.
#include "core/quantoraapp.h"
#include "fuzzsupport.h"
#include "online/dlgemailconfigmodel.h"
#include "online/emailsettings.h"
#include "online/secretstore.h"

// Runs once before any input; the secret store is static, so the pointer passed to SetSecretStore
// stays valid for the whole process.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  static CSessionSecretStore secrets;  // never the desktop's store
  SetSecretStore(&secrets);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("email.ini"));
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Points the application's profile at the scratch file just written, so each run loads the
  // settings from that input.
  app.SetProfilePaths(path, fuzzsupport::Folder().filePath(QStringLiteral("setup.ini")));
  const CEmailSettings settings = CEmailSettings::Load();
  settings.BindAddress();
  CDlgEmailConfigModel config;
  config.Load(settings);
  // Fills the form from what the model shows, as a user accepting the page unchanged would.
  CDlgEmailConfigModel::Input input;
  input.port = QString::number(config.port);
  input.host = config.host;
  input.encodingText = config.encodingDisplay;
  input.bindText = config.boundAddress;
  input.authIndex =
      CDlgEmailConfigModel::IndexOfData(CDlgEmailConfigModel::AuthEntries(), config.auth);
  input.priorityIndex =
      CDlgEmailConfigModel::IndexOfData(CDlgEmailConfigModel::PriorityEntries(), config.priority);
  input.username = config.username;
  input.password = config.password;
  QString message;
  // Apply's message output is ignored here.
  config.Apply(input, message);
  // The stored copy is needed because settings is const.
  CEmailSettings stored = settings;
  config.Store(stored);
  return 0;
}
