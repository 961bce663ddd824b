#pragma once

#include <QString>

// The number a text starts with, read as a number is read from the start of a text:
// leading blanks, a sign, digits and a decimal point; whatever follows is ignored, and a
// text that does not start with a number counts as 0.
double leadingNumber(const QString &text);
