/*
 * Resolves an executable to an icon file in two passes over one ordered directory list: first
 * through the desktop entries to get an icon name, then through the icon folders to turn that name
 * into a path. The list puts the user's directory ahead of the system ones, so at both steps an
 * earlier directory wins a tie. Failure at any step travels up as an empty string. Nothing is
 * cached, so each lookup walks the folders and parses entries again until one matches; loading the
 * image is a separate call.
 */
#include "client/models/desktop_icons.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <climits>
#include <initializer_list>
#include <cstdlib>

namespace corvane {

namespace {

// Order is precedence here, since the searches go through the list front to back. A variable that
// is set but empty counts as unset.
QStringList data_dirs() {
    QStringList dirs;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // Without HOME, QDir::homePath() answers the root directory, so the check keeps /.local/share
    // out of the search.
    if (home.isEmpty() && qEnvironmentVariableIsSet("HOME")) {
        home = QDir::homePath() + QStringLiteral("/.local/share");
    }
    if (!home.isEmpty()) {
        dirs << home;
    }
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty()) {
        system = QStringLiteral("/usr/local/share:/usr/share");
    }
    for (const QString& dir : system.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        dirs << dir;
    }
    return dirs;
}

// The program an Exec or TryExec value starts: its first word, unquoted.
QString program_of(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.startsWith(QLatin1Char('"'))) {
        // A quoted path may hold spaces: "/opt/My App/run" %U gives /opt/My App/run. With no
        // closing quote, the whole rest is taken.
        const qsizetype end = trimmed.indexOf(QLatin1Char('"'), 1);
        return end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
    }
    return trimmed.section(QLatin1Char(' '), 0, 0);
}

// A program with a slash must be the same absolute path, and symlinks are not resolved. A bare
// name is compared with the file name alone, so foo matches /opt/x/foo without a PATH search.
bool names_executable(const QString& program, const QString& executable) {
    if (program.isEmpty()) {
        return false;
    }
    if (program.contains(QLatin1Char('/'))) {
        return QFileInfo(program).absoluteFilePath() == QFileInfo(executable).absoluteFilePath();
    }
    return program == QFileInfo(executable).fileName();
}

// The Icon value of the [Desktop Entry] group when its Exec or TryExec names
// the executable.
QString icon_of_entry(const QString& file, const QString& executable) {
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QTextStream in(&entry);
    bool inMain = false;
    bool matches = false;
    QString icon;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, carry Exec and Icon keys of their own, which
            // must not count for the entry.
            inMain = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMain) {
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            continue;
        }
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QStringLiteral("Exec") || key == QStringLiteral("TryExec")) {
            // One matching key is enough; a later one that names something else does not undo it.
            matches = matches || names_executable(program_of(value), executable);
        } else if (key == QStringLiteral("Icon")) {
            icon = value;
        }
    }
    // Decided only after the whole file is read, because Icon may stand before or after Exec.
    return matches ? icon : QString();
}

QString find_icon_name(const QString& executable, const QStringList& dirs) {
    for (const QString& dir : dirs) {
        QDirIterator it(dir + QStringLiteral("/applications"), {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString icon = icon_of_entry(it.next(), executable);
            // A matching entry without an icon does not end the search; a later entry may still
            // supply one.
            if (!icon.isEmpty()) {
                return icon;
            }
        }
    }
    return {};
}

// The file of the name in `folder` with one of the given extensions.
QString existing(const QString& folder, const QString& name, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        const QString file = folder + QLatin1Char('/') + name + QLatin1Char('.') + QLatin1String(extension);
        if (QFileInfo::exists(file)) {
            return file;
        }
    }
    return {};
}

// The theme's file for the name nearest to the wanted size. A scalable
// (SVG) icon fits every size; a sized one of exactly the wanted size is
// taken before it.
QString find_theme_icon(const QString& name, const QSize& wanted, const QStringList& dirs) {
    static const QRegularExpression sized(QStringLiteral("^(\\d+)x(\\d+)$"));
    const int target = std::max(wanted.width(), wanted.height());
    QString best;
    int bestScore = INT_MAX;
    for (const QString& dir : dirs) {
        const QDir theme(dir + QStringLiteral("/icons/hicolor"));
        for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const auto match = sized.match(size);
            if (!match.hasMatch()) {
                continue;
            }
            const QString file = existing(theme.filePath(size + QStringLiteral("/apps")), name, {"png", "svg"});
            if (file.isEmpty()) {
                continue;
            }
            const int side = match.captured(1).toInt();
            // Smaller icons count double: scaling up blurs. A vector icon scales freely.
            int score = side >= target ? side - target : 2 * (target - side);
            if (file.endsWith(QStringLiteral(".svg"))) {
                score = 0;
            }
            // Strictly less, so on equal scores the file found first stays.
            if (score < bestScore) {
                bestScore = score;
                best = file;
            }
        }
        // Skipped once a score of 0 is reached. Taking the scalable file sets 0 too, so no later
        // directory can replace it, even with an exact size.
        if (bestScore > 0) {
            const QString file = existing(theme.filePath(QStringLiteral("scalable/apps")), name, {"svg"});
            if (!file.isEmpty()) {
                bestScore = 0;
                best = file;
            }
        }
    }
    if (!best.isEmpty()) {
        return best;
    }
    // Reached only when no directory's theme has the name; size plays no part here.
    for (const QString& dir : dirs) {
        const QString file = existing(dir + QStringLiteral("/pixmaps"), name, {"png", "svg", "xpm"});
        if (!file.isEmpty()) {
            return file;
        }
    }
    return {};
}

}  // namespace

QImage load_icon(const QString& file, const QSize& wanted) {
    QImageReader reader(file);
    // A vector icon is drawn at the wanted size rather than at its nominal one.
    if (reader.format() == "svg" || reader.format() == "svgz") {
        // Has to be set before read(), which does the drawing. Other formats come back at their
        // stored size.
        reader.setScaledSize(wanted);
    }
    return reader.read();
}

QString find_executable_icon(const QString& executable, const QSize& wanted) {
    const QStringList dirs = data_dirs();
    const QString name = find_icon_name(executable, dirs);
    if (name.isEmpty()) {
        return {};
    }
    // An absolute Icon path bypasses the theme, and if that file is missing there is no fallback
    // to a lookup by name.
    if (QFileInfo(name).isAbsolute()) {
        return QFileInfo::exists(name) ? name : QString();
    }
    return find_theme_icon(name, wanted, dirs);
}

}  // namespace corvane
