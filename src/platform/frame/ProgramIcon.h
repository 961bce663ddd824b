#pragma once

#include <QIcon>

// The program's own icon, the one the desktop entry names, at the sizes installed in
// the icon theme. Every window carries it.
namespace ProgramIcon {
QIcon icon();
}
