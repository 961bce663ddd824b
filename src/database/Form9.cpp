#include "Form9.h"

#include "platform/Twips.h"

#include <QLineEdit>

Form9::Form9() : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form9"));
    setCaption(QStringLiteral("Create Table"));
    setHelpContextId(3200);
    resizeTwips(6060, 4455);
    Text1 = twips::make<QLineEdit>(this, "Text1", 2760, 120, 2415, 285);
    Text2 = twips::make<QLineEdit>(this, "Text2", 2760, 600, 2415, 285);
    Text3 = twips::make<QLineEdit>(this, "Text3", 2760, 1080, 2415, 285);
}

void Form9::load() { moveTwips(1500, 1770); }
