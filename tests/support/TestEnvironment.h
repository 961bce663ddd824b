#pragma once

#include <QDir>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

// Points HOME, the configuration folder and the current directory at temporary
// folders and fixes the locale, so no test touches the user's own files.
class TestEnvironment
{
public:
    explicit TestEnvironment(const QLocale &locale
                             = QLocale(QLocale::English, QLocale::UnitedStates));
    ~TestEnvironment();

    QString root() const { return m_root.path(); }
    QString home() const; // HOME
    QString config() const; // where the program keeps its configuration (Dir.Dta)
    QString data() const; // a data folder below HOME, the current directory at start
    QString path(const QString &relative) const { return QDir(root()).filePath(relative); }

private:
    QTemporaryDir m_root;
    QString m_oldCwd;
    QByteArray m_oldHome, m_oldConfig;
    QLocale m_oldLocale;
};
