#include "ceiling/carton.h"

#include "platform/numbers.h"
#include "shell/quantoraapp.h"

QUANTORA_IMPLEMENT_SERIAL(CCarton)

// Written in the newest layout; older files kept the surface as a whole
// number and the humidity as a number.
void CCarton::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_piecesPerCarton << m_surfacePerCarton << m_cartonWeight << m_cartonsPerPallet
       << m_humidity;
    return;
  }
  const uint16_t version = CQuantoraApp::Instance().GetFileVersion();
  ar >> m_piecesPerCarton;
  if (version >= 3)
    ar >> m_surfacePerCarton;
  else
    m_surfacePerCarton = ar.ReadDWord();
  ar >> m_cartonWeight >> m_cartonsPerPallet;
  if (version >= 9)
    ar >> m_humidity;
  else
    m_humidity = numbers::FormatInt(ar.ReadWord());
}
