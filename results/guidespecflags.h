#pragma once
// The flags shown before the template names: our own simple drawings,
// 32 x 16 pixels with a black border, one for each flag icon id of
// guidespec::FlagTags and a grey NOT KNOWN field for the rest.

#include <QImage>

namespace guidespec {

QImage DrawFlag(int icon);

}  // namespace guidespec
