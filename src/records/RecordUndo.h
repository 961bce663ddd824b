#pragma once

#include <QtGlobal>

class BoundTextBox;
class DataControl;

// Undo in the record window, a step at a time: the typing of the box (as Escape), then
// of the record, then the last stored change of the table the window shows, after a
// question that names the record (engine::History). A refusal (the record changed since,
// the history altered by another program) is said in plain words.
namespace RecordUndo {

inline constexpr const char *Title = QT_TRANSLATE_NOOP("RecordUndo", "Undo");

void takeBack(DataControl &data, BoundTextBox *box);

} // namespace RecordUndo
