#pragma once

class Form;

// The commands the child windows' menus share. "self" is the child window that
// carries the menu: a command that opens another window minimises it first.
namespace ChildCommands {

void CreateTable(Form &self);
void ChooseTable(Form &self);
void AddRecord(Form &self);
void Change(Form &self);
void Query(Form &self);
void Delete(Form &self);
void Browse(Form &self);
void SetUp();
void CustomPage(Form &self);
void TableList(Form &self);
void Labels(Form &self);
void PrinterSetup();
void HelpContents();
void HelpSearch();
void About();

// Minimises a child window (the "minimise itself" step).
void minimise(Form &self);

} // namespace ChildCommands
