#pragma once

#include <QString>

class Form;

// The record commands that the main window's menu and buttons, the child windows'
// menus and the record window's own menu share, each implemented once. `self` is the
// child window whose menu was used (it minimises itself first), or nullptr.
namespace RecordCommands {

// Guards ending in " !"; a new record in the record window, laid out for the current
// table, with the caption "Add Record" and help number 4100.
void AddRecord(Form *self);
// Guards ending in " !"; the record source's records laid out to be changed, help
// number 4200, then the caption.
void ChangeRecords(Form *self, const QString &caption);
// "Must Choose Table !" for a missing database or table; the record source's records,
// help number 4700.
void Browse(Form *self);
// The record window in its normal state showing the record source, then its own Delete:
// asks, and deletes the current record.
void Delete();

} // namespace RecordCommands
