#pragma once

#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordReader.h"
#include "common/RecordList.h"

#include <QList>
#include <QString>

// The records of the food file at `path` as far as they read, for the
// windows that show what a damaged file holds: a missing file holds none;
// a file that cannot be read or a damaged record puts the message naming
// the file in `problem` and ends the list before it.
template <typename Record, typename ReadOne>
QList<Record> foodRecordsOf(const QString &path, ReadOne readOne, QString &problem)
{
    QList<Record> out;
    try {
        const QByteArray bytes = RecordFile::read(path);
        out.reserve(lineCount(bytes));
        forEachRecord<Record>(bytes, path, readOne, [&out](Record &&record) { out.append(std::move(record)); });
    } catch (const RecordFileError &e) {
        problem = e.message();
    }
    return out;
}

// `lines` after the records of a food file's `bytes`: blank lines a hand
// edit left at its end are dropped, since records after them would not read
// as records, and a last line without its line end gets one. A byte-order
// mark another program put at its start goes, as in every rewrite.
inline QByteArray withRecordsAppended(QByteArray bytes, const QByteArray &lines)
{
    bytes.remove(0, RecordReader::droppableByteOrderMarkSize(bytes));
    qsizetype end = bytes.size();
    while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t' || bytes[end - 1] == '\r'
                       || bytes[end - 1] == '\n'))
        --end;
    bytes.truncate(end);
    if (!bytes.isEmpty())
        bytes += "\r\n";
    return bytes + lines;
}

// The new bytes of the food file at `path` with `lines` appended after its
// records, as withRecordsAppended() makes them, checked: the file must read
// whole before (else its RecordFileError, naming the damaged line), and its
// last record and the new ones must read after as that record and every new
// one (else the TypeMismatch error naming the file: its last record is not
// closed, so the new ones would not read). `readOne(reader)` reads one
// record of such a file.
template <typename ReadOne>
QByteArray appendRecords(const QByteArray &bytes, const QByteArray &lines, const QString &path, ReadOne readOne)
{
    // Every record read once; where the last one starts is kept.
    qsizetype last = -1;
    RecordReader before(bytes, path);
    while (!before.atEndOrBlank()) {
        last = before.position();
        readOne(before);
    }
    qsizetype added = 0;
    RecordReader newLines = RecordReader::partOf(lines, path);
    while (!newLines.atEndOrBlank()) {
        readOne(newLines);
        ++added;
    }
    QByteArray after = withRecordsAppended(bytes, lines);
    // The last record and what follows it, as the new file holds them (a
    // byte-order mark dropped from its start moves them).
    const qsizetype dropped = RecordReader::droppableByteOrderMarkSize(bytes);
    const qsizetype from = last < 0 ? 0 : last - dropped;
    qsizetype read = 0;
    bool whole = true;
    try {
        RecordReader tail = from == 0 ? RecordReader(after, path) : RecordReader::partOf(after.mid(from), path);
        while (!tail.atEndOrBlank()) {
            readOne(tail);
            ++read;
        }
    } catch (const RecordFileError &) {
        whole = false;
    }
    if (!whole || read != (last < 0 ? 0 : 1) + added)
        throw RecordFileError(RecordFileError::TypeMismatch, path, QStringLiteral("its last record is not closed"));
    return after;
}
