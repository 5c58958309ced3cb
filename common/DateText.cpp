#include "DateText.h"

#include "NumberText.h"
#include "Windows1252.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {
const char *const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The value of a run of ASCII digits (callers check they are digits).
int digitsValue(QStringView digits)
{
    int v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

// A year written with `digits` digits: two digits read in 1950-2049.
int yearOf(int y, qsizetype digits)
{
    if (digits <= 2)
        return y < 50 ? 2000 + y : 1900 + y;
    return y;
}
} // namespace

QString DateText::monthAbbreviation(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(kMonths[month - 1]);
}

QString DateText::medium(const QDate &date)
{
    // A valid date by hand: every save writes one.
    if (date.isValid()) {
        const int day = date.day();
        const int year = ((date.year() % 100) + 100) % 100;
        const char *const month = kMonths[date.month() - 1];
        const char text[9] = {char('0' + day / 10), char('0' + day % 10), '-', month[0], month[1], month[2], '-',
                              char('0' + year / 10), char('0' + year % 10)};
        return QString::fromLatin1(text, 9);
    }
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(monthAbbreviation(date.month()))
        .arg(((date.year() % 100) + 100) % 100, 2, 10, QChar(u'0'));
}

std::optional<QDate> DateText::parseMedium(QStringView text)
{
    // By hand rather than by a regular expression: every journal and log
    // record goes through here when its file is read.
    text = text.trimmed();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    qsizetype i = 0;
    while (i < text.size() && i < 3 && isDigit(text[i]))
        ++i;
    const qsizetype dayDigits = i;
    if (dayDigits < 1 || dayDigits > 2 || text.size() - i < 7 || text[i] != u'-' || text[i + 4] != u'-')
        return std::nullopt;
    const QStringView monthText = text.sliced(i + 1, 3);
    for (QChar c : monthText) {
        if (!isLetter(c))
            return std::nullopt;
    }
    const QStringView yearText = text.sliced(i + 5);
    if (yearText.size() != 2 && yearText.size() != 4)
        return std::nullopt;
    for (QChar c : yearText) {
        if (!isDigit(c))
            return std::nullopt;
    }
    int month = 0;
    for (int m = 0; m < 12 && month == 0; ++m) {
        if (monthText.compare(QLatin1String(kMonths[m]), Qt::CaseInsensitive) == 0)
            month = m + 1;
    }
    if (month == 0)
        return std::nullopt;
    const QDate d(yearOf(digitsValue(yearText), yearText.size()), month, digitsValue(text.first(dayDigits)));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QDate> DateText::parseMedium(QByteArrayView bytes)
{
    // The form the program writes, "07-Dec-26", straight from the bytes;
    // anything else as its text.
    const char *t = bytes.data();
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (bytes.size() == 9 && digit(t[0]) && digit(t[1]) && t[2] == '-' && t[6] == '-' && digit(t[7])
        && digit(t[8])) {
        // The three letters as one number, in any case (setting bit 5 makes
        // a letter small and leaves no other byte a letter), against each
        // month's.
        const auto key = [](const char *c) {
            return (unsigned(uchar(c[0]) | 0x20) << 16) | (unsigned(uchar(c[1]) | 0x20) << 8) | (uchar(c[2]) | 0x20);
        };
        const unsigned letters = key(t + 3);
        for (int m = 0; m < 12; ++m) {
            if (letters == key(kMonths[m])) {
                const QDate d(yearOf((t[7] - '0') * 10 + (t[8] - '0'), 2), m + 1, (t[0] - '0') * 10 + (t[1] - '0'));
                if (!d.isValid())
                    return std::nullopt;
                return d;
            }
        }
        return std::nullopt;
    }
    return parseMedium(Windows1252::decode(bytes));
}

QString DateText::shortDate(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

std::optional<QDate> DateText::parseShort(QStringView text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(yearOf(m.capturedView(3).toInt(), m.capturedView(3).size()), m.capturedView(1).toInt(),
                  m.capturedView(2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString DateText::dayMonth(const QDate &date)
{
    return QStringLiteral("%1-%2").arg(date.day()).arg(monthAbbreviation(date.month()));
}

QString DateText::longDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

QString DateText::percent(double fraction)
{
    const double value = fraction * 100.0;
    if (!std::isfinite(value))
        return QString::number(value, 'f', 2) + u'%';
    // The shortest decimal text of the percentage, so that a tie is a tie
    // as the number is written (3.125, whatever its binary form), cut to
    // hundredths; a tie or more in the third decimal rounds away from zero.
    const QString text = QString::number(qAbs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    QString digits = whole + (decimals + QStringLiteral("00")).left(2);
    if (decimals.size() > 2 && decimals.at(2) >= u'5') {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits.at(i) == u'9'; --i)
            digits[i] = u'0';
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    const bool zero = digits.count(u'0') == digits.size();
    return (value < 0 && !zero ? QStringLiteral("-") : QString()) + digits.left(digits.size() - 2) + u'.'
           + digits.right(2) + u'%';
}

std::optional<QDate> DateText::parseAny(QStringView text)
{
    if (auto d = parseMedium(text))
        return d;
    if (auto d = parseShort(text))
        return d;
    const QDate iso = QDate::fromString(text.trimmed().toString(), Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}
