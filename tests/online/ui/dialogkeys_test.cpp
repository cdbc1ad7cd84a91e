// The e-mail and update windows open with the focus in their first field,
// Tab follows the layout, and no mnemonic is used twice in a window.
#include <gtest/gtest.h>

#include "../onlinefixture.h"
#include "keywalk.h"
#include "online/secretstore.h"
#include "online/ui/dlgemailconfig.h"
#include "online/ui/dlgsendemail.h"
#include "online/ui/dlgupdateinterval.h"

namespace {

class OnlineKeys : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    SetSecretStore(&m_store);
  }
  void TearDown() override {
    SetSecretStore(nullptr);
    OnlineFixture::TearDown();
  }
  CSessionSecretStore m_store;
};

TEST_F(OnlineKeys, EveryWindowOpensReadyForTheKeyboard) {
  CDlgSendEmail send(nullptr, "body", "subject", QString(), "me@example.com");
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&send, "To"));
  CDlgEmailConfig config;
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&config, "Auth"));
  CDlgUpdateInterval interval;
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&interval, "Choice0"));
}

}  // namespace
