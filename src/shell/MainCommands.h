#pragma once

// The main window's commands, shared by its menu items and tool buttons and by the
// child windows' menus where they do the same thing.
namespace MainCommands {

void CreateDatabase();
void ChooseTable();
void CreateTable();
// Fills the create-table window's directory and database boxes and shows it (no guard).
void ShowCreateTableWindow();
void DeleteTable();
void AddRecord();
void ChangeRecord();
void Query();
void BrowseFromMenu();   // only the table message, help number 4700
void BrowseFromButton(); // both guards without " !", no help number
void DeleteRecord();
void SetUp();
void Exit();
void PrinterSetup();
void HelpContents();
void HelpSearch();
void About();
void MinimiseActive();
void RestoreActive();
void CreateReport();

} // namespace MainCommands
