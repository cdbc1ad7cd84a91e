#pragma once
// The frame of a project file: the header, the order of the records and the
// reading of older versions (1 to 8), which are converted to the current
// version as they are read. Each class writes and reads its own record.

#include <cstdint>

class CArchive;
class CQuantoraDoc;

class CProjectFile {
 public:
  enum class LoadResult {
    Loaded,
    // The user declined to convert an older file.
    Cancelled,
    // A version outside 1 to 9, after its message.
    BadVersion,
    // No project file at all, after its message.
    NotProject,
  };

  static constexpr uint16_t kCurrentVersion = 9;
  // Versions up to this one are taken for projects of another version of the
  // program; a file that starts with any other number (0 included), or is
  // too short to start with one, is no project at all.
  static constexpr uint16_t kHighestPlausibleVersion = 255;

  // Writes the version-9 record of the document.
  static void Store(CQuantoraDoc& doc, CArchive& ar);
  // Reads a record of any version from 1 to 9 into the document, asking
  // before an older file is converted. A damaged or short file raises
  // CArchiveException. The application's file version is the one read while
  // the records are read, and the current one afterwards.
  static LoadResult Load(CQuantoraDoc& doc, CArchive& ar);

 private:
  static void ReadHeader(CQuantoraDoc& doc, CArchive& ar, uint16_t version, double* manualArea);
  static void ReadSpacesBody(CQuantoraDoc& doc, CArchive& ar);
  static void ReadSingleSpaceBody(CQuantoraDoc& doc, CArchive& ar, uint16_t version);
  static void ReadSingleSystemBody(CQuantoraDoc& doc, CArchive& ar, uint16_t version,
                                   double manualArea);
};
