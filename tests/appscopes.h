#pragma once
// Scopes that set a value of the application object for one test and put the
// old value back when the test leaves it.

#include <cstdint>

#include "core/quantoraapp.h"

// The display units.
class UnitsScope {
 public:
  explicit UnitsScope(int units) : m_saved(CQuantoraApp::Instance().GetUnits()) {
    CQuantoraApp::Instance().SetUnits(units);
  }
  ~UnitsScope() { CQuantoraApp::Instance().SetUnits(m_saved); }

 private:
  int m_saved;
};
