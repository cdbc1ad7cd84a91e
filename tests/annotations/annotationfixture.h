#pragma once
// A document with the annotation hooks installed, a recording view, and the
// program-wide tool, copy buffer and gallery emptied around each test.

#include <gtest/gtest.h>

#include <memory>

#include "annotations/annotationstore.h"
#include "annotations/paintgallery.h"
#include "annotations/paintmanager.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "recordingview.h"

class AnnotationTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallAnnotationHooks();
    CPaintManager::ResetTool();
    *CPaintManager::GetCopyBuffer() = CPaintCopy();
    CPaintGallery::Instance().Clear();
    doc = std::make_unique<CQuantoraDoc>();
    doc->SetModifiedFlag(false);
  }
  void TearDown() override {
    doc.reset();
    CPaintManager::ResetTool();
    *CPaintManager::GetCopyBuffer() = CPaintCopy();
    CPaintGallery::Instance().Clear();
    RemoveAnnotationHooks();
  }
  CPaintManager& Manager() { return *doc->GetActiveSpace()->GetPaintManager(); }
  CPaintBase& Last() { return *Manager().GetShapes().back(); }
  int Tool() const { return CPaintManager::GetCurrentTool(); }

  CScopedRecordingUserInterface ui;
  RecordingView view;
  std::unique_ptr<CQuantoraDoc> doc;
};
