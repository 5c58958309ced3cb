#include "CalorieJournal.h"

#include "NewestFirst.h"
#include "common/RecordList.h"

#include "common/DateText.h"
#include "common/FileBatch.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"

#include <cmath>
#include <limits>

const QString CalorieJournal::kExerciseFileName = QStringLiteral("ExerciseCalories.txt");

namespace {

// One record as it is read: its date field's bytes (a view into the
// journal's bytes), the date they name and the calories.
struct JournalRecord
{
    QByteArrayView dateField;
    bool sameDate = false; // the date field repeats the one before it
    QDate date;
    double calories = 0;
    int line = 0;
    VerbatimRecord verbatim;
};

// Reads one record after another. Records of one day follow one another: a
// date field that repeats the one before it shares its date instead of being
// read again.
struct RecordReading
{
    const QString &fileName;
    QByteArrayView lastField;
    QDate lastDate;

    JournalRecord operator()(RecordReader &r)
    {
        JournalRecord j;
        j.line = r.line();
        j.dateField = r.readRaw();
        j.calories = r.readDouble();
        if (!lastField.isNull() && j.dateField == lastField) {
            j.sameDate = true;
            j.date = lastDate;
            return j;
        }
        const auto d = DateText::parseMedium(j.dateField);
        if (!d)
            throw RecordFileError(RecordFileError::TypeMismatch, fileName,
                                  QStringLiteral("\"%1\" is not a date")
                                      .arg(RecordFileError::shown(Windows1252::decode(j.dateField))),
                                  j.line);
        j.date = *d;
        lastField = j.dateField;
        lastDate = j.date;
        return j;
    }
};

// The new record keeps its fraction; a value the next rewrite could not
// write back would stop every later save of the journal.
void writeNew(RecordWriter &out, const QString &fileName, const QDate &date, float calories)
{
    if (!CalorieJournal::fits(calories))
        throw RecordFileError(RecordFileError::WriteFailed, fileName,
                              QStringLiteral("the calories %1 are too large to record").arg(NumberText::dbl(calories)));
    out.write({RecordValue::text(DateText::medium(date)), RecordValue::single(calories)});
}

// A new record of double precision keeps up to 15 significant digits, and
// stays within what the rewrite of old records keeps.
void writeNewExact(RecordWriter &out, const QString &fileName, const QDate &date, double calories)
{
    if (!NumberText::whole32(calories))
        throw RecordFileError(RecordFileError::Overflow, fileName, QStringLiteral("the calories do not fit"));
    out.write({RecordValue::text(DateText::medium(date)), RecordValue::dbl(calories == 0 ? 0.0 : calories)});
}

// An old record goes back as a whole number of 32 bits; one that stands so
// in `source` is copied.
void writeOld(RecordWriter &out, const QString &fileName, const JournalRecord &j, QByteArrayView source)
{
    if (out.copy(source, j.verbatim))
        return;
    const auto whole = NumberText::whole32(j.calories);
    if (!whole)
        throw RecordFileError(RecordFileError::Overflow, fileName,
                              QStringLiteral("%1 does not fit").arg(NumberText::dbl(j.calories)), j.line);
    out.write({RecordValue::text(Windows1252::decode(j.dateField)), RecordValue::whole(*whole)});
}

// The one insertion pass: each record is read, checked and written before
// the next, so no list of the whole journal is ever built; `writeNew`
// writes the new record before the first record dated on or before it.
template <typename WriteNew>
QByteArray insertWith(const QByteArray &bytes, const QString &fileName, const QDate &date, WriteNew writeNew)
{
    RecordWriter out;
    out.reserve(bytes.size() + 32);
    NewestFirst::Placement place(date);
    RecordReading reading{fileName, {}, {}};
    forEachRecord<JournalRecord>(
        bytes, fileName, [&reading](RecordReader &r) { return reading(r); },
        [&](const JournalRecord &j) {
            if (place.before(j.date))
                writeNew(out);
            writeOld(out, fileName, j, bytes);
        });
    if (place.atEnd())
        writeNew(out);
    return out.bytes();
}

} // namespace

QList<CalorieJournalEntry> CalorieJournal::parse(const QByteArray &bytes, const QString &fileName)
{
    QList<CalorieJournalEntry> out;
    out.reserve(lineCount(bytes));
    // Records of one date share its text.
    QString lastText;
    RecordReading reading{fileName, {}, {}};
    forEachRecord<JournalRecord>(
        bytes, fileName, [&reading](RecordReader &r) { return reading(r); },
        [&](const JournalRecord &j) {
            if (!j.sameDate)
                lastText = Windows1252::decode(j.dateField);
            out.append(CalorieJournalEntry{lastText, j.date, j.calories, j.line, j.verbatim});
        });
    return out;
}

QList<CalorieJournalEntry> CalorieJournal::read(const QString &path)
{
    return parse(RecordFile::read(path), path);
}

bool CalorieJournal::fits(float calories)
{
    if (!std::isfinite(calories))
        return false;
    const auto written = NumberText::parse(NumberText::single(calories));
    return written && NumberText::whole32(*written);
}

std::optional<RecordFileError> CalorieJournal::scan(const QByteArray &bytes, const QString &fileName,
                                                    const Visit &visit)
{
    RecordReading reading{fileName, {}, {}};
    return forEachReadable<JournalRecord>(
        bytes, fileName, [&reading](RecordReader &r) { return reading(r); },
        [&visit](const JournalRecord &j) { return visit(j.date, j.calories, j.line); });
}

namespace {

// Journals up to this size are read from their start: a search would not
// pay.
constexpr qint64 kSearchAbove = 128 * 1024;
// The part of a journal read at a time.
constexpr qsizetype kPart = 64 * 1024;

// The date of the first record that starts on a line of its own at or after
// `offset`, when it stands as the writer writes it, and where that line
// starts; none otherwise (a line of a record over lines, damage, the end).
std::optional<std::pair<QDate, qint64>> firstDateAfter(const RecordFileReader &file, qint64 offset)
{
    const QByteArray bytes = file.read(offset, 256);
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0)
        return std::nullopt;
    RecordReader r = RecordReader::partOf(bytes.mid(lineEnd + 1), QString());
    try {
        r.beginRecord();
        const QByteArrayView dateField = r.readRaw();
        r.readDouble();
        const auto date = DateText::parseMedium(dateField);
        if (!r.verbatim().isValid() || !date)
            return std::nullopt;
        return std::pair{*date, offset + lineEnd + 1};
    } catch (const RecordFileError &) {
        return std::nullopt;
    }
}

// Where reading the period that ends at `end` starts: the start of a record
// such that every record before it is dated after `end`, found by halving
// the file. A line that cannot tell (not a record as the writer writes it)
// moves the search towards the start, so the reading never starts late.
qint64 periodStart(const RecordFileReader &file, const QDate &end)
{
    qint64 from = 0; // every record before it is newer than the period
    qint64 to = file.size();
    while (to - from > kPart) {
        const qint64 middle = from + (to - from) / 2;
        const auto found = firstDateAfter(file, middle);
        if (found && found->first > end && found->second < to)
            from = found->second;
        else
            to = middle;
    }
    return from;
}

// The line a record at `offset` of the file starts on.
int lineAt(const RecordFileReader &file, qint64 offset)
{
    qint64 lines = 1;
    for (qint64 at = 0; at < offset; at += kPart * 16) {
        const QByteArray bytes = file.read(at, qsizetype(std::min<qint64>(kPart * 16, offset - at)));
        lines += bytes.count('\n');
        if (bytes.isEmpty())
            break;
    }
    return int(std::min<qint64>(lines, std::numeric_limits<int>::max()));
}

} // namespace

CalorieJournal::PeriodSum CalorieJournal::sumPeriod(const QString &path, const QDate &start, const QDate &end)
{
    PeriodSum out;
    const std::optional<RecordFileReader> file = RecordFileReader::open(path);
    if (!file)
        return out;
    const qint64 from = file->size() > kSearchAbove ? periodStart(*file, end) : 0;
    // Lines counted from `from`; the damage's line is made the file's own
    // at the end.
    std::optional<RecordFileError> damage;
    qint64 at = from;
    int lineBase = 0; // lines before the part read
    qsizetype part = kPart;
    bool done = false;
    while (!done && at < file->size()) {
        const QByteArray bytes = file->read(at, part);
        const bool last = at + bytes.size() >= file->size();
        // The part from the file's start reads its byte-order mark as the
        // whole file does.
        RecordReader r = at == 0 ? RecordReader(bytes, path) : RecordReader::partOf(bytes, path);
        RecordReading reading{path, {}, {}};
        // What was read for certain: up to the end of the last record that
        // ended before the end of the part (one that reached it may have
        // been cut there, and is read again with the next part).
        qsizetype taken = 0;
        int takenLines = 0;
        while (!r.atEndOrBlank()) {
            r.beginRecord();
            std::optional<JournalRecord> j;
            std::optional<RecordFileError> error;
            try {
                j = reading(r);
            } catch (const RecordFileError &e) {
                error = e;
                r.skipRecordLine();
            }
            if (!last && r.position() >= r.size())
                break;
            taken = r.position();
            takenLines = r.line() - 1;
            if (error) {
                if (!damage)
                    damage = RecordFileError(error->code(), path, error->detail(), lineBase + error->line());
                continue;
            }
            if (j->date < start) {
                done = true;
                break;
            }
            if (j->date > end)
                continue;
            const auto whole = NumberText::whole32(j->calories);
            if (!whole) {
                if (!damage)
                    damage = RecordFileError(RecordFileError::Overflow, path,
                                             QStringLiteral("%1 does not fit").arg(NumberText::dbl(j->calories)),
                                             lineBase + j->line);
                continue;
            }
            out.calories += *whole;
        }
        if (last)
            break;
        if (taken == 0) {
            part *= 2; // a record longer than the part
            continue;
        }
        at += taken;
        lineBase += takenLines;
        part = kPart;
    }
    if (damage) {
        const int base = from > 0 ? lineAt(*file, from) - 1 : 0;
        out.damage = RecordFileError(damage->code(), path, damage->detail(), base + damage->line());
    }
    return out;
}

qsizetype CalorieJournal::insertionIndex(const QList<CalorieJournalEntry> &entries, const QDate &date)
{
    return NewestFirst::insertionIndex(entries, date);
}

QByteArray CalorieJournal::inserted(const QByteArray &bytes, const QString &fileName, const QDate &date,
                                    float calories)
{
    return insertWith(bytes, fileName, date, [&](RecordWriter &out) { writeNew(out, fileName, date, calories); });
}

QByteArray CalorieJournal::insertedExact(const QByteArray &bytes, const QString &fileName, const QDate &date,
                                         double calories)
{
    return insertWith(bytes, fileName, date,
                      [&](RecordWriter &out) { writeNewExact(out, fileName, date, calories); });
}

void CalorieJournal::stageInsert(FileBatch &batch, const QString &path, const QDate &date, float calories)
{
    batch.write(path, inserted(batch.read(path), path, date, calories));
}

void CalorieJournal::stageInsertExact(FileBatch &batch, const QString &path, const QDate &date, double calories)
{
    batch.write(path, insertedExact(batch.read(path), path, date, calories));
}

void CalorieJournal::insert(const QString &path, const QDate &date, float calories)
{
    FileBatch batch;
    stageInsert(batch, path, date, calories);
    batch.commit();
}
