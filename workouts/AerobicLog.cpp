/*
 * Reads and rewrites an aerobic activity's log, whose record fields follow one of three layouts
 * chosen from the catalogue flags by layoutOf. readFields reads a record's raw fields by layout
 * and refuses an unreadable date. readEntry decodes those fields, and parse and readFirst apply it
 * to each record. inserted rewrites the log in one pass: NewestFirst::Placement decides where the
 * new entry goes, and a record already written in the writer's form is copied byte for byte.
 */
#include "AerobicLog.h"

#include "NewestFirst.h"
#include "common/RecordList.h"

#include "common/DateText.h"
#include "common/RecordFileError.h"
#include "common/RecordHead.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"

#include <optional>

const QString AerobicLog::kNoTerrain = QStringLiteral("Select Terrain Type");

AerobicLog::Layout AerobicLog::layoutOf(bool hasTime, bool hasDistance, bool hasTerrain)
{
    // Without time the layout is Full whatever the other flags say: (false, false, false) still
    // gives four fields.
    if (!hasTime)
        return Layout::Full;
    // Time without distance gives DateMinutes even with terrain: (true, false, true) holds only
    // Date and Minutes.
    if (!hasDistance)
        return Layout::DateMinutes;
    // (true, true, false) gives DateMinutesDistance; (true, true, true) gives Full.
    return hasTerrain ? Layout::Full : Layout::DateMinutesDistance;
}

AerobicLog::Layout AerobicLog::layoutOf(const AerobicActivity &activity)
{
    return layoutOf(activity.hasTime, activity.hasDistance, activity.hasTerrain);
}

namespace {

// A record's fields as they stand in the bytes read: its texts as views
// into them (valid while the reader lives), its date read.
struct RecordFields
{
    QByteArrayView dateText;
    QDate date;
    qint16 minutes = 0;
    qint16 distance = 0;
    QByteArrayView terrain;
    int line = 0;
};

RecordFields readFields(RecordReader &r, const QString &fileName, AerobicLog::Layout layout)
{
    using Layout = AerobicLog::Layout;
    RecordFields f;
    // The line is taken before any field is read, so an error points at where the record starts.
    f.line = r.line();
    f.dateText = r.readRaw();
    const auto date = DateText::parseMedium(f.dateText);
    if (!date)
        throw RecordFileError(RecordFileError::TypeMismatch, fileName,
                              QStringLiteral("\"%1\" is not a date")
                                  .arg(RecordFileError::shown(Windows1252::decode(f.dateText).trimmed())),
                              f.line);
    f.date = *date;
    // Minutes are read in every layout, distance in every layout except DateMinutes, and terrain
    // only in Full; fields a layout lacks stay 0 or empty.
    f.minutes = r.readInt16();
    if (layout != Layout::DateMinutes)
        f.distance = r.readInt16();
    if (layout == Layout::Full)
        f.terrain = r.readRaw();
    return f;
}

AerobicLogEntry readEntry(RecordReader &r, const QString &fileName, AerobicLog::Layout layout)
{
    const RecordFields f = readFields(r, fileName, layout);
    AerobicLogEntry e;
    // Text is decoded from Windows-1252 only after the whole record has been read.
    e.dateText = Windows1252::decode(f.dateText);
    e.date = f.date;
    e.minutes = f.minutes;
    e.distance = f.distance;
    e.terrain = Windows1252::decode(f.terrain);
    return e;
}

} // namespace

QList<AerobicLogEntry> AerobicLog::parse(const QByteArray &bytes, const QString &fileName, Layout layout,
                                         bool *complete)
{
    // Every record of one call is read by the same layout; a file mixing layouts fails at the
    // first mismatched record.
    return readRecords<AerobicLogEntry>(
        bytes, fileName, [&](RecordReader &r) { return readEntry(r, fileName, layout); }, complete);
}

QList<AerobicLogEntry> AerobicLog::readFirst(const QString &path, const QString &fileName, Layout layout,
                                             qsizetype most, std::optional<RecordFileError> &damage)
{
    // About 40 bytes a record as the program writes them.
    auto head = RecordHead::first<AerobicLogEntry>(path, fileName, most, 40 * most + 512, [&](RecordReader &r) {
        return readEntry(r, fileName, layout);
    });
    damage = std::move(head.damage);
    return std::move(head.records);
}

qsizetype AerobicLog::insertionIndex(const QList<AerobicLogEntry> &entries, const QDate &date)
{
    return NewestFirst::insertionIndex(entries, date);
}

namespace {
void writeEntry(RecordWriter &out, const AerobicLogEntry &e, AerobicLog::Layout layout)
{
    using Layout = AerobicLog::Layout;
    // Each branch writes exactly the fields readFields reads for that layout, so the output of
    // inserted parses back by the same layout.
    if (layout == Layout::DateMinutes)
        out.write({RecordValue::text(e.dateText), RecordValue::whole(e.minutes)});
    else if (layout == Layout::DateMinutesDistance)
        out.write({RecordValue::text(e.dateText), RecordValue::whole(e.minutes), RecordValue::whole(e.distance)});
    else
        out.write({RecordValue::text(e.dateText), RecordValue::whole(e.minutes), RecordValue::whole(e.distance),
                   RecordValue::text(e.terrain)});
}
} // namespace

QByteArray AerobicLog::inserted(const QByteArray &bytes, const QString &fileName, Layout layout,
                                const AerobicLogEntry &entry)
{
    // One pass: each record is read, checked and written before the next;
    // one that stands as the writer writes it is copied as it is, without a
    // text of its own.
    RecordWriter out;
    // The extra 64 bytes leave room for the new entry's line.
    out.reserve(bytes.size() + 64);
    NewestFirst::Placement place(entry.date);
    RecordReader r(bytes, fileName);
    while (!r.atEndOrBlank()) {
        r.beginRecord();
        const RecordFields f = readFields(r, fileName, layout);
        // The new entry is written ahead of this record when the placement decides its place is
        // here.
        if (place.before(f.date))
            writeEntry(out, entry, layout);
        // A copied record needs no re-encoding; any new entry placed before it has already been
        // written.
        if (out.copy(bytes, r.verbatim()))
            continue;
        AerobicLogEntry e;
        e.dateText = Windows1252::decode(f.dateText);
        e.minutes = f.minutes;
        e.distance = f.distance;
        e.terrain = Windows1252::decode(f.terrain);
        // Only a record that is rewritten has its terrain checked here, and the check throws with
        // the record's line.
        RecordWriter::requireWritable(e.terrain, fileName, f.line);
        writeEntry(out, e, layout);
    }
    // When no record was dated on or before the new date, for example an empty log, the entry goes
    // last.
    if (place.atEnd())
        writeEntry(out, entry, layout);
    return out.bytes();
}
