/*
 * Fills a list widget with the files of one folder that pass a set of wildcards, and turns mouse
 * and key input into file signals. setSource(), setPath() and setPattern() store their value and
 * call refresh(), which asks the source again and rebuilds the rows. fileName() and listIndex()
 * read the selected row, so after a refresh they report no file until one is picked again.
 */
#include "FileList.h"

#include "ControlColors.h"
#include "FileSystemSource.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

FileList::FileList(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileClicked(item->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit fileDoubleClicked(item->text()); });
    refresh();
}

FileList::FileList(const QString &pattern, QWidget *parent)
    : FileList(parent)
{
    setPattern(pattern);
}

void FileList::setSource(FileSystemSource *source)
{
    m_source = source;
    refresh();
}

FileSystemSource *FileList::source() const
{
    // Looked up at each call, so a list without its own source follows setCurrent() from its next
    // refresh on.
    return m_source ? m_source : FileSystemSource::current();
}

QString FileList::path() const
{
    return m_path.isEmpty() ? QDir::currentPath() : m_path;
}

void FileList::setPath(const QString &path)
{
    // A relative path is tied to the current directory of this moment: "data/../books" set in
    // /home becomes /home/books and stays so when the process changes directory later.
    m_path = path.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(path));
    refresh();
}

void FileList::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileList::refresh()
{
    QList<QRegularExpression> patterns;
    // The expression is anchored, so "*.mdb" does not take "books.mdb.bak". An empty pattern gives
    // no expressions and so an empty list.
    for (const QString &p : m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QString &name : source()->files(path())) {
        for (const QRegularExpression &re : patterns) {
            if (re.match(name).hasMatch()) {
                shown << name;
                // One match is enough; going on would list books.mdb twice under "*.mdb;books.*".
                break;
            }
        }
    }
    FileSystemSource::sortNames(shown);
    clear();
    addItems(shown);
}

QString FileList::fileName() const
{
    const QList<QListWidgetItem *> picked = selectedItems();
    return picked.isEmpty() ? QString() : picked.first()->text();
}

int FileList::listIndex() const
{
    const QList<QListWidgetItem *> picked = selectedItems();
    return picked.isEmpty() ? -1 : row(picked.first());
}

void FileList::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
}

QStringList FileList::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << item(i)->text();
    return names;
}

void FileList::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first so that fileName() sees the selection this click leaves.
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && fileName().isEmpty())
        emit clickedWithoutFile();
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    const QString name = fileName();
    if (!name.isEmpty() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit fileDoubleClicked(name);
        return;
    }
    if (!name.isEmpty() && event->key() == Qt::Key_Space) {
        emit fileClicked(name);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FileList::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void FileList::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
