#include "Form10.h"

Form10::Form10() : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form10"));
    setCaption(QStringLiteral("Define Table"));
    setHelpContextId(3200);
    resizeTwips(7125, 4035);
}

void Form10::load() {}
