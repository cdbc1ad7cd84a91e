#pragma once
// Sentences put together from translated texts and the values they name:
// one full stop where a value's own stop ends a sentence, and the blank
// between two sentences as the language writes it.

#include <QString>
#include <initializer_list>

namespace sentences {

// The translated `text` made ready to take `value` at each of the
// `placeholders` (%1, %2, ...): when the value ends in a full stop (a unit
// label "in.", a length "3 ft.") and a placeholder ends a sentence, the
// value's stop ends the sentence too, so "at most %1 %2." reads "at most
// 3 in.", not "3 in..". Any other text comes back as it is.
QString OneStopAfter(QString text, std::initializer_list<int> placeholders, const QString& value);

// Two sentences as one text: a blank between them, none after a full-width
// mark ("。", "！", "）"), which holds its own space.
QString Join(const QString& first, const QString& second);

}  // namespace sentences
