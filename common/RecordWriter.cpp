/*
 * Turns values into the bytes of one comma-separated record line ending in CR LF. field() gives
 * the text of one value. appendLine() first measures a whole line, then writes it straight into
 * the output and cuts off the room it did not use. The two line() overloads wrap it for a list or
 * a brace list.
 */
#include "RecordWriter.h"

#include "RecordFileError.h"
#include "Windows1252.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cstring>

// Empty gives no bytes, so in a line its place is only the commas around it; dates and date-times
// go between # signs.
QByteArray RecordWriter::field(const RecordValue &value)
{
    switch (value.kind()) {
    case RecordValue::Empty:
        return QByteArray();
    case RecordValue::Text:
        return '"' + Windows1252::encode(value.toText()) + '"';
    case RecordValue::Date:
    case RecordValue::DateTime:
        return '#' + value.toText().toLatin1() + '#';
    default:
        return value.toText().toLatin1();
    }
}

void RecordWriter::appendLine(QByteArray &out, const RecordValue *values, qsizetype count)
{
    // Straight into the file's bytes, made room for once: texts and whole
    // numbers, nearly every field of a rewritten file, make no intermediate
    // copies; any other value is written as field() writes it.
    constexpr qsizetype kWholeRoom = 24;
    QVarLengthArray<QByteArray, 8> others;
    // Worked room for {Text "ab", Whole 7}: 1 comma, plus 2 for CR LF, plus 4 for the quoted text,
    // plus 24 for the number, makes 31. The written line "ab",7 with its CR LF takes only 8 bytes,
    // and the rest is cut off at the end.
    qsizetype room = std::max<qsizetype>(count - 1, 0) + 2; // the commas and CR LF
    for (qsizetype i = 0; i < count; ++i) {
        const RecordValue &v = values[i];
        if (v.kind() == RecordValue::Text) {
            room += v.textView().size() + 2;
        } else if (v.kind() == RecordValue::Whole) {
            room += kWholeRoom;
        } else {
            // Each of these fields is made in this pass and used in the same order by the writing
            // pass, through the index other.
            others.append(field(v));
            room += others.last().size();
        }
    }
    const qsizetype start = out.size();
    out.resize(start + room);
    char *const begin = out.data() + start;
    char *to = begin;
    qsizetype other = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            *to++ = ',';
        const RecordValue &v = values[i];
        if (v.kind() == RecordValue::Text) {
            *to++ = '"';
            to = Windows1252::encodeInto(to, v.textView());
            *to++ = '"';
        } else if (v.kind() == RecordValue::Whole) {
            // kWholeRoom bytes leave space for any 64-bit whole number, whose longest form with
            // its sign is 20 characters.
            to = std::to_chars(to, to + kWholeRoom, v.wholeValue()).ptr;
        } else {
            const QByteArray &f = others[other++];
            std::memcpy(to, f.constData(), size_t(f.size()));
            to += f.size();
        }
    }
    *to++ = '\r';
    *to++ = '\n';
    out.truncate(start + (to - begin));
}

QByteArray RecordWriter::line(const QList<RecordValue> &values)
{
    QByteArray out;
    appendLine(out, values.constData(), values.size());
    return out;
}

QByteArray RecordWriter::line(std::initializer_list<RecordValue> values)
{
    QByteArray out;
    appendLine(out, values.begin(), qsizetype(values.size()));
    return out;
}

void RecordWriter::requireWritable(const QString &text, const QString &fileName, int line)
{
    // field() and appendLine() put a text between quotes as it stands, with nothing escaped, so a
    // text holding a quote is refused here with its file name and line.
    if (text.contains(u'"'))
        throw RecordFileError(RecordFileError::TypeMismatch, fileName,
                              QStringLiteral("the text \"%1\" holds a double quote").arg(RecordFileError::shown(text)), line);
}
