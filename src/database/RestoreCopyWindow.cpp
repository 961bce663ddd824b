/*
 * Lists the safety copies of one database file and puts the chosen one back after a question.
 * fill() reads the copies into m_copies and adds one row for each in the same order, so a row's
 * number is also its index in m_copies; restoreChosen() relies on this, and sorting the rows alone
 * would restore the wrong copy. A successful restore closes the window, any other result reads the
 * list again.
 */
#include "RestoreCopyWindow.h"

#include "engine/EngineError.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"
#include "state/SafetyCopy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

using engine::SafetyCopies;

namespace {
QString title()
{
    return QCoreApplication::translate("RestoreCopyWindow", "Restore a Safety Copy");
}

// With seconds: two copies of one minute (the day's, then one before Delete Table) must
// not look alike.
QString madeText(const QDateTime &made)
{
    const QDateTime local = made.toLocalTime();
    return QLocale().toString(local.date(), QLocale::ShortFormat) + u' '
        + local.time().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

RestoreCopyWindow::RestoreCopyWindow(const QString &database, QWidget *parent)
    : QDialog(parent)
    , m_database(database)
{
    setObjectName(QStringLiteral("RestoreCopy"));
    setWindowTitle(title());
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // is no longer valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(parts::windowFont());
    setFixedSize(twips::toPixelsX(9000), twips::toPixelsY(5400));
    controlcolors::setBackColor(this, parts::LightYellow);

    FileLabel
        = parts::label(this, "FileLabel",
                       tr("Safety copies of %1, newest first:").arg(QFileInfo(database).fileName()),
                       120, 120, 8700);
    CopyList = twips::make<QTreeWidget>(this, "CopyList", 120, 480, 8700, 4200);
    CopyList->setColumnCount(3);
    CopyList->setHeaderLabels({tr("Made"), tr("Why"), tr("Tables and records")});
    CopyList->setRootIsDecorated(false);
    // The first two columns take 2500 + 2400 of the 8700, and the stretched last one gets the rest
    // for the table names.
    CopyList->setColumnWidth(0, twips::toPixelsX(2500));
    CopyList->setColumnWidth(1, twips::toPixelsX(2400));
    CopyList->header()->setStretchLastSection(true);
    RestoreButton = parts::button(this, "RestoreButton", tr("&Restore"), 5900, 4860, 1400);
    CloseButton = parts::button(this, "CloseButton", tr("Close"), 7420, 4860, 1400);
    RestoreButton->setDefault(true);

    connectCommand(RestoreButton, &QPushButton::clicked, this, [this] { restoreChosen(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Goes through the button, so a double click asks the same question and does nothing while
    // Restore is disabled.
    connect(CopyList, &QTreeWidget::itemDoubleClicked, this, [this] { RestoreButton->click(); });
    // Comes last because it fills CopyList and switches RestoreButton, which must both exist.
    fill();
}

// An engine error becomes the row's text instead of leaving the function, so one damaged copy does
// not keep the others from being listed.
QString RestoreCopyWindow::contentsText(const QString &copy)
{
    try {
        const QList<SafetyCopies::TableCount> tables = SafetyCopies::contents(copy);
        if (tables.isEmpty())
            return tr("no tables");
        // Both values go into one arg() call, so a "%2" inside a table name is not taken for a
        // placeholder.
        QStringList parts;
        for (const SafetyCopies::TableCount &t : tables)
            parts << QStringLiteral("%1 %2").arg(t.name, QLocale().toString(t.records));
        return parts.join(QStringLiteral(", "));
    } catch (const engine::EngineError &) {
        return tr("(cannot be read: damaged)");
    }
}

void RestoreCopyWindow::fill()
{
    CopyList->clear();
    m_copies = SafetyCopies(m_database).list();
    for (const SafetyCopies::Copy &c : std::as_const(m_copies)) {
        auto *row = new QTreeWidgetItem(
            CopyList, {madeText(c.made), SafetyCopies::reasonText(c.reason), contentsText(c.path)});
        // The tool tip holds the whole text, as a long list of tables is cut off by the column.
        row->setToolTip(2, row->text(2));
    }
    // The first row is chosen in advance, so Restore has a copy to work on as soon as it is
    // enabled.
    if (CopyList->topLevelItemCount() > 0)
        CopyList->setCurrentItem(CopyList->topLevelItem(0));
    RestoreButton->setEnabled(!m_copies.isEmpty());
}

void RestoreCopyWindow::restoreChosen()
{
    // Without a current row the index is -1, and the command ends without a question.
    const int row = CopyList->indexOfTopLevelItem(CopyList->currentItem());
    if (row < 0 || row >= m_copies.size())
        return;
    const SafetyCopies::Copy copy = m_copies[row];
    const QString file = QFileInfo(m_database).fileName();
    // The second button, No, is the default, so pressing Enter by habit does not replace the file.
    if (MsgBox(tr("Put %1 back as it was on %2?\nThe file as it is now is kept as a safety "
                  "copy first.")
                   .arg(file, madeText(copy.made)),
               MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title())
        != MsgBoxAnswer::Yes)
        return;
    if (SafetyCopy::restore(this, m_database, copy.path))
        close();
    else
        fill();
}
