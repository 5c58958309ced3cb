// The benchmark program: a widgets application on the offscreen platform
// (the charts draw text, the window cases build windows), then every
// registered case.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include <linux/magic.h>
#include <sys/vfs.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The saves are judged on the disk the program saves to: a folder in
    // memory leaves out what every flush costs there.
    struct statfs fs;
    if (::statfs(QFile::encodeName(QDir::tempPath()).constData(), &fs) == 0 && fs.f_type == TMPFS_MAGIC)
        std::fprintf(stderr, "The data folders are in memory (%s): the saves' times leave out the disk.\n",
                     qPrintable(QDir::tempPath()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
