#include "Form18.h"

#include "platform/Twips.h"

#include <QLineEdit>

Form18::Form18() : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form18"));
    setCaption(QStringLiteral("Create DataBase"));
    setHelpContextId(3100);
    resizeTwips(6075, 3555);
    Text1 = twips::make<QLineEdit>(this, "Text1", 3000, 120, 2175, 360);
}

void Form18::load() { moveTwips(1500, 500); }
