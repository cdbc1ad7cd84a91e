#pragma once
// What the program installs for annotations before its first document: the
// document's hooks, the text dialog behind text questions, the Paint
// commands with their drawn icons and the shapes' painter of the drawing.

class CQuantoraDoc;
class IPaintView;
class QWidget;

void InstallAnnotations();
// Paint > Gallery: the gallery dialog for the document, modal; inserted
// shapes go to its active space.
void RunGalleryDialog(CQuantoraDoc& document, IPaintView& view, QWidget* parent = nullptr);
