// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include "childprocess.h"
#include "quizfacts.h"
#include "scriptedquizrun.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace {

// Set only in the copies of this test that play the quiz; it names the file for their report.
const char reportVariable[] = "QUIZ_HOSTILE_REPORT";
// A hang guard only: a run takes about a second, several under the sanitizers.
const int runTimeoutMilliseconds = 120000;

// Starts this same executable again as a child process with odd arguments, program names,
// environments and locales, and checks that the quiz looks and plays as in a plain run. The report
// variable tells the two roles apart: where main finds it set, the process plays the scripted
// session and writes a report instead of running tests. initTestCase makes the plain run first,
// and each data row compares its report's body with that one. The locale line is split off and
// checked separately, since it differs between rows.
const QByteArrayList localeVariables = {
    "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES",
};

// Copies the entries as raw bytes up to the null pointer that ends environ, so those that are not
// valid text or have no "=" are passed on unchanged.
QByteArrayList inheritedEnvironment()
{
    QByteArrayList environment;
    for (char **entry = environ; *entry; ++entry)
        environment << QByteArray(*entry);
    return environment;
}

void unset(QByteArrayList &environment, const QByteArray &name)
{
    // The "=" is part of the prefix so that unsetting LANG leaves LANGUAGE alone. Repeated entries
    // of the same name all go.
    const QByteArray prefix = name + '=';
    environment.erase(std::remove_if(environment.begin(), environment.end(),
                                     [&](const QByteArray &entry) {
                                         return entry.startsWith(prefix);
                                     }),
                      environment.end());
}

// A change is "NAME=value" to set, "!NAME" to unset, or "+entry" to append an entry as it stands.
QByteArrayList applied(QByteArrayList environment, const QByteArrayList &changes)
{
    // The changes apply in order, so a later one can undo an earlier one.
    for (const QByteArray &change : changes) {
        if (change.startsWith('!')) {
            unset(environment, change.mid(1));
        } else if (change.startsWith('+')) {
            // Nothing is removed first and no "=" is needed, so this can add entries that setting
            // a variable could not, such as an empty one.
            environment << change.mid(1);
        } else {
            // Removing the inherited entry first leaves one entry for the name. With two, a lookup
            // that stops at the first match would find the old value.
            unset(environment, change.left(change.indexOf('=')));
            environment << change;
        }
    }
    return environment;
}

// Drops the inherited locale variables, so that the locale of whoever runs the test has no say,
// and then applies the settings. The order matters: an unset placed after a setting would remove
// it again.
QByteArrayList onlyLocale(const QByteArrayList &settings)
{
    QByteArrayList changes;
    for (const QByteArray &name : localeVariables)
        changes << '!' + name;
    return changes + settings;
}

// LOCPATH makes glibc look for compiled locales in the test's own directory, and LC_ALL outranks
// LANG and the other LC_ variables. sameWindowAndSession also recognises by this LOCPATH entry the
// rows that need a generated locale.
QByteArrayList generatedLocale(const QByteArray &locale)
{
    return onlyLocale({ "LOCPATH=" QUIZ_TEST_LOCALE_DIR, "LC_ALL=" + locale });
}

// Qt 6.8 (Debian 13), unlike 6.4 (Debian 12), switches a character set other than UTF-8 to the
// same locale in UTF-8, or to C.UTF-8 where there is none.
QString localeAsTheToolkitKeepsIt(const QString &locale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (locale.endsWith(QLatin1String(".UTF-8")))
        return locale;
    // The part before the first dot is kept: uk_UA.KOI8-U becomes uk_UA.UTF-8 if that was
    // generated, else C.UTF-8. A plain C becomes C.UTF-8 either way.
    const QString inUtf8 = locale.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".UTF-8");
    return QFileInfo::exists(QStringLiteral(QUIZ_TEST_LOCALE_DIR "/") + inUtf8) ? inUtf8 : QStringLiteral("C.UTF-8");
#else
    return locale;
#endif
}

QByteArrayList manyArguments(int count)
{
    QByteArrayList arguments;
    for (int index = 0; index < count; ++index)
        arguments << "argument" + QByteArray::number(index);
    return arguments;
}

QString firstDifference(const QString &expected, const QString &actual)
{
    const QStringList expectedLines = expected.split(QLatin1Char('\n'));
    const QStringList actualLines = actual.split(QLatin1Char('\n'));
    // Runs to the end of the longer text. Past the end of the shorter one value() gives "<end>",
    // so a report that was cut short shows up as a difference too.
    for (int line = 0; line < qMax(expectedLines.size(), actualLines.size()); ++line) {
        const QString wanted = expectedLines.value(line, QStringLiteral("<end>"));
        const QString got = actualLines.value(line, QStringLiteral("<end>"));
        // Both lines are filled in by one arg call, so a "%" followed by a digit inside the first
        // is not taken for the place of the second.
        if (wanted != got)
            return QStringLiteral("line %1\n   plain: %2\n   here:  %3").arg(line + 1).arg(wanted, got);
    }
    // An empty result means that the texts are equal.
    return QString();
}

}

class tst_HostileInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameWindowAndSession_data();
    void sameWindowAndSession();

private:
    // What one child left behind: how it ended, the first line of its report, and the rest of the
    // report. The last two stay empty if there was no report to read.
    struct Report
    {
        QString end;
        QString locale;
        QString body;
    };

    Report playQuiz(const QByteArray &programName, const QByteArrayList &arguments, const QByteArrayList &changes);

    // Deleted together with the reports when the test object is destroyed.
    QTemporaryDir reports;
    // Numbers the report files, so a child that writes nothing cannot be mistaken for an earlier
    // one that did.
    int runs = 0;
    // Filled by initTestCase, which Qt Test calls before the first row, and only read after that.
    Report plain;
};

// The program started is this executable in any case; programName changes only the first entry of
// the argument list, which the child sees as argv[0].
tst_HostileInput::Report tst_HostileInput::playQuiz(const QByteArray &programName, const QByteArrayList &arguments,
                                                    const QByteArrayList &changes)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray reportPath = QFile::encodeName(reports.filePath(QString::number(++runs)));
    // Added after the changes, so that no row can remove it: a child without it would run the
    // tests instead of the quiz. The inner parentheses matter, as reportVariable + '=' would be
    // pointer arithmetic on a character array.
    const QByteArrayList environment = applied(inheritedEnvironment(), changes) << reportVariable + ('=' + reportPath);

    Report report;
    // Null and empty differ here: QByteArray() stands for the program's own path, while
    // QByteArray("") really passes an empty name.
    report.end = ChildProcess::run(program, QByteArrayList{ programName.isNull() ? program : programName } + arguments,
                                   environment, runTimeoutMilliseconds);
    QFile file(QFile::decodeName(reportPath));
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        // The first line tells the locale and the lines after it describe the window and the
        // session.
        report.locale = text.section(QLatin1Char('\n'), 0, 0);
        report.body = text.section(QLatin1Char('\n'), 1);
    }
    return report;
}

void tst_HostileInput::initTestCase()
{
    QVERIFY(reports.isValid());
    plain = playQuiz(QByteArray(), {}, {});
    // Checked before the content, because a baseline from a failed run would make the comparisons
    // in the rows meaningless.
    QCOMPARE(plain.end, QStringLiteral("exit 0"));
    // Every row is compared with this run, so it must have played the whole session to its score.
    const QRegularExpression score(
        QStringLiteral("QLabel \"label_mark\" [^\\n]* visible [^\\n]* text \"%1\"").arg(QuizFacts::sessionScore()));
    QVERIFY2(plain.body.contains(score), qPrintable(plain.body));
    // As this is the report's last line, it also shows that the report was written to its end.
    QVERIFY(plain.body.endsWith(QStringLiteral("event loop ended with 0, window closed\n")));
}

void tst_HostileInput::sameWindowAndSession_data()
{
    QTest::addColumn<QByteArray>("programName");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArrayList>("environmentChanges");
    QTest::addColumn<QString>("expectedLocale");

    // Null, so playQuiz puts the program's own path in its place.
    const QByteArray none;
    const QByteArray longArgument(100000, 'a');
    const QByteArrayList invalidUtf8 = { "\xff\xfe\xfd", "\xc3\x28",         "\x80",
                                         "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf" };
    // No changes, so the child inherits this process's environment. The rows that use it give an
    // empty expected locale, which turns the locale check off.
    const QByteArrayList dontCare;

    QTest::newRow("help and version") << none << QByteArrayList{ "--help", "-h", "--version", "-v" } << dontCare
                                      << QString();
    QTest::newRow("unknown options") << none << QByteArrayList{ "--no-such-option", "--no-such=value", "-x", "-qwerty" }
                                     << dontCare << QString();
    QTest::newRow("dashes alone") << none << QByteArrayList{ "--", "-", "---" } << dontCare << QString();
    QTest::newRow("style without a name") << none << QByteArrayList{ "-style" } << dontCare << QString();
    QTest::newRow("unknown style") << none << QByteArrayList{ "-style", "no-such-style" } << dontCare << QString();
    QTest::newRow("empty argument") << none << QByteArrayList{ "" } << dontCare << QString();
    QTest::newRow("empty arguments") << none << QByteArrayList{ "", "", "" } << dontCare << QString();
    QTest::newRow("100000 characters") << none << QByteArrayList{ longArgument } << dontCare << QString();
    QTest::newRow("100000-character option") << none << QByteArrayList{ "--" + longArgument } << dontCare << QString();
    // 65000 characters of two bytes each make 130000 bytes, just below the 131072 that Linux
    // allows for a single argument with 4 KiB pages.
    QTest::newRow("130000 bytes of Cyrillic")
        << none << QByteArrayList{ QString(65000, QChar(0x457)).toUtf8() } << dontCare << QString();
    QTest::newRow("10000 arguments") << none << manyArguments(10000) << dontCare << QString();
    QTest::newRow("not UTF-8") << none << invalidUtf8 << dontCare << QString();
    QTest::newRow("option not UTF-8") << none << QByteArrayList{ "--\xff\xfe", "-style", "\xff" } << dontCare
                                      << QString();
    QTest::newRow("control characters") << none << QByteArrayList{ "\t\n\r", "\x1b[31m\x1b]0;title\x07", "\x7f" }
                                        << dontCare << QString();
    QTest::newRow("format directives") << none << QByteArrayList{ "%s%s%s%n%n", "%1%2", "{0}" } << dontCare
                                       << QString();
    // Empty but not null, so unlike none it reaches the child as an empty argv[0].
    QTest::newRow("empty program name") << QByteArray("") << QByteArrayList{} << dontCare << QString();
    QTest::newRow("program name not UTF-8") << QByteArray("\xff/\xfe") << QByteArrayList{} << dontCare << QString();
    QTest::newRow("100000-character program name") << longArgument << QByteArrayList{} << dontCare << QString();
    QTest::newRow("-style fusion") << none << QByteArrayList{ "-style", "fusion" } << dontCare << QString();
    QTest::newRow("-style=fusion") << none << QByteArrayList{ "-style=fusion" } << dontCare << QString();
    QTest::newRow("-reverse") << none << QByteArrayList{ "-reverse" } << dontCare << QString();
    QTest::newRow("-style fusion -reverse")
        << none << QByteArrayList{ "-style", "Fusion", "-reverse" } << dontCare << QString();

    QTest::newRow("LANG=C") << none << QByteArrayList{} << onlyLocale({ "LANG=C" }) << QStringLiteral("C");
    // POSIX is another name for the C locale, which is also what remains when no locale variable
    // is set, as in the next row.
    QTest::newRow("LC_ALL=POSIX") << none << QByteArrayList{} << onlyLocale({ "LC_ALL=POSIX" }) << QStringLiteral("C");
    QTest::newRow("no locale set") << none << QByteArrayList{} << onlyLocale({}) << QStringLiteral("C");
    QTest::newRow("C.UTF-8") << none << QByteArrayList{} << onlyLocale({ "LC_ALL=C.UTF-8" })
                             << QStringLiteral("C.UTF-8");
    // The C library refuses a locale it cannot find and stays in C, hence the expected value here
    // and in the next row.
    QTest::newRow("unknown locale") << none << QByteArrayList{} << onlyLocale({ "LANG=xx_XX.NOPE", "LANGUAGE=xx" })
                                    << QStringLiteral("C");
    QTest::newRow("locale name not UTF-8")
        << none << QByteArrayList{} << onlyLocale({ "LANG=\xff\xfe" }) << QStringLiteral("C");
    QTest::newRow("uk_UA.UTF-8") << none << QByteArrayList{} << generatedLocale("uk_UA.UTF-8")
                                 << QStringLiteral("uk_UA.UTF-8");
    QTest::newRow("uk_UA.KOI8-U") << none << QByteArrayList{} << generatedLocale("uk_UA.KOI8-U")
                                  << QStringLiteral("uk_UA.KOI8-U");
    QTest::newRow("tr_TR.UTF-8") << none << QByteArrayList{} << generatedLocale("tr_TR.UTF-8")
                                 << QStringLiteral("tr_TR.UTF-8");
    QTest::newRow("tr_TR.ISO-8859-9") << none << QByteArrayList{} << generatedLocale("tr_TR.ISO-8859-9")
                                      << QStringLiteral("tr_TR.ISO-8859-9");
    QTest::newRow("KOI8-U with arguments not UTF-8")
        << none << invalidUtf8 + QByteArrayList{ "-style", "\xc6\xd5\xd3" } << generatedLocale("uk_UA.KOI8-U")
        << QStringLiteral("uk_UA.KOI8-U");
    QTest::newRow("tr_TR with -STYLE FUSION") << none << QByteArrayList{ "-style", "FUSION" }
                                              << generatedLocale("tr_TR.UTF-8") << QStringLiteral("tr_TR.UTF-8");

    QTest::newRow("no HOME") << none << QByteArrayList{} << QByteArrayList{ "!HOME", "!XDG_RUNTIME_DIR" } << QString();
    QTest::newRow("HOME and XDG paths not UTF-8")
        << none << QByteArrayList{}
        << QByteArrayList{ "HOME=/nonexistent/\xff", "XDG_RUNTIME_DIR=\xfe", "XDG_CONFIG_HOME=\xff", "XDG_DATA_DIRS=:" }
        << QString();
    QTest::newRow("100000-character variable")
        << none << QByteArrayList{} << QByteArrayList{ "QUIZ_LONG=" + longArgument } << QString();
    // Only the leading "+" is dropped, so the child's environment gains JUST_A_NAME without a "=",
    // an empty entry and a lone "=".
    QTest::newRow("entries without a value")
        << none << QByteArrayList{} << QByteArrayList{ "+JUST_A_NAME", "+", "+=" } << QString();
}

void tst_HostileInput::sameWindowAndSession()
{
    QFETCH(QByteArray, programName);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArrayList, environmentChanges);
    QFETCH(QString, expectedLocale);
    // Concerns only the rows built with generatedLocale. Without its files the child would fall
    // back to another locale and fail the comparison below, so the row is skipped before a child
    // is started. The directory checked has the name the row asked for, not the one the toolkit
    // may switch to.
    if (environmentChanges.contains("LOCPATH=" QUIZ_TEST_LOCALE_DIR)
        && !QFileInfo::exists(QStringLiteral(QUIZ_TEST_LOCALE_DIR "/") + expectedLocale + QStringLiteral("/LC_CTYPE")))
        QSKIP("this locale was not generated: localedef or Debian's locales package is missing");

    const Report report = playQuiz(programName, arguments, environmentChanges);

    // Comes first, so that a child that ended badly is reported as such and not as a difference in
    // its report.
    QCOMPARE(report.end, QStringLiteral("exit 0"));
    // The locale's name is the second word of the report's first line. Rows that do not choose a
    // locale leave the expected one empty, as the result then depends on the machine.
    if (!expectedLocale.isEmpty())
        QCOMPARE(report.locale.section(QLatin1Char(' '), 1, 1), localeAsTheToolkitKeepsIt(expectedLocale));
    QVERIFY2(report.body == plain.body, qPrintable(firstDifference(plain.body, report.body)));
}

int main(int argc, char **argv)
{
    // This must come before QCoreApplication is built: a process can have only one application
    // object, and the child builds the quiz from the same argc and argv, from which an application
    // removes the options it recognises.
    if (const char *reportPath = std::getenv(reportVariable))
        return ScriptedQuizRun::run(argc, argv, reportPath);
    QCoreApplication application(argc, argv);
    tst_HostileInput test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostileinput.moc"
