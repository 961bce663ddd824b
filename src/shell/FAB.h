#pragma once

#include "AboutLayout.h"

#include "platform/frame/Form.h"

#include <QColor>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

// The About box: the owner's icon, the product and notice lines and the information
// rows about the machine, of which the hide mask and the system's answers leave some out.
class FAB : public Form
{
    Q_OBJECT
public:
    // Set by ShowAboutBox before the box is created; its load step reads it.
    static inline qint16 AboutHideMask = 0;

    FAB();
    void load() override;

    // Hides row n and closes its gap: the rows below move up, the box gets shorter.
    void RemoveAboutLine(int n);

    const AboutLayout &layoutTwips() const { return m_layout; }

    QLabel *IconPicture = nullptr;
    QPushButton *CommandOK = nullptr;
    QLabel *NameLabel = nullptr;
    QLabel *CoprLabel = nullptr;
    QFrame *Shape1 = nullptr;
    std::array<QLabel *, AboutLayout::Rows> OptLabel {};

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyLayout();
    AboutLayout m_layout;
};

// Shows the About box modally. version is shown with two decimals; an empty extra text
// removes its row; an invalid colour keeps the box's own.
void ShowAboutBox(QWidget *owner,
                  const QString &productName,
                  double version,
                  int year,
                  const QString &maker,
                  const QString &extra1,
                  const QString &extra2,
                  qint16 hideMask,
                  bool centre,
                  const QColor &textColour = {},
                  const QColor &backColour = {});
