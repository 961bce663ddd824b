/*
 * Offers the source's drives in a combo box and reports a change of drive, except while refresh()
 * rebuilds the entries.
 */
#include "DriveList.h"

#include "ControlColors.h"
#include "FileSystemSource.h"

#include <QDir>

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0)
            emit driveChanged(itemText(index));
    });
    refresh();
}

void DriveList::setSource(FileSystemSource *source)
{
    m_source = source;
    refresh();
}

void DriveList::refresh()
{
    // Read before clear() so the same drive can be selected again; if it is gone, the first one is
    // taken, or none when the list is empty.
    const QString selected = drive();
    FileSystemSource *source = m_source ? m_source : FileSystemSource::current();
    m_filling = true;
    clear();
    addItems(source->drives());
    const int keep = findText(selected);
    setCurrentIndex(keep >= 0 ? keep : (count() > 0 ? 0 : -1));
    m_filling = false;
}

void DriveList::setDrive(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        // The added slash compares whole folder names: "/mnt" holds "/mnt/usb2", but "/mnt/usb"
        // does not. Of the roots that hold the path the longest wins, and without one the
        // selection stays.
        const bool holds = clean == root || root == QLatin1String("/")
            || clean.startsWith(root + QLatin1Char('/'));
        if (holds && (best < 0 || root.size() > itemText(best).size()))
            best = i;
    }
    if (best >= 0)
        setCurrentIndex(best);
}

void DriveList::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void DriveList::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
