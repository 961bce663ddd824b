#pragma once

#include <functional>

class DataControl;

// The table-deletion flow that four windows run: two Yes/No questions, then the
// table named by CurrentTable is deleted through the window's own data connection
// (opened on CurrentDatabase first when it has no database open). The deleted table is
// then no longer current (CurrentPlace::forgetDeletedTable).
struct TableDeletionVariant
{
    std::function<void()> before; // e.g. the window minimises itself
    std::function<void()> afterDatabaseMessage; // e.g. focus to the file list
    std::function<void()> afterTableMessage; // e.g. focus to the table list
    bool extraDot = false; // "This will totally destroy Titles.. Are you SURE ??"
};

void RunTableDeletion(DataControl &connection, const TableDeletionVariant &variant);
