/*
 * Builds one temporary folder tree per test program and points the application's data, settings,
 * shared-data and runtime locations at it through environment variables. The other functions work
 * below that tree or on files in it, so install must run first; the macros in the header call it
 * before the application object exists.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

namespace {
std::unique_ptr<QTemporaryDir> g_root;
// Numbers every fresh folder, so repeated names stay apart: "case-1", then "case-2".
int g_counter = 0;
}

void TestEnvironment::install()
{
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pulsar-test-XXXXXX"));
    const QString r = g_root->path();
    for (const char *sub : {"data", "config", "share", "runtime"})
        QDir().mkpath(r + u'/' + QLatin1String(sub));
    // Owner-only access, as XDG runtime folders are expected to have.
    QFile::setPermissions(r + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PULSAR_DATA_DIR", (r + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (r + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (r + QStringLiteral("/share")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (r + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("PULSAR_TEST", "1");
    // A platform the caller already chose is kept; otherwise tests run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(false);
}

QString TestEnvironment::root()
{
    return g_root ? g_root->path() : QString();
}

QString TestEnvironment::freshFolder(const QString &name)
{
    const QString path = root() + QStringLiteral("/%1-%2").arg(name).arg(++g_counter);
    QDir().mkpath(path);
    return path;
}

void TestEnvironment::writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes)
{
    QFile f(QDir(folder).filePath(fileName));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(f.fileName()));
    f.write(bytes);
}

bool TestEnvironment::putFifo(const QString &folder, const QString &fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    // The file is removed first because mkfifo fails on an existing path.
    return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

QByteArray TestEnvironment::readFile(const QString &folder, const QString &fileName)
{
    QFile f(QDir(folder).filePath(fileName));
    // A missing or unreadable file gives an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
