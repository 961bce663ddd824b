#include "TestEnvironment.h"

#include "shell/Commands.h"

#include <QStandardPaths>

TestEnvironment::TestEnvironment(const QLocale &locale)
    : m_oldCwd(QDir::currentPath())
    , m_oldHome(qgetenv("HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    // The windows run shared commands through the table the main window fills; a window
    // tested without the main window runs the same ones.
    installCommands();
    QDir(root()).mkpath(QStringLiteral("home/data"));
    QDir(root()).mkpath(QStringLiteral("config"));
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
    QDir::setCurrent(data());
    QLocale::setDefault(locale);
}

TestEnvironment::~TestEnvironment()
{
    // Leaves the temporary tree before it is deleted.
    QDir::setCurrent(m_oldCwd);
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    QLocale::setDefault(m_oldLocale);
}

QString TestEnvironment::home() const
{
    return path(QStringLiteral("home"));
}
QString TestEnvironment::config() const
{
    return path(QStringLiteral("config"));
}
QString TestEnvironment::data() const
{
    return path(QStringLiteral("home/data"));
}
