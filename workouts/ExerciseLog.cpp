#include "ExerciseLog.h"

#include "common/RecordList.h"

#include "common/DateText.h"
#include "common/RecordHead.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"

#include <QVarLengthArray>

std::optional<QDate> ExerciseLogEntry::date() const
{
    return DateText::parseMedium(dateText.trimmed());
}

namespace {

ExerciseLogEntry readEntry(RecordReader &r, qint16 sets)
{
    ExerciseLogEntry e;
    e.dateText = r.readText();
    e.sets.reserve(sets);
    for (qint16 k = 0; k < sets; ++k) {
        SetResult s;
        s.weight = r.readInt16();
        s.reps = r.readInt16();
        e.sets.append(s);
    }
    return e;
}

} // namespace

QList<ExerciseLogEntry> ExerciseLog::parse(const QByteArray &bytes, const QString &fileName, qint16 sets,
                                           bool *complete)
{
    return readRecords<ExerciseLogEntry>(
        bytes, fileName, [sets](RecordReader &r) { return readEntry(r, sets); }, complete);
}

QList<ExerciseLogEntry> ExerciseLog::readFirst(const QString &path, const QString &fileName, qint16 sets,
                                               qsizetype most, std::optional<RecordFileError> &damage)
{
    // About 45 bytes an entry of five sets as the program writes them.
    auto head = RecordHead::first<ExerciseLogEntry>(path, fileName, most, 48 * most + 512,
                                                   [sets](RecordReader &r) { return readEntry(r, sets); });
    damage = std::move(head.damage);
    return std::move(head.records);
}

QByteArray ExerciseLog::withFirst(const ExerciseLogEntry &entry, const QByteArray &olderBytes,
                                  const QString &fileName, qint16 sets)
{
    RecordWriter out;
    out.reserve(olderBytes.size() + 16 + 10 * entry.sets.size());
    out.write({RecordValue::text(entry.dateText)});
    for (const SetResult &s : entry.sets)
        out.write({RecordValue::whole(s.weight), RecordValue::whole(s.reps)});
    // One pass: each older entry is read and checked before the next; one
    // that stands as one line already is copied as it is, any other written
    // anew. Its values are read in place: an entry copied needs no text or
    // list of its own.
    QList<RecordValue> fields;
    QVarLengthArray<qint16, 10> values;
    RecordReader r(olderBytes, fileName);
    while (!r.atEndOrBlank()) {
        r.beginRecord();
        const int line = r.line();
        const QByteArrayView date = r.readRaw();
        values.clear();
        for (qint16 k = 0; k < 2 * sets; ++k)
            values.append(r.readInt16());
        if (out.copy(olderBytes, r.verbatim()))
            continue;
        const QString dateText = Windows1252::decode(date);
        RecordWriter::requireWritable(dateText, fileName, line);
        fields.clear();
        fields.append(RecordValue::text(dateText));
        for (const qint16 v : std::as_const(values))
            fields.append(RecordValue::whole(v));
        out.write(fields);
    }
    return out.bytes();
}
