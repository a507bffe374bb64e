// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#ifndef GLYPHIC_VERSION
#error "GLYPHIC_VERSION comes from the build"
#endif

namespace {

// Options the toolkit reads from the command line itself. They are accepted
// here, unlisted, and left for it; the first column takes a value.
struct ToolkitOption {
    const char *name;
    // Whether the next word belongs to the option. The constructor turns this into a value name.
    bool takesValue;
};
// The parser fails on an option it was not told about, so a toolkit option missing here would make
// parse() return Refuse.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"session", true}, {"display", true}, {"geometry", true}, {"style", true},
    {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
};

} // namespace

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and exits."))
    , version_({QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version and exits."))
    , restoreRecord_(QString::fromLatin1(kRestoreRecordOption))
{
    parser_.setApplicationDescription(
        tr("On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks."));
    // The toolkit's options are single words after one dash (-style), so
    // single-dash words are read as whole options, not as letters.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
    for (const ToolkitOption &known : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        // A value name is what makes QCommandLineOption consume a value. Without it, "-style
        // fusion notes.txt" would leave "fusion" as the first positional argument, and so as the
        // document.
        if (known.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
    // The value name and the flag are set before addOption because the parser keeps its own copy
    // of the option, which later changes to the member would not reach.
    restoreRecord_.setValueName(QStringLiteral("record"));
    restoreRecord_.setFlags(QCommandLineOption::HiddenFromHelp);
    parser_.addOption(restoreRecord_);
    parser_.addPositionalArgument(
        QStringLiteral("document"),
        tr("The document to open: a formatted document (.gtx) or a text file, in Windows-1252. "
           "Give a name that starts with \"-\" after \"--\"."),
        QStringLiteral("[document]"));
}

CommandLine::Action CommandLine::parse(const QStringList &arguments)
{
    // QCommandLineParser::parse only reports failure, where process() would print and exit, so
    // acting on the result is left to the caller. An unknown option is refused even beside --help.
    if (!parser_.parse(arguments))
        return Action::Refuse;
    // Help is tested before version, so "-h -v" shows the help.
    if (parser_.isSet(help_))
        return Action::ShowHelp;
    if (parser_.isSet(version_))
        return Action::ShowVersion;
    return Action::Run;
}

QString CommandLine::style() const
{
    // The parser looks the option up by name, since the toolkit options have no members of their
    // own. If the option is given more than once, the last value counts.
    return parser_.value(QStringLiteral("style"));
}

QString CommandLine::restoredRecord() const
{
    return parser_.value(restoreRecord_);
}

QString CommandLine::version()
{
    // GLYPHIC_VERSION must expand to a string literal, because QStringLiteral works on literals
    // only.
    return QStringLiteral(GLYPHIC_VERSION);
}

QString CommandLine::versionText()
{
    return QStringLiteral("glyphic ") + version();
}
