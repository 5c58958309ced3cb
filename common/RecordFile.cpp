#include "RecordFile.h"

#include "FileBatch.h"
#include "RecordFileError.h"
#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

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

namespace {

// The regular file at `path` opened for reading, its status in `st`; -1
// when it is missing. Only a regular file is opened: a FIFO or a device
// would hold the reader, and what stands there is looked at first.
int openRegular(const QString &path, struct stat &st)
{
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0) {
        if (isMissing(errno))
            return -1;
        throw RecordFileError(RecordFileError::ReadFailed, path, SystemError::text(errno));
    }
    if (!S_ISREG(st.st_mode))
        throw RecordFileError(RecordFileError::ReadFailed, path, notRegular());
    // Without waiting, should something else stand there by now.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (isMissing(errno))
            return -1;
        throw RecordFileError(RecordFileError::ReadFailed, path, SystemError::text(errno));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString why = S_ISREG(st.st_mode) ? SystemError::text(errno) : notRegular();
        ::close(fd);
        throw RecordFileError(RecordFileError::ReadFailed, path, why);
    }
    return fd;
}

// The file's first `limit` bytes and one more (all of it with a negative
// `limit`), and whether that is all of it; none when it is missing.
std::optional<QByteArray> readPart(const QString &path, qsizetype limit, bool &whole)
{
    struct stat st;
    const int fd = openRegular(path, st);
    if (fd < 0)
        return std::nullopt;
    // The size it has and one byte more, which finds its end in the same
    // read; a file that grew meanwhile is read on to its end.
    const qsizetype most = limit < 0 ? -1 : limit + 1;
    qsizetype room = qsizetype(st.st_size) + 1;
    if (most >= 0)
        room = std::min(room, most);
    QByteArray bytes(room, Qt::Uninitialized);
    qsizetype size = 0;
    whole = true;
    for (;;) {
        if (size == room) {
            if (room == most) {
                whole = false;
                break;
            }
            room = most >= 0 ? std::min(room * 2, most) : room * 2;
            bytes.resize(room);
        }
        const ssize_t n = ::read(fd, bytes.data() + size, size_t(room - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString why = SystemError::text(errno);
            ::close(fd);
            throw RecordFileError(RecordFileError::ReadFailed, path, why);
        }
        if (n == 0)
            break;
        size += n;
    }
    ::close(fd);
    bytes.truncate(size);
    return bytes;
}

} // namespace

std::optional<QByteArray> RecordFile::readIfExists(const QString &path)
{
    bool whole = true;
    return readPart(path, -1, whole);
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

bool RecordFile::nameFits(const QString &path)
{
    const QFileInfo fi(path);
    errno = 0;
    long most = ::pathconf(QFile::encodeName(fi.absolutePath()).constData(), _PC_NAME_MAX);
    if (most < 0)
        most = errno == 0 ? LONG_MAX : NAME_MAX; // no limit, or a folder not there yet
    return QFile::encodeName(fi.fileName()).size() <= most;
}
