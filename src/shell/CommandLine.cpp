/*
 * Turns the program's arguments into one decision and carries out the part that needs no window.
 * parse() fills in the action along with either a database path or a text to print; finish() then
 * prints that text and returns the exit code, or -1 when start-up should go on with databasePath.
 */
#include "CommandLine.h"

#include "Product.h"

#include "engine/Database.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Filemint, a database manager for people who know no query language."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options (-platform offscreen, -style fusion ...) are for the application
    // object made later: known here, so their values are not taken for a database.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These options take a value, so in "-platform offscreen" both words are used up and neither
    // is left over as a database name.
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "geometry", "style", "stylesheet", "session", "display",
          "name", "title", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These stand alone, so a word after one of them still counts as the database.
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("database"),
                                 QStringLiteral("A database file (.Mdb), or a server database as "
                                                "postgresql://user@host:port/dbname, to open "
                                                "at start."),
                                 QStringLiteral("[database]"));

    CommandLine result;
    const QString program = arguments.isEmpty() ? QStringLiteral("filemint")
                                                : QFileInfo(arguments.first()).fileName();
    // Without an application object the parser cannot name the program itself.
    const QString helpText
        = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    // parse() only reports an error, where process() would print and end the program itself; the
    // caller keeps control of the exit.
    if (!parser.parse(arguments)) {
        result.action = Action::Fail;
        result.output = parser.errorText() + QLatin1Char('\n') + helpText;
        return result;
    }
    // Tested before the version, so help wins when both are asked for.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = Action::ShowHelp;
        result.output = helpText;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::ShowVersion;
        result.output
            = Product::Name + QLatin1Char(' ') + Product::versionText() + QLatin1Char('\n');
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.action = Action::Fail;
        result.output
            = QStringLiteral("Only one database file can be opened at a time.\n") + helpText;
        return result;
    }
    // A server name must stay as typed, since making it absolute would turn it into a file path.
    // Started in /data, "club.mdb" becomes "/data/club.mdb". An empty argument counts as no
    // database, and the action remains Run.
    if (!files.isEmpty() && !files.first().isEmpty())
        result.databasePath = engine::Database::isServerName(files.first())
            ? files.first()
            : QFileInfo(files.first()).absoluteFilePath();
    return result;
}

int CommandLine::finish() const
{
    // Converted to the local 8-bit encoding, because fputs writes plain bytes.
    const QByteArray text = output.toLocal8Bit();
    switch (action) {
    case Action::Run:
        return -1;
    case Action::ShowHelp:
    case Action::ShowVersion:
        std::fputs(text.constData(), stdout);
        return 0;
    case Action::Fail:
        std::fputs(text.constData(), stderr);
        return 1;
    }
    // Reached only if action holds none of the listed values; it then counts as a failure.
    return 1;
}
