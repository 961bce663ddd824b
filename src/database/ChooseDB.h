#pragma once

#include "platform/Form.h"

class DataControl;
class FileList;
class QListWidget;

// The database chooser: pick a database file and one of its tables.
class ChooseDB : public Form
{
    Q_OBJECT
public:
    ChooseDB();
    void load() override;

    FileList *File1 = nullptr;
    QListWidget *List1 = nullptr;
    DataControl *Data1 = nullptr;
};
