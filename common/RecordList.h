#pragma once

#include "common/RecordFileError.h"
#include "common/RecordReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>
#include <optional>
#include <utility>

// Reads the records of a data file's bytes one after another until only
// blank lines are left: `readOne(reader)` reads the fields of one record,
// `visit(record)` takes it. A record that cannot be read throws its
// RecordFileError. A record with a `verbatim` member gets the reader's
// verbatim() span in it.
template <typename Record, typename ReadOne, typename Visit>
void forEachRecord(const QByteArray &bytes, const QString &fileName, ReadOne readOne, Visit visit)
{
    RecordReader r(bytes, fileName);
    while (!r.atEndOrBlank()) {
        r.beginRecord();
        Record record = readOne(r);
        if constexpr (requires { record.verbatim; })
            record.verbatim = r.verbatim();
        visit(std::move(record));
    }
}

// Reads the records as forEachRecord() does for a reader that shows what
// it can, until `visit(record)` returns false: a record that cannot be read
// is passed over with the rest of the line it starts on, and reading goes on
// at the next line. Returns the error of the first record passed over.
template <typename Record, typename ReadOne, typename Visit>
std::optional<RecordFileError> forEachReadable(const QByteArray &bytes, const QString &fileName, ReadOne readOne,
                                               Visit visit)
{
    std::optional<RecordFileError> first;
    RecordReader r(bytes, fileName);
    while (!r.atEndOrBlank()) {
        r.beginRecord();
        std::optional<Record> record;
        try {
            record.emplace(readOne(r));
        } catch (const RecordFileError &e) {
            if (!first)
                first = e;
            r.skipRecordLine();
            continue;
        }
        if (!visit(std::move(*record)))
            break;
    }
    return first;
}

// Every record of a data file's bytes, as forEachRecord() reads them. With
// `complete` given nothing is thrown: the records before the failing one
// are returned and *complete says whether every record was read.
template <typename Record, typename ReadOne>
QList<Record> readRecords(const QByteArray &bytes, const QString &fileName, ReadOne readOne,
                          bool *complete = nullptr)
{
    QList<Record> out;
    // About one record a line: growing the list record by record would copy
    // every record again and again.
    out.reserve(lineCount(bytes));
    try {
        forEachRecord<Record>(bytes, fileName, readOne, [&out](Record &&record) { out.append(std::move(record)); });
    } catch (const RecordFileError &) {
        if (!complete)
            throw;
        *complete = false;
        return out;
    }
    if (complete)
        *complete = true;
    return out;
}

// The records a parser reads before the first one that cannot be read, and
// in `damage` why it stopped there (left empty when every record was read).
// `parse(complete)` is one of the record-file parsers: given a flag it gives
// the records before a damaged one, given none it throws the damage.
template <typename Parse>
auto readAsFarAsWhole(Parse parse, std::optional<RecordFileError> &damage)
{
    bool complete = true;
    auto records = parse(&complete);
    if (!complete) {
        try {
            parse(nullptr);
        } catch (const RecordFileError &e) {
            damage = e;
        }
    }
    return records;
}

// `lines` after the records of a file's `bytes`: blanks and blank lines after
// the last record are dropped (a reader ends the file at them, and would
// take the new records out of step with their fields), and a last line
// without its line end gets one. A byte-order mark another program put at
// the start goes, as in every rewrite, unless the same three bytes follow it
// as text. A file of blanks alone gives the new lines alone.
inline QByteArray withRecordsAppended(QByteArray bytes, QByteArrayView lines)
{
    bytes.remove(0, RecordReader::droppableByteOrderMarkSize(bytes));
    qsizetype end = bytes.size();
    const char *const data = bytes.constData();
    while (end > 0 && (data[end - 1] == ' ' || data[end - 1] == '\t' || data[end - 1] == '\r'
                       || data[end - 1] == '\n'))
        --end;
    bytes.truncate(end);
    if (!bytes.isEmpty())
        bytes += "\r\n";
    bytes += lines;
    return bytes;
}

// The new bytes of the file at `path` with `lines` appended after its
// records, as withRecordsAppended() makes them, checked: the file must read
// whole (else its RecordFileError, naming the damaged line), and its last
// record and the new ones must read in the new bytes as that record and
// every new one (else the TypeMismatch error naming the file: its last
// record is not closed, so the new ones would not read). `readOne(reader)`
// reads one record of such a file.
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
    const QByteArray after = withRecordsAppended(bytes, lines);
    // The last record and what follows it, as the new bytes hold them (a
    // byte-order mark dropped from the start moves them).
    const qsizetype from = last < 0 ? 0 : last - RecordReader::droppableByteOrderMarkSize(bytes);
    qsizetype read = 0;
    try {
        RecordReader tail = from == 0 ? RecordReader(after, path) : RecordReader::partOf(after.mid(from), path);
        while (!tail.atEndOrBlank()) {
            readOne(tail);
            ++read;
        }
    } catch (const RecordFileError &) {
        read = -1;
    }
    if (read != (last < 0 ? 0 : 1) + added)
        throw RecordFileError(RecordFileError::TypeMismatch, path, QStringLiteral("its last record is not closed"));
    return after;
}
