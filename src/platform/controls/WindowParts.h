#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class SSCheck;

// The colours, fonts and plain controls the windows are built from, so a window's
// constructor names only what is its own: name, text, place and colour.
namespace parts {

inline const QColor LightYellow {255, 255, 128};
inline const QColor Yellow {255, 255, 0};
inline const QColor LightGreen {192, 255, 192};
inline const QColor Cyan {0, 255, 255}; // the report windows
inline const QColor LightGrey {192, 192, 192};
inline const QColor White {255, 255, 255};
inline const QColor Red {255, 0, 0};
inline const QColor DarkRed {192, 0, 0};
inline const QColor Blue {0, 0, 255};
inline const QColor DarkBlue {0, 0, 192};

// Named explicitly: installing a package must not change what the windows look like.
QFont windowFont(int points = 9, bool bold = false);

// A caption label in the windows' bold type, placed in twips.
QLabel *label(QWidget *parent,
              const char *name,
              const QString &text,
              int left,
              int top,
              int width,
              int height = 255);
// The same in a text colour of its own.
QLabel *label(QWidget *parent,
              const char *name,
              const QString &text,
              int left,
              int top,
              int width,
              int height,
              const QColor &foreColor);
// A text box in the windows' type and the given text colour (and background, when valid).
QLineEdit *textBox(QWidget *parent,
                   const char *name,
                   int left,
                   int top,
                   int width,
                   int height,
                   const QColor &foreColor,
                   const QColor &backColor = QColor());
// A 3-D check box with its caption, type and colours.
SSCheck *check(QWidget *parent,
               const char *name,
               const QString &caption,
               int left,
               int top,
               int width,
               int height,
               const QFont &font,
               const QColor &foreColor,
               const QColor &backColor);
// Moves the focus to a control only while it is on screen: commands move the focus
// into controls that an earlier command may have hidden.
void focusIfShown(QWidget *widget);

// A plain command button in the windows' type, placed in twips.
QPushButton *button(QWidget *parent,
                    const char *name,
                    const QString &text,
                    int left,
                    int top,
                    int width,
                    int height = 375);

// A list with nothing chosen has no current entry either, so the first key moves to the
// entry it names (Down the first, End the last) and Enter alone picks nothing the user
// has not moved to.
void startWithoutCurrent(QListWidget *list);

// Chains the window's own focusable controls in reading order, top to bottom and,
// on one line, left to right, so Tab walks the window as a person reads it.
void readingTabOrder(QWidget *window);

} // namespace parts
