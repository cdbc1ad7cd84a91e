#include "online/secretstore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QObject>

#include "online/keychain/keychainmodule.h"
#include "platform/modules.h"

namespace {

// The desktop's store of a machine without one: its session bus leads
// nowhere, so no test reaches the password store of the person running it.
class DesktopSecretStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quantora-test-bus");
  }

  // Runs `call` with a call posted to this thread beforehand; TRUE when the
  // posted call was delivered while `call` ran.
  template <class Call>
  static bool DeliversEventsDuring(Call call) {
    bool delivered = false;
    QObject probe;
    QMetaObject::invokeMethod(
        &probe, [&] { delivered = true; }, Qt::QueuedConnection);
    call();
    const bool during = delivered;
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
    return during;
  }

  CDesktopSecretStore store;
};

TEST_F(DesktopSecretStoreTest, WithoutADesktopStoreAValueLastsTheRun) {
  ISecretStore::Kept kept = ISecretStore::Kept::Stored;
  EXPECT_FALSE(DeliversEventsDuring([&] { kept = store.Write("smtp/anna", "s3cret"); }));
  EXPECT_EQ(kept, ISecretStore::Kept::ForRun);

  QString value;
  EXPECT_FALSE(DeliversEventsDuring([&] { EXPECT_TRUE(store.Read("smtp/anna", value)); }));
  EXPECT_EQ(value, "s3cret");

  EXPECT_FALSE(DeliversEventsDuring([&] { EXPECT_TRUE(store.Remove("smtp/anna")); }));
  value = "old";
  EXPECT_TRUE(store.Read("smtp/anna", value));
  EXPECT_TRUE(value.isEmpty());
}

// The store is reached through the keychain module, which the program
// loads when a password is first used: it is built beside the program and
// offers its entry.
TEST(KeychainModule, IsBuiltBesideTheProgramAndOffersItsEntry) {
  const QString path = modules::Path(QString::fromLatin1(keychainmodule::kFileName));
  QLibrary module(path);
  EXPECT_NE(module.resolve(keychainmodule::kRunSymbol), nullptr)
      << path.toStdString() << ": " << module.errorString().toStdString();
}

}  // namespace
