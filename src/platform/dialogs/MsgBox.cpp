/*
 * Builds and shows the program's modal message box and turns the clicked button into an answer
 * number. MsgBox settles the title, then hands the call to an installed handler or, without one,
 * to showRealBox. That has setUpMessageBox dress the box and return its buttons paired with
 * answers, and looks the clicked button up in that list. The handler is one static shared by the
 * whole program, so a new one applies to the calls after it.
 */
#include "MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Returned by reference, so setMsgBoxHandler can assign through it; built on first use, whatever
// the order of static initialisation.
MsgBoxHandler &handler()
{
    static MsgBoxHandler h;
    return h;
}

int showRealBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    const auto answers = setUpMessageBox(box, text, style, title);
    box.exec();
    for (const auto &[button, answer] : answers)
        if (box.clickedButton() == button)
            return answer;
    // Reached only when no listed button was clicked; it gives the same answer as the escape
    // button. The list has at least one entry for any style.
    return answers.last().second;
}
} // namespace

QList<QPair<QPushButton *, int>>
setUpMessageBox(QMessageBox &box, const QString &text, int style, const QString &title)
{
    box.setWindowTitle(title);
    box.setText(text);
    if (style & MsgBoxStyle::StopIcon)
        box.setIcon(QMessageBox::Critical);
    // The low three bits pick the button set, the higher ones are flags: 276 = 256 + 16 + 4 gives
    // Yes and No, the stop icon and No as default.
    const int buttons = style & 7;
    // Order matters here: the second entry is the one DefaultButton2 picks, and the last one
    // answers Escape.
    QList<QPair<QPushButton *, int>> answers;
    auto add = [&](const QString &label, QMessageBox::ButtonRole role, int answer) {
        answers.append({box.addButton(label, role), answer});
    };
    switch (buttons) {
    case MsgBoxStyle::OkCancel:
        add(QCoreApplication::translate("MsgBox", "OK"), QMessageBox::AcceptRole, MsgBoxAnswer::Ok);
        add(QCoreApplication::translate("MsgBox", "Cancel"), QMessageBox::RejectRole,
            MsgBoxAnswer::Cancel);
        break;
    case MsgBoxStyle::YesNo:
        add(QCoreApplication::translate("MsgBox", "&Yes"), QMessageBox::YesRole, MsgBoxAnswer::Yes);
        add(QCoreApplication::translate("MsgBox", "&No"), QMessageBox::NoRole, MsgBoxAnswer::No);
        break;
    case MsgBoxStyle::YesNoCancel:
        add(QCoreApplication::translate("MsgBox", "&Yes"), QMessageBox::YesRole, MsgBoxAnswer::Yes);
        add(QCoreApplication::translate("MsgBox", "&No"), QMessageBox::NoRole, MsgBoxAnswer::No);
        add(QCoreApplication::translate("MsgBox", "Cancel"), QMessageBox::RejectRole,
            MsgBoxAnswer::Cancel);
        break;
    // Notice (6) and OkOnly (0) both end here, as does any other unlisted value.
    default:
        add(QCoreApplication::translate("MsgBox", "OK"), QMessageBox::AcceptRole, MsgBoxAnswer::Ok);
        break;
    }
    const int defaultIndex = (style & MsgBoxStyle::DefaultButton2) && answers.size() > 1 ? 1 : 0;
    box.setDefaultButton(answers[defaultIndex].first);
    // Escape thus means Cancel where there is one, No for YesNo, and Ok on a box with a single
    // button.
    box.setEscapeButton(answers.last().first);
    // The window manager cuts a title wider than the box to an ellipsis: the box is made
    // wide enough for the title beside the manager's icon and buttons (after the icon,
    // which lays the box out afresh).
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + MsgBoxTitleAllowance;
    // A spacer of no height in a new row across all columns widens the box without adding to its
    // text; a 200 pixel title asks for 360.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return answers;
}

int MsgBox(const QString &text, int style, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? QStringLiteral("Filemint") : title;
    if (handler())
        return handler()(text, style, shownTitle);
    return showRealBox(text, style, shownTitle);
}

void setMsgBoxHandler(MsgBoxHandler h)
{
    handler() = std::move(h);
}
