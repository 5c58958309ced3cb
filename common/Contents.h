#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A file's contents as a save makes them: one buffer whole, or runs of
// buffers in order. A record put into a long file makes its new contents
// of the buffer the file was read into, taken as it stands, and the few
// bytes of their own between its runs: they are written so, one run after
// the other, without being joined into a copy of the whole file first.
// The buffers are shared, never copied, and never change.
class Contents
{
public:
    Contents() = default;
    // The buffer whole.
    Contents(QByteArray whole); // NOLINT(google-explicit-constructor)

    // Adds `size` bytes of `buffer` from `from`.
    void append(const QByteArray &buffer, qsizetype from, qsizetype size);
    // Adds the buffer whole.
    void append(const QByteArray &buffer) { append(buffer, 0, buffer.size()); }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Whether it is one buffer whole (an empty one too).
    bool isWhole() const;
    // In one piece: the buffer itself when whole, else the runs joined into
    // a copy.
    QByteArray bytes() const;
    // The runs in order, none of them empty.
    const QList<QByteArrayView> &runs() const { return m_runs; }
    // Copies its `size` bytes from `at` on to `out`.
    void copy(qsizetype at, qsizetype size, char *out) const;
    // Whether `part` stands in it from `at` on.
    bool holdsAt(qsizetype at, QByteArrayView part) const;
    // Whether it holds exactly `bytes`.
    bool holds(QByteArrayView bytes) const { return bytes.size() == m_size && holdsAt(0, bytes); }

private:
    QList<QByteArray> m_buffers; // what the runs lie in
    QList<QByteArrayView> m_runs;
    qsizetype m_size = 0;
};
