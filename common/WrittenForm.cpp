#include "WrittenForm.h"

#include <charconv>

namespace WrittenForm {

namespace {

// What stands between a form's kind and its numbers.
constexpr QByteArrayView kNewAt(", new at ");

} // namespace

QByteArray of(QByteArrayView kind, qsizetype begin, qsizetype end)
{
    // Made in one piece: a save makes a form for each file it writes.
    char first[24];
    char second[24];
    const qsizetype firstSize = std::to_chars(first, first + sizeof first, qint64(begin)).ptr - first;
    const qsizetype secondSize = std::to_chars(second, second + sizeof second, qint64(end)).ptr - second;
    QByteArray out;
    out.reserve(kind.size() + kNewAt.size() + firstSize + 1 + secondSize);
    out.append(kind).append(kNewAt).append(first, firstSize).append(' ').append(second, secondSize);
    return out;
}

std::optional<std::pair<qsizetype, qsizetype>> newRecord(QByteArrayView form, QByteArrayView kind, qsizetype size)
{
    if (!form.startsWith(kind) || !form.sliced(kind.size()).startsWith(kNewAt))
        return std::nullopt;
    const QByteArrayView numbers = form.sliced(kind.size() + kNewAt.size());
    const char *const last = numbers.data() + numbers.size();
    // Two whole numbers of digits alone, one blank between them.
    const auto whole = [last](const char *from, qint64 &value) -> const char * {
        if (from == last || *from < '0' || *from > '9')
            return nullptr;
        const auto [ptr, ec] = std::from_chars(from, last, value);
        return ec == std::errc() ? ptr : nullptr;
    };
    qint64 begin = 0;
    qint64 end = 0;
    const char *p = whole(numbers.data(), begin);
    if (!p || p == last || *p != ' ')
        return std::nullopt;
    p = whole(p + 1, end);
    if (!p || p != last || begin < 0 || begin >= end || end > size)
        return std::nullopt;
    return std::pair{qsizetype(begin), qsizetype(end)};
}

} // namespace WrittenForm
