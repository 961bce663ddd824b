#include "ChooseDB.h"

#include "platform/DataControl.h"
#include "platform/FileList.h"
#include "platform/Twips.h"

#include <QListWidget>

ChooseDB::ChooseDB() : Form(Kind::Child)
{
    setObjectName(QStringLiteral("ChooseDB"));
    setCaption(QStringLiteral("Choose DataBase"));
    setHelpContextId(2000);
    resizeTwips(5055, 2280);
    File1 = twips::make<FileList>(this, "File1", 360, 600, 1935, 1230);
    File1->setPattern(QStringLiteral("*.MDB"));
    List1 = twips::make<QListWidget>(this, "List1", 2760, 600, 1935, 1230);
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();
}

void ChooseDB::load() { moveTwips(1500, 1000); }
