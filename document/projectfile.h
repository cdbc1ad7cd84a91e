#pragma once
// The frame of a project file: the header, the order of the records and the
// reading of older versions (1 to 8), which are converted to the current
// version as they are read. Each class writes and reads its own record.

#include <cstdint>

class CArchive;
class CQuantoraDoc;
class CUserMessages;

class CProjectFile {
 public:
  enum class LoadResult {
    Loaded,
    // The user declined to convert an older file.
    Cancelled,
    // A version outside 1 to 9; its message is added.
    BadVersion,
    // No project file at all; its message is added.
    NotProject,
  };

  static constexpr uint16_t kCurrentVersion = 9;
  // Versions up to this one are taken for projects of another version of the
  // program; a file that starts with any other number (0 included), or is
  // too short to start with one, is no project at all.
  static constexpr uint16_t kHighestPlausibleVersion = 255;

  // Writes the version-9 record of the document.
  static void Store(CQuantoraDoc& doc, CArchive& ar);
  // Reads a record of any version from 1 to 9 into the document, asking the
  // document's conversion question before an older file is converted. Why a
  // file is refused is added to `messages`. A damaged or short file raises
  // CArchiveException. The archive carries the version read, from which
  // every record takes the layout it reads.
  static LoadResult Load(CQuantoraDoc& doc, CArchive& ar, CUserMessages& messages);

 private:
  static void ReadHeader(CQuantoraDoc& doc, CArchive& ar, uint16_t version, double* manualArea);
  static void ReadSpacesBody(CQuantoraDoc& doc, CArchive& ar);
  static void ReadSingleSpaceBody(CQuantoraDoc& doc, CArchive& ar, uint16_t version);
  static void ReadSingleSystemBody(CQuantoraDoc& doc, CArchive& ar, uint16_t version,
                                   double manualArea);
};
