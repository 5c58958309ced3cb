#include "BenchData.h"

#include "common/DateText.h"
#include "common/FileBatch.h"
#include "common/RecordWriter.h"
#include "common/SettingKeys.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace BenchData {

namespace {

// The records a day of a file of `records` records, newest first, at least
// `least`: more where as many a day would reach back past the years two-digit
// dates can name, which no file the program writes does.
int recordsPerDay(int records, int least)
{
    const qint64 days = DateText::kFirstDate.daysTo(kNewest) + 1;
    return int(std::max<qint64>(least, (records + days - 1) / days));
}

} // namespace

QByteArray exerciseLog(int entries, int sets)
{
    RecordWriter w;
    for (int i = 0; i < entries; ++i) {
        QList<RecordValue> fields{RecordValue::text(DateText::medium(kNewest.addDays(-i)))};
        for (int k = 0; k < sets; ++k) {
            fields.append(RecordValue::whole(100 + (i + 5 * k) % 150));
            fields.append(RecordValue::whole(6 + (i + k) % 10));
        }
        w.write(fields);
    }
    return w.bytes();
}

QByteArray aerobicLog(int entries)
{
    static const char *const terrains[] = {"Hilly ", "Flat - Indoor", "Flat - Outdoor", "Select Terrain Type"};
    const int perDay = recordsPerDay(entries, 1);
    RecordWriter w;
    for (int i = 0; i < entries; ++i) {
        w.write({RecordValue::text(DateText::medium(kNewest.addDays(-i / perDay))), RecordValue::whole(20 + i % 70),
                 RecordValue::whole(1 + i % 12), RecordValue::text(QString::fromLatin1(terrains[i % 4]))});
    }
    return w.bytes();
}

void scales(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
}

QDate journalDate(int records, int index)
{
    return kNewest.addDays(-index / recordsPerDay(records, 3));
}

QByteArray journal(int records)
{
    RecordWriter w;
    w.reserve(qsizetype(records) * 18);
    for (int i = 0; i < records; ++i) {
        w.write({RecordValue::text(DateText::medium(journalDate(records, i))),
                 RecordValue::whole(120 + (i * 37) % 900)});
    }
    return w.bytes();
}

QByteArray history(int records)
{
    RecordWriter w;
    for (int i = 0; i < records; ++i) {
        w.write({RecordValue::text(DateText::medium(kNewest.addDays(-i))), RecordValue::whole(40),
                 RecordValue::whole(150 + i % 40), RecordValue::whole(70)});
    }
    w.write({RecordValue::text(QStringLiteral("Initializer")), RecordValue::whole(0), RecordValue::whole(0),
             RecordValue::whole(0)});
    return w.bytes();
}

QByteArray weightCatalogue(int records)
{
    static const char *const codes[] = {"Tr", "Sh", "Ba", "Ch", "Le"};
    RecordWriter w;
    for (int i = 0; i < records; ++i) {
        const bool curl = i < 7;
        w.write({RecordValue::text(curl ? QStringLiteral("Bi") : QString::fromLatin1(codes[i % 5])),
                 RecordValue::text(curl ? QStringLiteral("Curl %1").arg(i + 1) : QStringLiteral("Exercise %1").arg(i)),
                 RecordValue::text(QStringLiteral("Stand with the feet apart, lift slowly, lower slowly.")),
                 RecordValue::text(curl ? QStringLiteral("5") : QString::number(1 + i % 5))});
    }
    return w.bytes();
}

QByteArray aerobicCatalogue(int records)
{
    static const char *const codes[] = {"Ou", "In", "Aq"};
    RecordWriter w;
    for (int i = 0; i < records; ++i) {
        w.write({RecordValue::text(QString::fromLatin1(codes[i % 3])),
                 RecordValue::text(i == 0 ? QStringLiteral("Running") : QStringLiteral("Activity %1").arg(i)),
                 RecordValue::boolean(true), RecordValue::boolean(i % 2 == 0), RecordValue::boolean(i % 4 == 0)});
    }
    return w.bytes();
}

QByteArray factors(int records)
{
    RecordWriter w;
    for (int i = 0; i < records; ++i) {
        const QString name = i == 0 ? QStringLiteral("Weight training")
                             : i == 1 ? QStringLiteral("Running")
                                      : QStringLiteral("Activity %1").arg(i);
        w.write({RecordValue::text(name), RecordValue::dbl(i == 0 ? 0.05 : 0.0278 + 0.0001 * (i % 500))});
    }
    return w.bytes();
}

QByteArray foodDay(int foods, const QDate &day)
{
    static const char *const groups[] = {"Milk", "Meat", "Fruit", "Grain", "Other"};
    RecordWriter w;
    for (int i = 0; i < foods; ++i)
        w.write({RecordValue::text(DateText::medium(day)), RecordValue::text(QString::fromLatin1(groups[i % 5])),
                 RecordValue::text(QStringLiteral("Food %1 (1 serving)").arg(i)),
                 RecordValue::text(QString::number(40 + (i * 37) % 400)),
                 RecordValue::text(i % 3 == 0 ? QStringLiteral("1.5") : QStringLiteral("1"))});
    return w.bytes();
}

Folder::Folder()
{
    m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("Pulsar.ini")));
    m_settings->set(SettingKeys::PersonalInformation, SettingKeys::Weight, QStringLiteral("160"));
}

void Folder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
}

namespace {

// The data files of a save as they stand at one time: each file's bytes,
// none for a file that is not there.
class Files
{
public:
    Files(const Folder &folder, const QStringList &names)
    {
        for (const QString &name : names)
            m_files.append({folder.file(name), RecordFile::readIfExists(folder.file(name))});
    }

    // The same files as they stand now.
    Files now() const
    {
        Files out = *this;
        for (auto &[path, bytes] : out.m_files)
            bytes = RecordFile::readIfExists(path);
        return out;
    }

    // Puts every file back as it stood, flushed to the disk, a file that
    // was not there removed: untimed, so that each timed run starts from the
    // same files on the disk.
    void restore() const
    {
        FileBatch batch;
        for (const auto &[path, bytes] : m_files) {
            if (bytes)
                batch.write(path, *bytes);
            else
                batch.remove(path);
        }
        batch.commit();
    }

    const QList<QPair<QString, std::optional<QByteArray>>> &files() const { return m_files; }

private:
    QList<QPair<QString, std::optional<QByteArray>>> m_files;
};

// What the floor of a save writes: from the files before it, those it
// changed as they stand after it.
struct Floor
{
    QList<QPair<QByteArray, QByteArray>> written; // the file's name, its new bytes
    QList<QByteArray> removed;
    QByteArray folder;
    qint64 bytes = 0;

    Floor(const Files &before, const Files &after, const QString &dataFolder)
        : folder(QFile::encodeName(dataFolder))
    {
        for (qsizetype i = 0; i < before.files().size(); ++i) {
            const auto &[path, was] = before.files()[i];
            const std::optional<QByteArray> &now = after.files()[i].second;
            if (now == was)
                continue;
            if (now) {
                written.append({QFile::encodeName(path), *now});
                bytes += now->size();
            } else {
                removed.append(QFile::encodeName(path));
            }
        }
    }

    // Writes each new file into a hidden one, flushes and renames it over
    // its file, removes the files removed, then flushes the folder. False
    // when a call fails.
    bool write() const
    {
        for (const auto &[name, contents] : written) {
            const qsizetype slash = name.lastIndexOf('/');
            const QByteArray hidden = name.left(slash + 1) + '.' + name.mid(slash + 1) + ".floor";
            const int fd = ::open(hidden.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0 || ::write(fd, contents.constData(), size_t(contents.size())) != contents.size()
                || ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(hidden.constData(), name.constData()) != 0)
                return false;
        }
        for (const QByteArray &name : removed) {
            if (::unlink(name.constData()) != 0)
                return false;
        }
        const int d = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return d >= 0 && ::fsync(d) == 0 && ::close(d) == 0;
    }
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The processor time this thread has used, in milliseconds: what a save
// spends working rather than waiting for the disk.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the timed save: a function of its own, never inlined, so that a
// profile of a case tells it from the untimed work around it.
[[gnu::noinline]] QString timedSave(const std::function<QString()> &save)
{
    return save();
}

// The same for the floor.
[[gnu::noinline]] bool timedFloor(const Floor &floor)
{
    return floor.write();
}

void timeSave(benchmark::State &state, const MakeSave &make)
{
    Folder folder;
    const Save save = make(folder, int(state.range(0)));
    const Files before(folder, save.files);
    double saveMs = 0;
    double cpuMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        before.restore();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        const QString refusal = timedSave(save.run);
        const double ms = msSince(start);
        cpuMs += threadCpuMs() - cpuStart;
        if (!refusal.isEmpty()) {
            state.SkipWithError(qPrintable(refusal));
            return;
        }
        state.SetIterationTime(ms / 1000);
        saveMs += ms;
        // The floor of the bytes this save wrote, from the same files.
        const Floor floor(before, before.now(), folder.path());
        before.restore();
        const auto floorStart = std::chrono::steady_clock::now();
        if (!timedFloor(floor)) {
            state.SkipWithError("the floor could not be written");
            return;
        }
        floorMs += msSince(floorStart);
    }
    if (state.iterations() > 0 && floorMs > 0) {
        state.counters["cpu_ms"] = cpuMs / double(state.iterations());
        state.counters["floor_ms"] = floorMs / double(state.iterations());
        state.counters["x_floor"] = saveMs / floorMs;
    }
}

void timeFloor(benchmark::State &state, const MakeSave &make)
{
    Folder folder;
    const Save save = make(folder, int(state.range(0)));
    const Files before(folder, save.files);
    const QString refusal = save.run();
    if (!refusal.isEmpty()) {
        state.SkipWithError(qPrintable(refusal));
        return;
    }
    const Floor floor(before, before.now(), folder.path());
    for (auto _ : state) {
        before.restore();
        const auto start = std::chrono::steady_clock::now();
        if (!timedFloor(floor)) {
            state.SkipWithError("the floor could not be written");
            return;
        }
        state.SetIterationTime(msSince(start) / 1000);
    }
    state.counters["files"] = double(floor.written.size());
    state.counters["removed"] = double(floor.removed.size());
    state.counters["KiB"] = double(floor.bytes) / 1024.0;
}

} // namespace

void registerSave(const char *what, MakeSave make)
{
    const auto apply = [](benchmark::internal::Benchmark *b) { b->Apply(scales)->UseManualTime(); };
    apply(benchmark::RegisterBenchmark((QByteArray("Save") + what).constData(),
                                       [make](benchmark::State &state) { timeSave(state, make); }));
    apply(benchmark::RegisterBenchmark((QByteArray("Floor") + what).constData(),
                                       [make](benchmark::State &state) { timeFloor(state, make); }));
}

} // namespace BenchData
