#pragma once
// What the treatment and object dialog decides, without widgets: a
// treatment of a wall, the floor or a column, an object of the room, or a
// door or window of a surface. Areas are shown in m² or sf; an object's
// "area" is its number.

#include <QString>
#include <QStringList>

#include "acoustic/acousticexport.h"
#include "acoustic/materialinfo.h"

class CRecordset;

class ACOUSTIC_EXPORT CDlgNewTreatmentModel {
 public:
  enum OpeningKind { Doors = 0, Windows = 1 };
  // The name an OK without a chosen material returns.
  static QString NothingSelected() { return QStringLiteral("NOTHING_SELECTED"); }

  // `chain` is the surface's list (basic material first; for objects the
  // objects), `totalMm2` the surface's gross area, `units` the display unit
  // code (0/1 metric, else imperial).
  static CDlgNewTreatmentModel NewTreatment(CRecordset* rows, const CMaterialChain* chain,
                                            double totalMm2, bool object, int units);
  static CDlgNewTreatmentModel EditTreatment(CRecordset* rows, const CMaterialChain* chain,
                                             double totalMm2, bool object, const QString& name,
                                             int units);
  // `openings` is the surface's list of doors or windows (by `kind`);
  // `surfaceIndex` −1 floor, 0 ceiling, else the wall number.
  static CDlgNewTreatmentModel NewOpening(CRecordset* rows, const CMaterialChain* chain,
                                          double totalMm2, const CMaterialChain* openings,
                                          int surfaceIndex, OpeningKind kind, int units);
  static CDlgNewTreatmentModel EditOpening(CRecordset* rows, const CMaterialChain* chain,
                                           double totalMm2, const CMaterialChain* openings,
                                           int surfaceIndex, OpeningKind kind, const QString& name,
                                           int units);

  // False without a list of materials (the dialog shows message 3 "The file
  // is corrupt." and closes).
  bool Usable() const { return m_rows != nullptr; }
  bool IsObject() const { return m_object; }
  bool IsOpening() const { return m_openings != nullptr; }
  QString Caption() const;
  // Labels with the area unit: "Surface (m2):" (objects "Number:"), "Total
  // surface (m2):", "Available surf. (m2):".
  QString SurfaceLabel() const;
  QString TotalLabel() const;
  QString AvailableLabel() const;
  QString TotalText() const;
  QString AvailableText() const;

  // The material names, sorted as the dialog's list shows them, and the one
  // chosen at start (−1 when the list is empty).
  QStringList Names() const;
  int InitialIndex(const QStringList& names) const;
  // The coefficients at 125 to 4000 Hz and the NRC of the material as
  // "%.3f"; empty when the name is not in the list.
  QStringList Coefficients(const QString& name) const;

  QString SurfaceText() const;
  QString PercentText() const;
  // The percent shown while the area is typed.
  QString PercentWhileTyping(const QString& surfaceText) const;
  // Leaving the area edit: the area is read and the percent recomputed.
  void LeaveSurface(const QString& surfaceText);

  // OK with `selected` chosen (empty: nothing chosen) and the area text:
  // false, and the dialog stays, on a refusal (its message shown); true
  // closes the dialog with the results below.
  bool Accept(const QString& selected, const QString& surfaceText);

  const QString& Name() const { return m_name; }
  const QString& PreviousName() const { return m_previous; }
  // The area in mm² (an object's number as it stands).
  double ResultSurface() const;
  double Percent() const { return m_percent; }
  bool EditFlag() const { return m_edit; }

 private:
  CDlgNewTreatmentModel(CRecordset* rows, const CMaterialChain* chain, double totalMm2, int units);
  int Unit() const;
  double ToDisplay(double mm2) const;
  double ReadSurface(const QString& text) const;
  double PercentOf(double surface) const;
  double BasicSurface() const;
  const CMaterialChain* List() const { return m_openings ? m_openings : m_chain; }
  const CMaterialInfo* Find(const QString& name) const;

  CRecordset* m_rows = nullptr;
  const CMaterialChain* m_chain = nullptr;
  const CMaterialChain* m_openings = nullptr;
  int m_units = 1;
  bool m_edit = false;
  bool m_object = false;
  int m_surfaceIndex = -3;
  OpeningKind m_kind = Doors;
  QString m_name;
  QString m_previous;
  double m_surface = 0.0;  // display unit, or the number of objects
  double m_total = 0.0;    // display unit, rounded
  double m_available = 0.0;
  double m_percent = 0.0;
};
