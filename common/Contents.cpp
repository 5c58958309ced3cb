/*
 * Holds a file's contents as views into shared buffers, keeping each buffer once so its views stay
 * valid, plus a running byte total. bytes() hands back the lone buffer when one run covers it
 * exactly, else joins the runs through copy(). copy() and holdsAt() walk the runs from the start,
 * skip those ending before `at`, then take each run in turn.
 */
#include "Contents.h"

#include <algorithm>
#include <cstring>

Contents::Contents(QByteArray whole)
{
    append(whole);
}

void Contents::append(const QByteArray &buffer, qsizetype from, qsizetype size)
{
    Q_ASSERT(from >= 0 && size >= 0 && from + size <= buffer.size());
    // Empty runs are never stored, so runs() never yields an empty view.
    if (size <= 0)
        return;
    // A buffer shared with the one before keeps one reference; the views
    // stay where its bytes are, which every copy of it shares.
    if (m_buffers.isEmpty() || m_buffers.last().constData() != buffer.constData())
        m_buffers.append(buffer);
    m_runs.append(QByteArrayView(buffer.constData() + from, size));
    m_size += size;
}

bool Contents::isWhole() const
{
    return m_runs.isEmpty()
           || (m_runs.size() == 1 && m_runs.first().data() == m_buffers.first().constData()
               && m_runs.first().size() == m_buffers.first().size());
}

QByteArray Contents::bytes() const
{
    if (m_runs.isEmpty())
        return QByteArray();
    if (isWhole())
        return m_buffers.first();
    QByteArray out(m_size, Qt::Uninitialized);
    copy(0, m_size, out.data());
    return out;
}

void Contents::copy(qsizetype at, qsizetype size, char *out) const
{
    Q_ASSERT(at >= 0 && size >= 0 && at + size <= m_size);
    qsizetype runStart = 0;
    for (const QByteArrayView run : m_runs) {
        if (size <= 0)
            break;
        const qsizetype runEnd = runStart + run.size();
        if (at < runEnd) {
            const qsizetype offset = at - runStart;
            // Each run gives what is left of it. Example: runs of 4 and 6 bytes, copy(2, 5) takes
            // 2 bytes from offset 2, then 3 from offset 0.
            const qsizetype n = std::min(run.size() - offset, size);
            std::memcpy(out, run.data() + offset, size_t(n));
            out += n;
            at += n;
            size -= n;
        }
        runStart = runEnd;
    }
}

bool Contents::holdsAt(qsizetype at, QByteArrayView part) const
{
    // A part longer than what remains from `at` fails here, before any run is read.
    if (at < 0 || part.size() > m_size - at)
        return false;
    qsizetype runStart = 0;
    for (const QByteArrayView run : m_runs) {
        if (part.isEmpty())
            break;
        const qsizetype runEnd = runStart + run.size();
        if (at < runEnd) {
            const qsizetype offset = at - runStart;
            const qsizetype n = std::min(run.size() - offset, part.size());
            // When the part is the run's own bytes, memcmp is skipped.
            if (run.data() + offset != part.data() && std::memcmp(run.data() + offset, part.data(), size_t(n)) != 0)
                return false;
            part = part.sliced(n);
            at += n;
        }
        runStart = runEnd;
    }
    return part.isEmpty();
}
