#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QPushButton;
class QWidget;

// The colours, fonts and plain controls the windows are built from, so a window's
// constructor names only what is its own: name, text, place and colour.
namespace parts {

inline const QColor LightYellow{255, 255, 128};
inline const QColor Yellow{255, 255, 0};
inline const QColor LightGreen{192, 255, 192};
inline const QColor LightGrey{192, 192, 192};
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor DarkRed{192, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor DarkBlue{0, 0, 192};

// Named explicitly: installing a package must not change what the windows look like.
QFont windowFont(int points = 9, bool bold = false);

// A caption label in the windows' bold type, placed in twips.
QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top,
              int width, int height = 255);
// A plain command button in the windows' type, placed in twips.
QPushButton *button(QWidget *parent, const char *name, const QString &text, int left, int top,
                    int width, int height = 375);

} // namespace parts
