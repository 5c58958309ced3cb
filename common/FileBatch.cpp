#include "FileBatch.h"

#include "RecordFile.h"
#include "RecordFileError.h"
#include "RecordList.h"
#include "RecordReader.h"
#include "SystemError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const QString FileBatch::kCommitFileName = QStringLiteral(".pulsar-commit");
const QString FileBatch::kLockFileName = QStringLiteral(".pulsar-lock");
const QString FileBatch::kEarlierFormsFileName = QStringLiteral(".pulsar-forms");

namespace {

using SystemError::isMissing;

// Every hidden file a batch writes is named ".pulsar-<id>-<what>.saving",
// the batch's `id` random: a note of an earlier batch never names a file of
// a later one, and the start removes what a batch left uncommitted.
constexpr char kSavingPrefix[] = ".pulsar-";
constexpr char kSavingSuffix[] = ".saving";

QByteArray savingName(const QByteArray &id, const QByteArray &what)
{
    return kSavingPrefix + id + '-' + what + kSavingSuffix;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes `bytes` into the new file `name` and flushes them to the disk:
// with the permissions `keep` exactly when given (an existing file's), else
// with those the umask gives a new file. The file is made anew (never
// through something already standing there). Errors name `shownPath`, the
// file the user knows; a file that failed is removed.
void writeFlushed(const QByteArray &name, const QByteArray &bytes, std::optional<mode_t> keep,
                  const QString &shownPath)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw RecordFileError(RecordFileError::WriteFailed, shownPath, SystemError::text());
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(name.constData());
        throw RecordFileError(RecordFileError::WriteFailed, shownPath, SystemError::text(error != 0 ? error : EIO));
    };
    if (keep && ::fchmod(fd, *keep) != 0)
        fail(errno);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        throw RecordFileError(RecordFileError::WriteFailed, shownPath, SystemError::text(error));
    }
}

// Flushes a folder's entries (new names, renames, removals) to the disk.
bool flushFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

// The same for a folder an earlier batch wrote in: one that is gone since
// holds nothing to flush.
bool flushFolderIfThere(const QString &folder)
{
    return flushFolder(folder) || errno == ENOENT || errno == ENOTDIR;
}

bool replace(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData()) == 0;
}

// Removes the file `path`, a symbolic link as a link. True when it is gone,
// also when it was not there; otherwise errno says why.
bool removeFile(const QString &path)
{
    return ::unlink(encoded(path).constData()) == 0 || isMissing(errno);
}

// Whether something stands at `path` for a batch to remove (a symbolic link
// looked at itself). Throws the error naming `shownPath` when it cannot be
// removed, so that the batch is refused before it is committed.
bool standsToRemove(const QString &path, const QString &shownPath)
{
    struct stat st;
    if (::lstat(encoded(path).constData(), &st) != 0) {
        if (isMissing(errno))
            return false;
        throw RecordFileError(RecordFileError::WriteFailed, shownPath, SystemError::text());
    }
    if (S_ISDIR(st.st_mode))
        throw RecordFileError(RecordFileError::WriteFailed, shownPath, QStringLiteral("it is a folder"));
    if (::access(encoded(QFileInfo(path).absolutePath()).constData(), W_OK | X_OK) != 0)
        throw RecordFileError(RecordFileError::WriteFailed, shownPath, SystemError::text());
    return true;
}

// The note: a heading, then for every file its hidden name and its own,
// relative to the note's folder, each ended by a NUL (which no file name
// holds); a file the batch removes has an empty hidden name. The heading
// gives the length of the names and their digest, and ends with two NULs,
// so that an older version's reader passes over it as a removal with no
// name. A note without the heading is one an older version wrote, names
// alone.
const QByteArray kNoteHeading = QByteArrayLiteral("pulsar-commit 2 ");
constexpr QByteArrayView kNoteHeadingEnd("\0\0", 2);

using NamePairs = QList<QPair<QByteArray, QByteArray>>; // hidden name (empty: removal), file

QByteArray noteOf(const QDir &dir, const QList<QPair<QString, QString>> &files)
{
    QByteArray names;
    for (const auto &[saving, target] : files) {
        if (!saving.isEmpty())
            names += encoded(dir.relativeFilePath(saving));
        names += '\0';
        names += encoded(dir.relativeFilePath(target));
        names += '\0';
    }
    return kNoteHeading + QByteArray::number(names.size()) + ' '
           + QCryptographicHash::hash(names, QCryptographicHash::Sha256).toHex() + kNoteHeadingEnd.toByteArray()
           + names;
}

// The pairs of `names`; none when they are not all whole. `older` asks for
// the very shape the older version wrote: every hidden name one of its own
// batch's, beside its file, so that a note whose beginning a power cut lost
// is never taken for one.
std::optional<NamePairs> pairsOf(QByteArrayView names, bool older)
{
    if (!names.endsWith('\0'))
        return std::nullopt;
    const QList<QByteArray> split = names.chopped(1).toByteArray().split('\0');
    if (split.size() % 2 != 0)
        return std::nullopt;
    const auto isOf = [](const QByteArray &s, auto pred) { return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), pred); };
    NamePairs out;
    QByteArray id;
    for (qsizetype i = 0; i < split.size(); i += 2) {
        const QByteArray &saving = split[i];
        const QByteArray &target = split[i + 1];
        if (target.isEmpty())
            return std::nullopt;
        if (older && !saving.isEmpty()) {
            const qsizetype slash = saving.lastIndexOf('/');
            const QByteArray name = saving.mid(slash + 1);
            const qsizetype dash = name.lastIndexOf('-');
            if (target.lastIndexOf('/') != slash || !target.startsWith(saving.left(slash + 1))
                || !name.startsWith(".pulsar-") || !name.endsWith(".saving") || dash <= 8)
                return std::nullopt;
            const QByteArray batch = name.mid(8, dash - 8);
            const QByteArray number = name.mid(dash + 1, name.size() - dash - 1 - 7);
            if ((!id.isEmpty() && batch != id) || !isOf(number, [](char c) { return c >= '0' && c <= '9'; })
                || !isOf(batch, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
                return std::nullopt;
            id = batch;
        }
        out.append({saving, target});
    }
    return out;
}

// What a folder's note says.
struct Note
{
    bool read = true;      // false when it could not be read
    bool notAFile = false; // something other than a file stands in its place
    // The pairs of hidden name and file it names, as paths (an empty hidden
    // name for a file to remove); none when there is no note, or when it is
    // not whole.
    QList<QPair<QString, QString>> files;
    // The folders of those files.
    QSet<QString> folders() const
    {
        QSet<QString> out;
        for (const auto &[saving, target] : files)
            out.insert(QFileInfo(target).absolutePath());
        return out;
    }
};

// The note of `folder`. An empty folder in its place, which no save made,
// is removed.
Note readNote(const QString &folder)
{
    Note out;
    const QDir dir(folder);
    const QString path = dir.filePath(FileBatch::kCommitFileName);
    struct stat st;
    if (::stat(encoded(path).constData(), &st) != 0)
        return out;
    if (!S_ISREG(st.st_mode)) {
        out.notAFile = !(S_ISDIR(st.st_mode) && ::rmdir(encoded(path).constData()) == 0);
        return out;
    }
    QByteArray note;
    try {
        note = RecordFile::read(path);
    } catch (const RecordFileError &) {
        out.read = false;
        return out;
    }
    QByteArrayView names = note;
    const bool current = note.startsWith(kNoteHeading);
    if (current) {
        const qsizetype end = note.indexOf(kNoteHeadingEnd);
        if (end < 0)
            return out;
        const QList<QByteArray> heading = note.mid(kNoteHeading.size(), end - kNoteHeading.size()).split(' ');
        bool ok = false;
        const qsizetype length = heading.size() == 2 ? heading[0].toLongLong(&ok) : -1;
        names = names.sliced(end + kNoteHeadingEnd.size());
        if (!ok || length != names.size()
            || QCryptographicHash::hash(names, QCryptographicHash::Sha256).toHex() != heading[1])
            return out;
    }
    const auto pairs = pairsOf(names, !current);
    if (!pairs)
        return out;
    for (const auto &[saving, target] : *pairs)
        out.files.append({saving.isEmpty() ? QString() : dir.filePath(QFile::decodeName(saving)),
                          dir.filePath(QFile::decodeName(target))});
    return out;
}

// Whether something other than a file stands where `folder` keeps its note.
bool noteIsNoFile(const QString &folder)
{
    struct stat st;
    return ::stat(encoded(QDir(folder).filePath(FileBatch::kCommitFileName)).constData(), &st) == 0
           && !S_ISREG(st.st_mode);
}

// Whether a file the note of `folder` names is still under its hidden name.
bool anyLeft(const QString &folder)
{
    const Note note = readNote(folder);
    return !note.read || std::any_of(note.files.cbegin(), note.files.cend(), [](const auto &f) {
        return !f.first.isEmpty() && QFileInfo::exists(f.first);
    });
}

// Drops the note of `folder` once what its batch did is on the disk in
// `folders`: a later start would otherwise remove again a file made anew
// under a name it removed. False when it could not be dropped.
bool dropNote(const QString &folder, const QSet<QString> &folders)
{
    if (!std::all_of(folders.cbegin(), folders.cend(), flushFolderIfThere))
        return false;
    if (!removeFile(QDir(folder).filePath(FileBatch::kCommitFileName)))
        return false;
    return flushFolder(folder);
}

// What carrying out a committed batch came to.
struct Finishing
{
    bool done = true;      // nothing of it is left to do
    bool notAFile = false; // something no save writes stands in the note's place
    QStringList saved;     // its files that hold their new contents (or are removed)
    QStringList unsaved;   // its files that could not be replaced (or removed)
    QStringList leftOver;  // the hidden files of those
    QString why;
    QSet<QString> folders; // those of every file it names
};

// Carries out the committed batch noted in `folder`: every new file still
// under its hidden name replaces its file, then the files it removes go
// (only once every file is replaced: a batch given up keeps them all).
Finishing finishCommitted(const QString &folder)
{
    Finishing out;
    const Note note = readNote(folder);
    if (note.notAFile) {
        out.done = false;
        out.notAFile = true;
        return out;
    }
    if (!note.read) {
        out.done = false;
        out.why = QStringLiteral("its note could not be read");
        return out;
    }
    out.folders = note.folders();
    bool renamed = false;
    QStringList removals;
    for (const auto &[saving, target] : note.files) {
        const QString shown = QFileInfo(target).fileName();
        if (saving.isEmpty()) {
            removals.append(target);
        } else if (!QFileInfo::exists(saving)) {
            out.saved.append(shown); // replaced already
        } else if (replace(encoded(saving), encoded(target))) {
            renamed = true;
            out.saved.append(shown);
        } else {
            out.why = SystemError::text();
            out.done = false;
            out.unsaved.append(shown);
            out.leftOver.append(saving);
        }
    }
    if (renamed && !std::all_of(out.folders.cbegin(), out.folders.cend(), flushFolder)) {
        out.done = false;
        out.why = SystemError::text();
    }
    const bool replaced = out.unsaved.isEmpty();
    for (const QString &target : std::as_const(removals)) {
        const QString shown = QFileInfo(target).fileName();
        if (replaced && removeFile(target)) {
            out.saved.append(shown);
        } else {
            if (replaced)
                out.why = SystemError::text();
            out.done = false;
            out.unsaved.append(shown);
        }
    }
    if (out.done && !removals.isEmpty() && !dropNote(folder, out.folders)) {
        out.done = false;
        out.why = SystemError::text();
    }
    return out;
}

} // namespace

// A folder's lock, held while a batch or a recovery works there: a lock of
// the system on the lock file, which ends with the process that holds it,
// however that ends. The lock file itself stays, empty.
class FileBatch::FolderLock
{
public:
    explicit FolderLock(const QString &folder)
    {
        const QByteArray path = encoded(QDir(folder).filePath(kLockFileName));
        // A FIFO, device or folder there is never opened: nothing can lock
        // through it, and the user is told.
        struct stat st;
        if (::stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            m_notAFile = true;
            return;
        }
        constexpr int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        // Made anew only under its own name, never through a symbolic link;
        // a link to a file locks through that file.
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | flags, 0666);
        if (m_fd < 0 && errno == ELOOP) {
            m_fd = ::open(path.constData(), O_RDWR | flags);
            // A link to nothing: nothing to lock through either.
            if (m_fd < 0 && SystemError::isMissing(errno)) {
                m_notAFile = true;
                return;
            }
        }
        // A lock file left read-only (say by a run as another user) locks
        // as well when opened for reading.
        if (m_fd < 0)
            m_fd = ::open(path.constData(), O_RDONLY | flags);
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(std::exchange(m_fd, -1));
            m_notAFile = true;
            return;
        }
        if (m_fd < 0) {
            // A folder no file can be written into needs no lock: reading it
            // is safe, and every write fails on its own. In any other folder
            // a save without the lock could lose another copy's records.
            m_locked = ::access(encoded(folder).constData(), W_OK) != 0;
            return;
        }
        // Another copy of the program saving there is done within moments.
        for (int tries = 0; tries < 1000; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_locked = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            ::usleep(10000);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and with it the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool locked() const { return m_locked; }
    bool notAFile() const { return m_notAFile; }

private:
    int m_fd = -1;
    bool m_locked = false;
    bool m_notAFile = false;
};

namespace {

QString notAFileWhy(const QString &name, const char *what)
{
    return QStringLiteral("something other than a file stands at %1 in its folder, where every save %2, and it "
                          "must go first")
        .arg(name, QLatin1String(what));
}

} // namespace

FileBatch::FileBatch() = default;
FileBatch::~FileBatch() = default;

FileBatch::Change &FileBatch::changeOf(const QString &path)
{
    for (Change &c : m_changes) {
        if (c.path == path)
            return c;
    }
    if (m_changes.isEmpty()) {
        // The batch's first file: the folder is this batch's, and as the
        // batch an earlier run committed there left it.
        const QString folder = QFileInfo(path).absolutePath();
        m_lock.reset(); // a lock of an earlier try that failed, let go first
        m_lock = std::make_unique<FolderLock>(folder);
        if (m_lock->notAFile())
            throw RecordFileError(RecordFileError::WriteFailed, path, notAFileWhy(kLockFileName, "takes its lock"));
        if (!m_lock->locked())
            throw RecordFileError(RecordFileError::WriteFailed, path,
                                  QStringLiteral("its folder could not be locked for the save (through %1)").arg(kLockFileName));
        const Finishing finishing = finishCommitted(folder);
        if (finishing.notAFile)
            throw RecordFileError(RecordFileError::WriteFailed, path, notAFileWhy(kCommitFileName, "keeps its note"));
        if (!finishing.done)
            throw RecordFileError(RecordFileError::WriteFailed, path,
                                  QStringLiteral("an earlier save into its folder could not be finished; the "
                                                 "program finishes it or gives it up when it starts next"));
        m_noteFolders = finishing.folders;
    }
    Change c;
    c.path = path;
    const QFileInfo fi(path);
    // Through a symbolic link to the file it names, as other saves write.
    c.target = !fi.isSymLink() ? fi.absoluteFilePath() : fi.exists() ? fi.canonicalFilePath() : fi.symLinkTarget();
    c.targetName = encoded(c.target);
    c.folder = QFileInfo(c.target).absolutePath();
    m_changes.append(c);
    return m_changes.last();
}

void FileBatch::load(Change &c)
{
    if (c.loaded)
        return;
    std::optional<QByteArray> before = RecordFile::readIfExists(c.path);
    c.existed = before.has_value();
    c.before = before ? std::move(*before) : QByteArray();
    c.after = c.before;
    c.loaded = true;
}

QByteArray FileBatch::read(const QString &path)
{
    Change &c = changeOf(path);
    load(c);
    return c.after;
}

void FileBatch::write(const QString &path, const QByteArray &bytes)
{
    Change &c = changeOf(path);
    load(c);
    c.after = bytes;
    c.staged = true;
    c.removed = false;
}

void FileBatch::append(const QString &path, const QByteArray &lines)
{
    Change &c = changeOf(path);
    load(c);
    c.after = withRecordsAppended(c.after, lines);
    c.staged = true;
    c.removed = false;
}

void FileBatch::create(const QString &path)
{
    Change &c = changeOf(path);
    load(c);
    c.staged = true;
    c.removed = false;
}

void FileBatch::remove(const QString &path)
{
    Change &c = changeOf(path);
    // Not read: it goes whatever it holds (a FIFO in its place is never
    // opened). Contents staged after this start from none.
    if (!c.loaded) {
        c.loaded = true;
        c.existed = false;
        c.before.clear();
    }
    c.after.clear();
    c.staged = false;
    c.removed = true;
}

void FileBatch::commit()
{
    if (m_changes.isEmpty())
        return;
    const QString noteFolder = QFileInfo(m_changes.first().path).absolutePath();
    const QDir noteDir(noteFolder);
    const QByteArray id = QByteArray::number(QRandomGenerator::global()->generate64(), 36);

    // What the batch does, each name looked at first: nothing may refuse
    // once the batch is committed.
    QList<qsizetype> writes;
    QList<std::optional<mode_t>> modes(m_changes.size()); // the permissions a new file keeps
    QList<qsizetype> removals;
    QStringList removalPaths; // the names themselves, a symbolic link not followed
    for (qsizetype i = 0; i < m_changes.size(); ++i) {
        const Change &c = m_changes[i];
        if (c.removed) {
            const QString path = QFileInfo(c.path).absoluteFilePath();
            if (standsToRemove(path, c.path)) {
                removals.append(i);
                removalPaths.append(path);
            }
        } else if (c.staged && !(c.existed && c.after == c.before)) {
            // A name the file system does not take could never replace its
            // file, nor could anything but a file the user may write.
            if (!RecordFile::nameFits(c.target))
                throw RecordFileError(RecordFileError::WriteFailed, c.path,
                                      QStringLiteral("its name is too long for a file name"));
            struct stat st;
            if (::stat(c.targetName.constData(), &st) == 0) {
                if (!S_ISREG(st.st_mode) || ::access(c.targetName.constData(), W_OK) != 0)
                    throw RecordFileError(RecordFileError::WriteFailed, c.path,
                                          QStringLiteral("the file cannot be replaced"));
                modes[i] = st.st_mode & 07777;
            }
            writes.append(i);
        }
    }
    if (writes.isEmpty() && removals.isEmpty())
        return;

    // Each new file under its hidden name beside its file, flushed; a new
    // file keeps the old one's permissions.
    QList<QByteArray> savings(m_changes.size());
    const auto removeWritten = [&] {
        for (const QByteArray &saving : std::as_const(savings)) {
            if (!saving.isEmpty())
                ::unlink(saving.constData());
        }
    };
    try {
        for (qsizetype i : std::as_const(writes)) {
            const Change &c = m_changes[i];
            const QByteArray saving = encoded(c.folder) + '/' + savingName(id, QByteArray::number(i));
            writeFlushed(saving, c.after, modes[i], c.path);
            savings[i] = saving;
        }
    } catch (...) {
        removeWritten();
        throw;
    }

    // One file is replaced or removed in one step, and the folder flushed,
    // so that a power cut after the save was reported does not bring the
    // old file back. The file is replaced whatever the flush answers, so
    // the save stands either way.
    if (writes.size() + removals.size() == 1) {
        if (!writes.isEmpty()) {
            const Change &c = m_changes[writes.first()];
            if (!replace(savings[writes.first()], c.targetName)) {
                const QString why = SystemError::text();
                removeWritten();
                throw RecordFileError(RecordFileError::WriteFailed, c.path, why);
            }
            (void)flushFolder(c.folder);
        } else {
            if (!removeFile(removalPaths.first()))
                throw RecordFileError(RecordFileError::WriteFailed, m_changes[removals.first()].path,
                                      SystemError::text());
            (void)flushFolder(QFileInfo(removalPaths.first()).absolutePath());
        }
        return;
    }

    // The commit: once the new files' names are on the disk, and the
    // renames of the batch the last note names too, the note naming every
    // file is written under a hidden name, flushed and renamed into place,
    // and its folder flushed.
    QSet<QString> folders;
    QList<QPair<QString, QString>> named;
    for (qsizetype i : std::as_const(writes)) {
        folders.insert(m_changes[i].folder);
        named.append({QFile::decodeName(savings[i]), m_changes[i].target});
    }
    for (const QString &path : std::as_const(removalPaths)) {
        folders.insert(QFileInfo(path).absolutePath());
        named.append({QString(), path});
    }
    const QString &firstPath = m_changes[!writes.isEmpty() ? writes.first() : removals.first()].path;
    const QByteArray notePath = encoded(noteDir.filePath(kCommitFileName));
    const QByteArray noteSaving = encoded(noteFolder) + '/' + savingName(id, "note");
    try {
        const QSet<QString> flushedFirst = folders + QSet<QString>{noteFolder};
        for (const QString &folder : flushedFirst) {
            if (!flushFolder(folder))
                throw RecordFileError(RecordFileError::WriteFailed, firstPath, SystemError::text());
        }
        for (const QString &folder : std::as_const(m_noteFolders)) {
            if (!flushedFirst.contains(folder) && !flushFolderIfThere(folder))
                throw RecordFileError(RecordFileError::WriteFailed, firstPath, SystemError::text());
        }
        writeFlushed(noteSaving, noteOf(noteDir, named), std::nullopt, firstPath);
        if (!replace(noteSaving, notePath))
            throw RecordFileError(RecordFileError::WriteFailed, firstPath, SystemError::text());
    } catch (...) {
        removeWritten();
        ::unlink(noteSaving.constData());
        throw;
    }
    m_noteFolders = folders;
    // The note stands: whether it reached the disk is not known until its
    // folder is flushed. Should that fail, the save is kept as it is, for
    // the next batch or start to carry out: taking it back could not be
    // made sure of either.
    if (!flushFolder(noteFolder))
        throw RecordFileError(RecordFileError::Unfinished, firstPath, SystemError::text());

    // Committed: the new files replace the old ones. The note stays until
    // the next batch puts its own in its place or the start removes it: a
    // rename that has not reached the disk when the machine stops is made
    // again from it. A file that cannot be replaced is tried once more; then
    // the save is kept, for the next batch or start to finish (the start
    // gives it up when it still cannot).
    QList<qsizetype> left;
    for (qsizetype i : std::as_const(writes)) {
        if (!replace(savings[i], m_changes[i].targetName))
            left.append(i);
    }
    for (qsizetype i : std::as_const(left)) {
        if (!replace(savings[i], m_changes[i].targetName))
            throw RecordFileError(RecordFileError::Unfinished, m_changes[i].path, SystemError::text());
    }
    if (removals.isEmpty())
        return;
    // Every file replaced: the files to remove go, each tried once more, and
    // then the note, once all that is on the disk: a later start must not
    // remove a file made anew under a removed name. Should the note stay,
    // the next batch or start finishes the save again (its files are gone
    // already) before it makes any file.
    QList<qsizetype> notRemoved;
    for (qsizetype k = 0; k < removals.size(); ++k) {
        if (!removeFile(removalPaths[k]))
            notRemoved.append(k);
    }
    for (qsizetype k : std::as_const(notRemoved)) {
        if (!removeFile(removalPaths[k]))
            throw RecordFileError(RecordFileError::Unfinished, m_changes[removals[k]].path, SystemError::text());
    }
    (void)dropNote(noteFolder, folders);
}

FileBatch::Recovery FileBatch::recoverFolder(const QString &folder)
{
    Recovery out;
    // A folder not made yet has nothing to finish.
    if (!QFileInfo(folder).isDir())
        return out;
    const FolderLock lock(folder);
    out.notAFile = noteIsNoFile(folder);
    if (lock.notAFile()) {
        out.lockNotAFile = true;
        return out;
    }
    if (!lock.locked()) {
        // Another copy of the program keeps saving there: it finished what
        // it found before its first save.
        out.kept = !out.notAFile && anyLeft(folder);
        return out;
    }
    QDir dir(folder);
    const Finishing finishing = finishCommitted(folder);
    out.notAFile = finishing.notAFile;
    if (out.notAFile)
        return out;
    if (!finishing.done) {
        // Tried once more, here: a save that still cannot be finished is
        // given up, so that it stops no save after it. Its hidden files go
        // with the strays below.
        out.saved = finishing.saved;
        out.unsaved = finishing.unsaved;
        out.why = finishing.why;
        if (!removeFile(dir.filePath(kCommitFileName))) {
            out.kept = true;
            return out;
        }
        out.givenUp = true;
        for (const QString &saving : finishing.leftOver)
            removeFile(saving);
    }
    // The note goes once what it did is on the disk: a power cut must not
    // take back a file it replaced after it is gone.
    if (std::all_of(finishing.folders.cbegin(), finishing.folders.cend(), flushFolderIfThere))
        removeFile(dir.filePath(kCommitFileName));
    // What batches left that were never committed, or given up, and what an
    // earlier version kept beside the data (a link goes as a link).
    const QStringList strays =
        dir.entryList({QLatin1String(kSavingPrefix) + u'*' + QLatin1String(kSavingSuffix)},
                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : strays)
        removeFile(dir.filePath(name));
    removeFile(dir.filePath(kEarlierFormsFileName));
    return out;
}
