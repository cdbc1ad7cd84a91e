#pragma once
// The definitions of the drawing view's commands are made when this file's
// object is linked; the view calls this so that it always is.
bool ViewCommandsDefined();
