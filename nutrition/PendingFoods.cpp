/*
 * Reads and extends the pending-food file: a leading empty field, then records of a date and four
 * texts read in a fixed order. added() builds the new bytes and reads them back, so a record is
 * added only when the result reads as exactly one more record.
 */
#include "PendingFoods.h"

#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordList.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"

#include <algorithm>
#include <utility>

const QString PendingFoods::kFileName = QStringLiteral("TempFood.txt");

QString PendingFoods::path(const QString &dataFolder)
{
    return RecordFile::path(dataFolder, kFileName);
}

QByteArray PendingFoods::emptyForm()
{
    return RecordWriter::emptyLine();
}

QByteArray PendingFoods::line(const PendingFoodRecord &record)
{
    return RecordWriter::line({RecordValue::date(record.date), RecordValue::text(record.category),
                               RecordValue::text(record.food), RecordValue::text(record.calories),
                               RecordValue::text(record.servings)});
}

QByteArray PendingFoods::added(const QByteArray &bytes, const QString &fileName, const PendingFoodRecord &record)
{
    const qsizetype before = parse(bytes, fileName).size();
    // Only spaces and ASCII whitespace from tab to carriage return count as blank; such a file, an
    // empty one included, is rebuilt as the empty form plus the new line.
    const bool blank = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    const QByteArray after = blank ? emptyForm() + line(record) : withRecordsAppended(bytes, line(record));
    qsizetype picks = -1;
    try {
        // A read that throws leaves picks at -1, which can never equal before + 1.
        picks = parse(after, fileName).size();
    } catch (const RecordFileError &) {
    }
    // For example, with 2 records before, the new bytes must read as 3; if the last record is not
    // closed, the new line does not read as a record of its own.
    if (picks != before + 1)
        throw RecordFileError(RecordFileError::TypeMismatch, fileName, QStringLiteral("its last record is not closed"));
    return after;
}

QList<PendingFoodRecord> PendingFoods::parse(const QByteArray &bytes, const QString &fileName)
{
    QList<PendingFoodRecord> out;
    out.reserve(lineCount(bytes));
    RecordReader r(bytes, fileName);
    // The empty first line is one empty field; whatever stands there is
    // dropped with it.
    if (!r.atEnd())
        r.readField();
    while (!r.atEndOrBlank()) {
        PendingFoodRecord rec;
        rec.line = r.line();
        // Fields are read in file order: date, category, food, calories, servings.
        rec.date = r.readDate();
        rec.category = r.readText();
        rec.food = r.readText();
        rec.calories = r.readText();
        rec.servings = r.readText();
        out.append(std::move(rec));
    }
    return out;
}
