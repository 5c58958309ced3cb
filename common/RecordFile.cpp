#include "RecordFile.h"

#include "FileBatch.h"
#include "InParts.h"
#include "RecordFileError.h"
#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SystemError::isMissing;

QString notRegular()
{
    return QStringLiteral("it is not a regular file");
}

} // namespace

QString RecordFile::path(const QString &dataFolder, const QString &fileName)
{
    return QDir(dataFolder).filePath(fileName);
}

bool RecordFile::exists(const QString &path)
{
    return QFileInfo(path).isFile();
}

namespace {

// The part of a file compared at a time with the bytes a caller expects.
constexpr size_t kComparedPart = 256 * 1024;

// The regular file at `path` opened for reading, its status in `st`; -1
// when it is missing. Only a regular file is opened; `seen` says one was
// seen there a moment ago.
int openRegular(const QString &path, struct stat &st, bool seen = false)
{
    const QByteArray name = QFile::encodeName(path);
    // What stands there first: a FIFO or a device is never opened.
    if (seen) {
        st.st_mode = S_IFREG;
    } else if (::stat(name.constData(), &st) != 0) {
        if (isMissing(errno))
            return -1;
        throw RecordFileError(RecordFileError::ReadFailed, path, SystemError::text(errno));
    }
    if (!S_ISREG(st.st_mode))
        throw RecordFileError(RecordFileError::ReadFailed, path, notRegular());
    // Without waiting, should something else stand there by now; a link
    // made there since the file was seen is looked at first as any other.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (seen ? O_NOFOLLOW : 0));
    if (fd < 0 && seen && errno == ELOOP)
        return openRegular(path, st, false);
    if (fd < 0) {
        if (isMissing(errno))
            return -1;
        throw RecordFileError(RecordFileError::ReadFailed, path, SystemError::text(errno));
    }
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular) {
        const int error = errno;
        ::close(fd);
        throw RecordFileError(RecordFileError::ReadFailed, path, S_ISREG(st.st_mode) ? SystemError::text(error) : notRegular());
    }
    return fd;
}

struct PartsRead
{
    bool whole = false; // every part read, and no byte after the last
    bool same = false;  // every part as `same` holds it
};

// The open file `fd` of `size` bytes read in parts on several threads at
// once: into `into` (which has room for one byte more), or, without it,
// each part into a small buffer that stays in the processor's cache. With
// `same`, each part is compared with it. The fresh memory a large file is
// read into costs the most of reading it, and so each thread takes its
// own. The last part reads a byte past the end too, which finds a file
// grown since.
PartsRead readParts(int fd, qsizetype size, char *into, const Contents *same)
{
    std::vector<char> whole(size_t(InParts::evenParts(size)), 0);
    std::vector<char> matched(whole.size(), 0);
    InParts::runEvenly(size, [&](qsizetype k, qsizetype at, const qsizetype end) {
        thread_local std::vector<char> small(kComparedPart);
        bool holds = same != nullptr;
        while (at < end) {
            char *to = into ? into + at : small.data();
            const qsizetype ask = into ? end - at : std::min<qsizetype>(end - at, qsizetype(small.size()));
            const ssize_t n = ::pread(fd, to, size_t(ask), off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            holds = holds && same->holdsAt(at, QByteArrayView(to, n));
            // Read into a small buffer, a part that differs needs no more.
            if (!into && !holds)
                return;
            at += n;
        }
        if (end == size) {
            char more;
            ssize_t n;
            do
                n = ::pread(fd, &more, 1, off_t(size));
            while (n < 0 && errno == EINTR);
            if (n != 0)
                return;
        }
        whole[size_t(k)] = 1;
        matched[size_t(k)] = holds;
    });
    const auto all = [](const std::vector<char> &v) { return std::all_of(v.begin(), v.end(), [](char c) { return c != 0; }); };
    PartsRead out;
    out.whole = all(whole);
    out.same = out.whole && all(matched);
    return out;
}

// The file's first `limit` bytes and one more (all of it with a negative
// `limit`), and whether that is all of it; none when it is missing.
std::optional<QByteArray> readPart(const QString &path, qsizetype limit, bool &whole, unsigned *mode = nullptr,
                                   const Contents *same = nullptr, bool regular = false, bool *matched = nullptr)
{
    if (matched)
        *matched = false;
    struct stat st;
    const int fd = openRegular(path, st, regular);
    if (fd < 0)
        return std::nullopt;
    if (mode)
        *mode = unsigned(st.st_mode);
    auto fail = [&](const QString &why) {
        ::close(fd);
        throw RecordFileError(RecordFileError::ReadFailed, path, why);
    };
    // The bytes the caller expects, when one buffer, compared part by part
    // in a small buffer that stays in the processor's cache; at the first
    // difference the file is read whole from its start. Runs of buffers
    // are compared as the file is read whole, part by part.
    const bool sameSize = same && limit < 0 && qsizetype(st.st_size) == same->size();
    const bool inParts = limit < 0 && InParts::splits(qsizetype(st.st_size), InParts::kLeastPart);
    if (sameSize && same->isWhole() && inParts) {
        if (readParts(fd, qsizetype(st.st_size), nullptr, same).same) {
            ::close(fd);
            whole = true;
            if (matched)
                *matched = true;
            return same->bytes();
        }
    } else if (sameSize && same->isWhole()) {
        const QByteArray expected = same->bytes();
        thread_local std::vector<char> part(kComparedPart);
        qsizetype matchedSoFar = 0;
        for (;;) {
            const ssize_t n = ::read(fd, part.data(), part.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail(SystemError::text(errno));
            if (n == 0 && matchedSoFar == expected.size()) {
                ::close(fd);
                whole = true;
                if (matched)
                    *matched = true;
                return expected;
            }
            if (n == 0 || n > expected.size() - matchedSoFar
                || std::memcmp(part.data(), expected.constData() + matchedSoFar, size_t(n)) != 0) {
                // Something else stands there: read as a whole, from the
                // start.
                if (::lseek(fd, 0, SEEK_SET) != 0)
                    fail(SystemError::text(errno));
                break;
            }
            matchedSoFar += n;
            // A read that ends short at the very size the file had is at
            // its end: no read more is needed to see it.
            if (size_t(n) < part.size() && matchedSoFar == expected.size()) {
                ::close(fd);
                whole = true;
                if (matched)
                    *matched = true;
                return expected;
            }
        }
    }
    // The size it has, and one byte more to see its end in the same read;
    // allocated at exactly that size (a buffer grown to the next power of
    // two would cross the allocator's threshold for fresh pages at half of
    // it).
    const qsizetype most = limit < 0 ? -1 : limit + 1;
    qsizetype room = qsizetype(st.st_size) + 1;
    if (most >= 0)
        room = std::min(room, most);
    QByteArray bytes(room, Qt::Uninitialized);
    qsizetype size = 0;
    whole = true;
    // Compared part by part as each comes in, while it is in the cache.
    bool comparing = sameSize && !same->isWhole();
    // A large file read whole in parts, and compared as it comes in; when
    // it was not as large as it was seen, it is read again from its start
    // below.
    if (inParts) {
        const PartsRead read = readParts(fd, qsizetype(st.st_size), bytes.data(), comparing ? same : nullptr);
        if (read.whole) {
            ::close(fd);
            bytes.truncate(qsizetype(st.st_size));
            if (matched)
                *matched = comparing && read.same;
            return bytes;
        }
    }
    for (;;) {
        if (size == room) {
            if (room == most) {
                whole = false;
                break;
            }
            // The file grew meanwhile.
            room = most >= 0 ? std::min(room * 2, most) : room * 2;
            bytes.resize(room);
        }
        const qsizetype ask = comparing ? std::min<qsizetype>(room - size, kComparedPart) : room - size;
        const ssize_t n = ::read(fd, bytes.data() + size, size_t(ask));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(SystemError::text(errno));
        if (n == 0)
            break;
        if (comparing)
            comparing = same->holdsAt(size, QByteArrayView(bytes.constData() + size, n));
        size += n;
        // Short at the very size the file had: its end, seen without a
        // read more.
        if (size < room && size == qsizetype(st.st_size))
            break;
    }
    ::close(fd);
    bytes.truncate(size);
    if (matched)
        *matched = comparing && size == same->size();
    return bytes;
}

} // namespace

std::optional<QByteArray> RecordFile::readIfExists(const QString &path, unsigned *mode, const Contents *same,
                                                   bool regular, bool *matched)
{
    bool whole = true;
    return readPart(path, -1, whole, mode, same, regular, matched);
}

bool RecordFile::holds(const QString &path, const Contents &bytes, bool regular)
{
    struct stat st;
    const int fd = openRegular(path, st, regular);
    if (fd < 0)
        return false;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    return qsizetype(st.st_size) == bytes.size() && readParts(fd, bytes.size(), nullptr, &bytes).same;
}

QByteArray RecordFile::readHead(const QString &path, qsizetype size, bool &whole)
{
    std::optional<QByteArray> bytes = readPart(path, std::max<qsizetype>(size, 0), whole);
    if (!bytes) {
        whole = true;
        return QByteArray();
    }
    return std::move(*bytes);
}

std::optional<RecordFileReader> RecordFileReader::open(const QString &path)
{
    struct stat st;
    const int fd = openRegular(path, st);
    if (fd < 0)
        return std::nullopt;
    RecordFileReader reader;
    reader.m_path = path;
    reader.m_fd = fd;
    reader.m_size = qint64(st.st_size);
    return reader;
}

RecordFileReader::RecordFileReader(RecordFileReader &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size)
{
}

RecordFileReader &RecordFileReader::operator=(RecordFileReader &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

RecordFileReader::~RecordFileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray RecordFileReader::read(qint64 offset, qsizetype size) const
{
    QByteArray bytes(std::max<qsizetype>(size, 0), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::pread(m_fd, bytes.data() + got, size_t(size - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw RecordFileError(RecordFileError::ReadFailed, m_path, SystemError::text(errno));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

QByteArray RecordFile::read(const QString &path)
{
    std::optional<QByteArray> bytes = readIfExists(path);
    return bytes ? std::move(*bytes) : QByteArray();
}

QByteArray RecordFile::readExisting(const QString &path)
{
    std::optional<QByteArray> bytes = readIfExists(path);
    if (!bytes)
        throw RecordFileError(RecordFileError::FileNotFound, path, QStringLiteral("file not found"));
    return std::move(*bytes);
}

void RecordFile::write(const QString &path, const QByteArray &bytes)
{
    FileBatch batch;
    batch.write(path, bytes);
    batch.commit();
}

void RecordFile::append(const QString &path, const QByteArray &lines)
{
    FileBatch batch;
    batch.append(path, lines);
    batch.commit();
}

void RecordFile::remove(const QString &path)
{
    FileBatch batch;
    batch.remove(path);
    batch.commit();
}

bool RecordFile::nameFits(const QString &path)
{
    const QFileInfo fi(path);
    return QFile::encodeName(fi.fileName()).size() <= longestName(fi.absolutePath());
}

long RecordFile::longestName(const QString &folder)
{
    errno = 0;
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (most < 0)
        return errno == 0 ? LONG_MAX : NAME_MAX; // no limit, or a folder not there yet
    return most;
}
