#pragma once

// Data folders of a given size for the benchmarks: every file is written as
// the program itself writes it, with plausible values, in a temporary
// folder that is removed when the folder object goes. The folders go where
// QTemporaryDir puts them ($TMPDIR, else /tmp): on the disk the program
// saves to, since every save flushes its files there.

#include "common/RecordFile.h"
#include "common/Settings.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

namespace BenchData {

// The sizes the program is designed for; the benchmarks run each case at
// these and at ten times them (the argument /1 and /10 of each case).
constexpr int kLogEntries = 366;
constexpr int kJournalRecords = 10001;
constexpr int kHistoryRecords = 1366;
// The catalogues and the calorie factors: the deletion's old limit.
constexpr int kCatalogueRecords = 101;

// The newest date of every generated file; older records go back from it.
inline const QDate kNewest(2049, 12, 31);

// Gives a case its sizes: 1 and 10 times the design sizes, in milliseconds.
void scales(benchmark::internal::Benchmark *b);

// A weight-training log of `entries` one-line entries of `sets` sets.
QByteArray exerciseLog(int entries, int sets);
// An aerobic log of `entries` records of the full layout (date, minutes,
// distance, terrain), one a day, more where one a day would reach back past
// the years two-digit dates can name.
QByteArray aerobicLog(int entries);
// A calorie journal, newest first: three records a day, more where three a
// day would reach back past the years two-digit dates can name.
QByteArray journal(int records);
// The date of the record at `index` (from 0, newest first) of journal(records).
QDate journalDate(int records, int index);
// A body-weight history, one weighing a day, newest first, with the
// shipped placeholder record last.
QByteArray history(int records);
// A weight-training catalogue of `records` exercises: the first seven are
// "Bi" exercises named "Curl 1" ... "Curl 7" with 5 sets, the rest spread
// over the other groups.
QByteArray weightCatalogue(int records);
// An aerobic catalogue of `records` activities: the first is the outdoor
// "Running" with time, distance and terrain.
QByteArray aerobicCatalogue(int records);
// The calorie factors: "Weight training", "Running", then made-up names.
QByteArray factors(int records);
// The daily food file of `day` with `foods` foods of every group, their
// calories and servings as the food entry window stores them (one in three
// 1.5 servings).
QByteArray foodDay(int foods, const QDate &day);

// A data folder in a temporary directory, with its own settings file
// (body weight 160).
class Folder
{
public:
    Folder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return RecordFile::path(path(), name); }
    void write(const QString &name, const QByteArray &bytes) const;
    Settings &settings() { return *m_settings; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
};

// A save as the benchmarks time it: the data files it may change (every
// file it writes, creates or removes) and the whole action of the window's
// button, which answers its refusal (empty when it saved).
struct Save
{
    QStringList files;
    std::function<QString()> run;
};
// Fills `folder` with the files of a save at `scale` times the design
// sizes and gives the save.
using MakeSave = std::function<Save(Folder &folder, int scale)>;

// Registers the two cases of a save named `what`, each at /1 and /10:
//
// Save<what>: the save, timed alone. Before each run its files are put back
// as they were, flushed to the disk (untimed), so that every save finds the
// same files. The counters give the processor time of the save ("cpu_ms":
// the rest is waiting for the disk), the floor of that very run, timed
// right after it from the same files ("floor_ms"), and the saves' time over
// their floors ("x_floor").
//
// Floor<what>: the floor alone. The save runs once; then, before each run,
// its files are put back as they were (untimed), and the floor writes what
// that save left: each file it wrote or created, the very same bytes,
// into a hidden file of its own, flushed and renamed over its file, each
// file it removed unlinked, then the folder flushed, by plain system calls.
// No reading, checking, note or lock: what any save of those bytes must pay
// at least. Counters: the files written and renamed ("files"), the files
// removed ("removed") and the bytes written ("KiB").
void registerSave(const char *what, MakeSave make);

} // namespace BenchData
