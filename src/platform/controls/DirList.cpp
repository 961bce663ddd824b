/*
 * Lists a path's ancestors and subfolders as rows that carry their full path and depth as item
 * data. A click or Enter goes through open() to setPath(), which checks the folder with the
 * source, stores it and has refresh() rebuild the rows before pathChanged() goes out. The delegate
 * reads the depth back to indent each row. Items live only until the next refresh(), so none may
 * be held across setPath().
 */
#include "DirList.h"

#include "ControlColors.h"
#include "FileSystemSource.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// Shifts each entry right by its depth, as in the classic tree-shaped list.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        // Only the left edge moves, so the right edge stays in line. At depth 3 the entry starts
        // 30 pixels in.
        shifted.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Widened by the same indent, so the list's scroll range leaves room for deep entries.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index) { return 10 * index.data(kDepthRole).toInt(); }
};

// "/a/b" -> "/", "/a", "/a/b"
QStringList ancestry(const QString &path)
{
    QStringList chain {QStringLiteral("/")};
    QString walked;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked += QLatin1Char('/') + part;
        chain << walked;
    }
    return chain;
}

} // namespace

DirList::DirList(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemClicked, this, &DirList::open);
    setPath(QDir::currentPath());
}

void DirList::setSource(FileSystemSource *source)
{
    m_source = source;
    refresh();
}

FileSystemSource *DirList::source() const
{
    // Without a source of its own the list asks for the current one on each call, so it follows a
    // change of it.
    return m_source ? m_source : FileSystemSource::current();
}

bool DirList::setPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (!source()->isFolder(clean))
        return false;
    // Already there: nothing is read again and pathChanged() is not sent.
    if (clean == m_path)
        return true;
    m_path = clean;
    refresh();
    emit pathChanged(m_path);
    return true;
}

void DirList::refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    const QStyle *st = style();
    const QStringList chain = ancestry(m_path);
    // For "/a/b" holding "c", the rows are "/", "a", "b" and "c" at depths 0 to 3, and m_pathRow
    // becomes 2.
    int depth = 0;
    for (const QString &folder : chain) {
        const QString name
            = folder == QLatin1String("/") ? folder : folder.section(QLatin1Char('/'), -1);
        auto *item = new QListWidgetItem(st->standardIcon(QStyle::SP_DirOpenIcon), name, this);
        item->setData(kPathRole, folder);
        item->setData(kDepthRole, depth++);
    }
    m_pathRow = count() - 1;
    QStringList names = source()->subfolders(m_path);
    FileSystemSource::sortNames(names);
    // The root is itself the slash, so its prefix is empty: "/usr", not "//usr".
    const QString prefix = m_path == QLatin1String("/") ? QString() : m_path;
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(st->standardIcon(QStyle::SP_DirClosedIcon), name, this);
        item->setData(kPathRole, prefix + QLatin1Char('/') + name);
        item->setData(kDepthRole, depth);
    }
    setCurrentRow(m_pathRow);
}

QString DirList::entryPath(int row) const
{
    // A row outside the list has no item and gives an empty path.
    const QListWidgetItem *it = item(row);
    return it ? it->data(kPathRole).toString() : QString();
}

void DirList::open(QListWidgetItem *item)
{
    if (!item)
        return;
    // Copied out first, because setPath() may rebuild the list and delete the item.
    const QString folder = item->data(kPathRole).toString();
    // A folder that vanished since the list was read: show what is there now.
    if (!setPath(folder)) {
        refresh();
        return;
    }
    // Sent even when the folder was already the path and pathChanged() stayed silent.
    emit entryClicked(folder);
}

void DirList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirList::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void DirList::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
