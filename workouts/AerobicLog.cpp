#include "AerobicLog.h"

#include "NewestFirst.h"
#include "RecordList.h"

#include "common/DateText.h"
#include "common/InParts.h"
#include "common/RecordFileError.h"
#include "common/RecordHead.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"
#include "common/WrittenForm.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const QString AerobicLog::kNoTerrain = QStringLiteral("Select Terrain Type");

AerobicLog::Layout AerobicLog::layoutOf(bool hasTime, bool hasDistance, bool hasTerrain)
{
    if (!hasTime)
        return Layout::Full;
    if (!hasDistance)
        return Layout::DateMinutes;
    return hasTerrain ? Layout::Full : Layout::DateMinutesDistance;
}

AerobicLog::Layout AerobicLog::layoutOf(const AerobicActivity &activity)
{
    return layoutOf(activity.hasTime, activity.hasDistance, activity.hasTerrain);
}

namespace {

// A record of the layout read in one pass when it stands on one line as
// the writer writes it (RecordReader::readPlainLine()).
bool readPlainRecord(RecordReader &r, AerobicLog::Layout layout, RecordReader::PlainField *fields)
{
    using Layout = AerobicLog::Layout;
    switch (layout) {
    case Layout::DateMinutes:
        return r.readPlainLine<'t', 'h'>(fields);
    case Layout::DateMinutesDistance:
        return r.readPlainLine<'t', 'h', 'h'>(fields);
    case Layout::Full:
        break;
    }
    return r.readPlainLine<'t', 'h', 'h', 't'>(fields);
}

// The day a record's Date text names; the TypeMismatch error naming the
// file and the record's line when it names none.
QDate dateOf(QByteArrayView dateBytes, const QString &dateText, const QString &fileName, int line)
{
    const auto date = dateBytes.isNull() ? DateText::parseMedium(dateText.trimmed()) : DateText::parseMedium(dateBytes);
    if (!date)
        throw RecordFileError(RecordFileError::TypeMismatch, fileName,
                              QStringLiteral("\"%1\" is not a date").arg(dateText.trimmed()), line);
    return *date;
}

AerobicLogEntry readEntry(RecordReader &r, const QString &fileName, AerobicLog::Layout layout)
{
    using Layout = AerobicLog::Layout;
    AerobicLogEntry e;
    const int line = r.line();
    // Nearly every record stands as the writer writes it: read in one pass.
    RecordReader::PlainField plain[4];
    if (readPlainRecord(r, layout, plain)) {
        e.dateText = Windows1252::decode(plain[0].bytes);
        e.date = dateOf(plain[0].bytes, e.dateText, fileName, line);
        e.minutes = qint16(plain[1].whole);
        if (layout != Layout::DateMinutes)
            e.distance = qint16(plain[2].whole);
        if (layout == Layout::Full)
            e.terrain = Windows1252::decode(plain[3].bytes);
        return e;
    }
    e.dateText = r.readText();
    e.date = dateOf({}, e.dateText, fileName, line);
    e.minutes = r.readInt16();
    if (layout != Layout::DateMinutes)
        e.distance = r.readInt16();
    if (layout == Layout::Full)
        e.terrain = r.readText();
    return e;
}

// A record as the insertion needs it: its date, and the whole record only
// when it does not stand on one line as the writer writes it (one that does
// is checked in one pass and copied).
struct OlderRecord
{
    QDate date;
    std::optional<AerobicLogEntry> entry;
    VerbatimRecord verbatim;
};

OlderRecord readOlder(RecordReader &r, const QString &fileName, AerobicLog::Layout layout)
{
    const int line = r.line();
    RecordReader::PlainField plain[4];
    if (readPlainRecord(r, layout, plain)) {
        OlderRecord o;
        const auto date = DateText::parseMedium(plain[0].bytes);
        o.date = date ? *date : dateOf(plain[0].bytes, Windows1252::decode(plain[0].bytes), fileName, line);
        return o;
    }
    AerobicLogEntry e = readEntry(r, fileName, layout);
    const QDate date = e.date;
    return OlderRecord{date, std::move(e), {}};
}

} // namespace

QList<AerobicLogEntry> AerobicLog::parse(const QByteArray &bytes, const QString &fileName, Layout layout,
                                         bool *complete)
{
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
    if (layout == Layout::DateMinutes)
        out.write({RecordValue::text(e.dateText), RecordValue::whole(e.minutes)});
    else if (layout == Layout::DateMinutesDistance)
        out.write({RecordValue::text(e.dateText), RecordValue::whole(e.minutes), RecordValue::whole(e.distance)});
    else
        out.write({RecordValue::text(e.dateText), RecordValue::whole(e.minutes), RecordValue::whole(e.distance),
                   RecordValue::text(e.terrain)});
}
} // namespace

namespace {

// The kind of file a log's written form names (WrittenForm).
QByteArray kindOf(AerobicLog::Layout layout)
{
    // Made once: a save names it several times.
    static_assert(int(AerobicLog::Layout::Full) == 2);
    static const std::array<QByteArray, 3> made = [] {
        std::array<QByteArray, 3> kinds;
        for (int n = 0; n < 3; ++n)
            kinds[n] = QByteArrayLiteral("aerobic log of layout ") + QByteArray::number(n) + ", newest first";
        return kinds;
    }();
    return made[std::size_t(layout)];
}

// Writes an older record: copied as it stands, or written anew. Whether it
// now stands as the next insertion copies it.
bool writeOlder(RecordWriter &out, const OlderRecord &o, const QByteArray &bytes, const QString &fileName,
                AerobicLog::Layout layout);

// Whether the one record `line` stands as the next insertion copies it.
bool copiedAsItStands(const QByteArray &line, const QString &fileName, AerobicLog::Layout layout)
{
    RecordReader r = RecordReader::partOf(line, fileName);
    r.beginRecord();
    const OlderRecord o = readOlder(r, fileName, layout);
    return !o.entry && r.verbatim().isValid() && r.atEndOrBlank();
}

bool writeOlder(RecordWriter &out, const OlderRecord &o, const QByteArray &bytes, const QString &fileName,
                AerobicLog::Layout layout)
{
    if (out.copy(bytes, o.verbatim) || !o.entry)
        return true;
    RecordWriter::requireWritable(o.entry->terrain, fileName);
    const qsizetype from = out.bytes().size();
    writeEntry(out, *o.entry, layout);
    return copiedAsItStands(out.bytes().sliced(from), fileName, layout);
}

// The insertion into a log this program wrote in its written form and that
// still holds those bytes: its place found by halving it, the record written
// new last time written back as an older one, the rest copied unchecked.
// None when the log is not as the form promises, for the one pass to do it.
std::optional<FileBatch::Checked> insertKnown(const QByteArray &bytes, QByteArrayView form, const QString &fileName,
                                              AerobicLog::Layout layout, const AerobicLogEntry &entry)
{
    const QByteArray kind = kindOf(layout);
    const auto last = WrittenForm::newRecord(form, kind, bytes.size());
    if (!last)
        return std::nullopt;
    const auto at = NewestFirst::placeIn(bytes, entry.date);
    if (!at)
        return std::nullopt;
    RecordWriter again;
    {
        const QByteArray line = QByteArray::fromRawData(bytes.constData() + last->first, last->second - last->first);
        RecordReader r = RecordReader::partOf(line, fileName);
        r.beginRecord();
        OlderRecord o = readOlder(r, fileName, layout);
        o.verbatim = r.verbatim();
        if (!r.atEndOrBlank() || !writeOlder(again, o, line, fileName, layout))
            return std::nullopt;
    }
    RecordWriter fresh;
    writeEntry(fresh, entry, layout);
    if (NewestFirst::dateOfLine(fresh.bytes()) != entry.date)
        return std::nullopt;
    const auto made = NewestFirst::stitch(bytes, *last, again.bytes(), *at, fresh.bytes());
    if (!made)
        return std::nullopt;
    return FileBatch::checked(std::move(made->contents),
                              WrittenForm::of(kind, made->newBegin, made->newBegin + fresh.bytes().size()));
}

// What a part of a log holds when every record of it stands on one line
// as the writer writes it, its date as the writer writes one, the dates
// never rising.
struct PartForm
{
    bool formed = false;
    QDate first;            // the date of its first record
    QDate last;             // and of its last
    qsizetype firstEnd = 0; // where its first record ends
};

// Where the line that holds `p` ends, after its line feed; there is one
// before `end`.
const char *afterLineFeed(const char *p, const char *end)
{
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
        if (found)
            return p + std::countr_zero(found) + 1;
    }
#endif
    return static_cast<const char *>(std::memchr(p, '\n', size_t(end - p))) + 1;
}

PartForm formOfPart(QByteArrayView part, AerobicLog::Layout layout)
{
    static const QString noName;
    RecordReader r = RecordReader::partOf(QByteArray::fromRawData(part.data(), part.size()), noName);
    PartForm f;
    QDate previous;
    RecordReader::PlainField plain[4];
    // The month of the date read in full last ("Dec-26" and the dash before
    // it) and the day before its first: a date of that month, one a day as
    // most logs go, is known from its day's two digits.
    // Its seven bytes as two words of four, overlapping by one.
    quint32 month[2] = {0, 0};
    qint64 dayZero = 0;
    int monthDays = 0;
    const auto wordAt = [](const char *p) {
        quint32 w;
        std::memcpy(&w, p, 4);
        return w;
    };
    // Takes the date field of the next record: false when it names no date,
    // or a date after the one before it.
    const auto takeDate = [&](QByteArrayView field) {
        QDate date;
        const bool written = field.size() == 9;
        const unsigned tens = unsigned(uchar(written ? field[0] : 0)) - '0';
        const unsigned ones = unsigned(uchar(written ? field[1] : 0)) - '0';
        const int day = int(tens * 10 + ones);
        if (tens <= 9 && ones <= 9 && day >= 1 && day <= monthDays && wordAt(field.data() + 2) == month[0]
            && wordAt(field.data() + 5) == month[1]) {
            date = QDate::fromJulianDay(dayZero + day);
        } else {
            const auto parsed = DateText::parseMedium(field);
            if (!parsed)
                return false;
            date = *parsed;
            if (written && tens <= 9 && ones <= 9) {
                month[0] = wordAt(field.data() + 2);
                month[1] = wordAt(field.data() + 5);
                dayZero = date.toJulianDay() - date.day();
                monthDays = date.daysInMonth();
            } else {
                monthDays = 0;
            }
        }
        if (previous.isValid() && date > previous)
            return false;
        previous = date;
        return true;
    };
    using Layout = AerobicLog::Layout;
    const int numbers = layout == Layout::DateMinutes ? 1 : 2;
    const bool textLast = layout == Layout::Full;
    while (r.position() < r.size()) {
        // After the first record, the lines that stand as the writer writes
        // them many at a time, and their dates one by one.
        qsizetype lines = 0;
        const qsizetype taken = previous.isValid() ? RecordReader::plainTextAndNumbersLines(
                                                         part.sliced(r.position()), numbers, &lines,
                                                         RecordReader::Lanes::Widest, textLast)
                                                   : 0;
        if (taken > 0) {
            const char *line = part.data() + r.position();
            const char *const end = line + taken;
            while (line != end) {
                // The date: the text up to the first quote after the line's
                // opening one, the tenth byte after it as the writer writes
                // a date. Where a quote stands there after an earlier one,
                // the text is of four bytes at most, no date, and the nine
                // bytes taken for it hold a quote, no date either.
                const char *const open = line + 1;
                const char *close = open + 9;
                if (end - open <= 9 || *close != '"')
                    close = static_cast<const char *>(std::memchr(open, '"', size_t(end - open)));
                if (!takeDate(QByteArrayView(open, close - open)))
                    return {};
                line = afterLineFeed(close, end);
            }
            r.skipWrittenLines(taken, int(lines));
            continue;
        }
        r.beginRecord();
        if (!readPlainRecord(r, layout, plain))
            return {};
        const bool first = !previous.isValid();
        if (!takeDate(plain[0].bytes))
            return {};
        if (first) {
            f.first = previous;
            f.firstEnd = r.position();
        }
    }
    f.last = previous;
    f.formed = f.first.isValid();
    return f;
}

// The form of a log that stands in the written form although this program
// did not write it so (or did not keep its form): every record on one line
// as the writer writes it, the dates never rising, nothing before the first
// record nor after the last; its first record stands for the one written
// new last time. Checked in parts on several threads; none for a log in
// any other form, or one too small to pay for the threads, which the one
// pass reads (unless `small`).
QByteArray formFound(const QByteArray &bytes, AerobicLog::Layout layout, bool small)
{
    const auto found = InParts::lookAt<PartForm>(
        bytes, InParts::kLeastPart, [layout](QByteArrayView part) { return formOfPart(part, layout); }, small);
    if (!found)
        return {};
    const QList<PartForm> &parts = *found;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts[i].formed || (i > 0 && parts[i].first > parts[i - 1].last))
            return {};
    }
    return WrittenForm::of(kindOf(layout), 0, parts[0].firstEnd);
}

// The form formFound() finds in a log, taken from the first record alone;
// none where it would find none for that record.
QByteArray formPresumed(const QByteArray &bytes, AerobicLog::Layout layout)
{
    const PartForm first = formOfPart(WrittenForm::firstLine(bytes), layout);
    return first.formed ? WrittenForm::of(kindOf(layout), 0, first.firstEnd) : QByteArray();
}

} // namespace

QByteArray AerobicLog::inserted(const QByteArray &bytes, const QString &fileName, Layout layout,
                                const AerobicLogEntry &entry)
{
    return insertedChecked(bytes, {}, fileName, layout, entry).joined();
}

FileBatch::Checked AerobicLog::insertedChecked(const QByteArray &bytes, QByteArrayView form, const QString &fileName,
                                               Layout layout, const AerobicLogEntry &entry)
{
    // A log in the written form whose form was not kept (another program
    // wrote it so, or this one ended before it kept its forms).
    const QByteArray found = WrittenForm::orFound(
        form, bytes, [layout](const QByteArray &b, bool small) { return formFound(b, layout, small); },
        [layout](const QByteArray &b) { return formPresumed(b, layout); });
    form = found;
    if (auto known = WrittenForm::madeKnown(form, [&] { return insertKnown(bytes, form, fileName, layout, entry); }))
        return std::move(*known);
    // One pass: each record is read, checked and written before the next;
    // one that stands as written already is copied as it is.
    RecordWriter out;
    out.reserve(bytes.size() + 64);
    NewestFirst::Insertion insertion(out, entry.date);
    const auto writeNew = [&](RecordWriter &w) { writeEntry(w, entry, layout); };
    forEachRecord<OlderRecord>(
        bytes, fileName, [&](RecordReader &r) { return readOlder(r, fileName, layout); },
        [&](const OlderRecord &o) {
            insertion.before(o.date, writeNew);
            if (!writeOlder(out, o, bytes, fileName, layout))
                insertion.spoil();
        });
    insertion.finish(writeNew);
    return {out.bytes(), insertion.form(kindOf(layout))};
}
