#include "RecordReader.h"

#include "DateText.h"
#include "NumberText.h"
#include "Windows1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>


RecordReader::RecordReader(QByteArray bytes, QString fileName)
    : m_bytes(std::move(bytes)), m_fileName(std::move(fileName)), m_pos(byteOrderMarkSize(m_bytes))
{
}

bool RecordReader::onlySpaceLeft() const
{
    const char *data = m_bytes.constData();
    for (qsizetype i = m_pos; i < m_bytes.size(); ++i) {
        if (!isSpace(data[i]))
            return false;
    }
    return true;
}

void RecordReader::fail(RecordFileError::Code code, const QString &detail, int line) const
{
    throw RecordFileError(code, m_fileName, detail, line);
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

RecordReader::Field RecordReader::readField()
{
    m_verbatim = false;
    bool quoted = false;
    const QByteArrayView v = nextField(quoted);
    return Field{v.toByteArray(), quoted};
}

QByteArrayView RecordReader::readRaw()
{
    bool quoted = false;
    const QByteArrayView f = nextField(quoted);
    expect(Shape::Text);
    return f;
}

void RecordReader::skipRecordLine()
{
    const qsizetype n = m_bytes.size();
    const char *data = m_bytes.constData();
    m_pos = m_recordBegin;
    m_line = m_recordLine;
    while (m_pos < n && !isLineEnd(data[m_pos]))
        ++m_pos;
    if (m_pos < n) {
        if (data[m_pos] == '\r' && m_pos + 1 < n && data[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }
    m_verbatim = false;
    m_delimiter = Delimiter::None;
}

// Inline in the reads of this file: it runs for every field of every file
// a save reads, and its callers are small.
Q_ALWAYS_INLINE QByteArrayView RecordReader::nextField(bool &quoted)
{
    // Read through constData(): the non-const operator[] would detach, and
    // copy the whole file when the caller still holds its bytes.
    const char *const data = m_bytes.constData();
    const char *const end = data + m_bytes.size();
    const char *p = data + m_pos;
    if (p >= end)
        fail(RecordFileError::PastEnd, QStringLiteral("input past end of file"), m_line);
    // A field after a line end of its own record: the writer puts a record
    // on one line.
    if (m_delimiter != Delimiter::None && m_delimiter != Delimiter::Comma)
        m_verbatim = false;
    const char *const fieldStart = p;
    while (p < end && isBlank(*p))
        ++p;
    // Blanks around a field, dropped by every read, are not written back.
    bool plain = p == fieldStart;

    QByteArrayView f;
    quoted = p < end && *p == '"';
    if (quoted) {
        const char *const start = p + 1;
        const auto *close = static_cast<const char *>(std::memchr(start, '"', size_t(end - start)));
        const bool closed = close != nullptr;
        if (!closed)
            close = end;
        f = QByteArrayView(start, close - start);
        // A text over lines counts its lines.
        for (const char *q = start; (q = static_cast<const char *>(std::memchr(q, '\n', size_t(close - q)))); ++q)
            ++m_line;
        p = closed ? close + 1 : end;
        // Anything between the closing quote and the delimiter is dropped.
        const char *const afterQuote = p;
        while (p < end && *p != ',' && !isLineEnd(*p))
            ++p;
        m_shape = closed && p == afterQuote ? Shape::Text : Shape::Other;
    } else {
        // A whole number as the writer writes it (an optional minus, one to
        // six digits, no leading zero, no "-0") is read as it is gone over:
        // every number type writes it back the same.
        const char *const start = p;
        const bool negative = p < end && *p == '-';
        if (negative)
            ++p;
        const char *const digits = p;
        unsigned value = 0;
        for (; p < end; ++p) {
            const unsigned digit = unsigned(*p) - '0';
            if (digit > 9)
                break;
            value = value * 10 + digit;
        }
        const qsizetype count = p - digits;
        // The field ends right after the digits as a rule; anything after
        // them up to the delimiter is part of it, blanks at its end aside.
        const char *last = p;
        if (p < end && *p != ',' && !isLineEnd(*p)) {
            while (p < end && *p != ',' && !isLineEnd(*p))
                ++p;
            last = p;
            while (last > start && isBlank(last[-1]))
                --last;
        }
        f = QByteArrayView(start, last - start);
        plain = plain && last == p;
        // Nothing but the digits (blanks after them aside, which every read
        // drops).
        const bool whole = count >= 1 && count <= 6 && !(*digits == '0' && (count > 1 || negative))
                           && last == digits + count;
        if (whole)
            m_whole = negative ? -int(value) : int(value);
        m_shape = whole ? Shape::Whole : Shape::Other;
    }

    m_plain = plain;
    Delimiter delimiter = Delimiter::Other;
    if (p < end) {
        if (*p == ',') {
            ++p;
            delimiter = Delimiter::Comma;
        } else if (*p == '\r') {
            ++p;
            if (p < end && *p == '\n') {
                ++p;
                delimiter = Delimiter::CrLf;
            }
            ++m_line;
        } else if (*p == '\n') {
            ++p;
            ++m_line;
        }
    }
    m_delimiter = delimiter;
    m_pos = p - data;
    return f;
}

QString RecordReader::readText()
{
    bool quoted = false;
    const QByteArrayView f = nextField(quoted);
    expect(Shape::Text);
    return Windows1252::decode(f);
}

double RecordReader::readNumber(const char *kind, int &line)
{
    line = m_line;
    bool quoted = false;
    const QByteArrayView f = nextField(quoted);
    expect(Shape::Whole);
    // Plain digits, nearly every number of the files, are converted already.
    if (m_shape == Shape::Whole)
        return m_whole;
    // An empty field (white space alone) is 0.
    if (std::all_of(f.begin(), f.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }))
        return 0;
    const auto v = NumberText::parse(f);
    if (!v)
        fail(RecordFileError::TypeMismatch,
             QStringLiteral("\"%1\" is not a %2").arg(RecordFileError::shown(Windows1252::decode(f)), QLatin1String(kind)), line);
    return *v;
}

qint16 RecordReader::readInt16()
{
    int line = 0;
    const double number = readNumber("whole number", line);
    // A whole number needs no rounding.
    const double v = m_shape == Shape::Whole ? number : NumberText::roundHalfEven(number);
    if (v < -32768 || v > 32767)
        fail(RecordFileError::Overflow, QStringLiteral("%1 does not fit").arg(NumberText::dbl(v)), line);
    return qint16(v);
}

qint32 RecordReader::readInt32()
{
    int line = 0;
    const double number = readNumber("whole number", line);
    const double v = m_shape == Shape::Whole ? number : NumberText::roundHalfEven(number);
    if (v < double(std::numeric_limits<qint32>::min()) || v > double(std::numeric_limits<qint32>::max()))
        fail(RecordFileError::Overflow, QStringLiteral("%1 does not fit").arg(NumberText::dbl(v)), line);
    return qint32(v);
}

float RecordReader::readSingle()
{
    int line = 0;
    const double v = readNumber("number", line);
    if (std::fabs(v) > double(std::numeric_limits<float>::max()))
        fail(RecordFileError::Overflow, QStringLiteral("%1 does not fit").arg(NumberText::dbl(v)), line);
    return float(v);
}

double RecordReader::readDouble()
{
    int line = 0;
    return readNumber("number", line);
}

bool RecordReader::readBool()
{
    const int line = m_line;
    m_verbatim = false;
    bool quoted = false;
    const QByteArrayView t = nextField(quoted).trimmed();
    // The words are plain ASCII, so the bytes compare as the characters do.
    auto is = [&t](const char *word) { return t.compare(QByteArrayView(word), Qt::CaseInsensitive) == 0; };
    if (is("#TRUE#") || is("True"))
        return true;
    if (is("#FALSE#") || is("False"))
        return false;
    fail(RecordFileError::TypeMismatch, QStringLiteral("\"%1\" is not a Boolean").arg(RecordFileError::shown(Windows1252::decode(t))), line);
}

namespace {
std::optional<QDate> dateOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() >= 2 && t.startsWith(u'#') && t.endsWith(u'#')) {
        const QString inner = t.mid(1, t.size() - 2).trimmed();
        const QDate d = QDate::fromString(inner.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d;
        return std::nullopt;
    }
    return DateText::parseAny(t);
}

// The same for a field's bytes: the forms the program writes, "#2026-12-07#"
// and "07-Dec-26", straight from them; anything else as its text.
std::optional<QDate> dateOf(QByteArrayView bytes)
{
    const char *b = bytes.data();
    auto digits = [b](int from, int to) {
        int v = 0;
        for (int i = from; i < to; ++i) {
            if (b[i] < '0' || b[i] > '9')
                return -1;
            v = v * 10 + (b[i] - '0');
        }
        return v;
    };
    if (bytes.size() == 12 && b[0] == '#' && b[5] == '-' && b[8] == '-' && b[11] == '#') {
        const int year = digits(1, 5), month = digits(6, 8), day = digits(9, 11);
        if (year >= 0 && month >= 0 && day >= 0) {
            const QDate d(year, month, day);
            if (d.isValid())
                return d;
        }
    } else if (bytes.size() == 9) {
        if (const auto d = DateText::parseMedium(bytes))
            return d;
    }
    return dateOf(Windows1252::decode(bytes));
}
} // namespace

QDate RecordReader::readDate()
{
    const int line = m_line;
    const Field f = readField();
    const auto d = dateOf(QByteArrayView(f.bytes));
    if (!d)
        fail(RecordFileError::TypeMismatch,
             QStringLiteral("\"%1\" is not a date").arg(RecordFileError::shown(Windows1252::decode(f.bytes).trimmed())), line);
    return *d;
}

RecordValue RecordReader::readValue()
{
    const Field f = readField();
    const QString t = Windows1252::decode(f.bytes);
    if (f.quoted)
        return RecordValue::text(t);
    if (t.isEmpty())
        return RecordValue();
    if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return RecordValue::boolean(true);
    if (t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return RecordValue::boolean(false);
    if (t.startsWith(u'#')) {
        if (const auto d = dateOf(QByteArrayView(f.bytes)))
            return RecordValue::date(*d);
    }
    if (const auto v = NumberText::parse(t))
        return RecordValue::dbl(*v);
    return RecordValue::text(t);
}
