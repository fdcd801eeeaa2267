/*
 * Converts between the bytes of Windows code pages and QString for the RTF code. Code page 1252
 * has its own table-driven decoder and encoder. Other pages go through QStringDecoder under a name
 * chosen from the page number, and fall back to 1252 when Qt has no decoder for that name.
 */
#include "app/rtf/CodePage.h"

#include <QStringDecoder>

#include <array>

namespace {

// Code page 1252 from 0x80 to 0x9F; the rest is Latin-1. 0 marks an unused byte.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Each byte becomes exactly one UTF-16 unit, so the string is sized to the input up front and
// filled without reallocation. Bytes outside 0x80 to 0x9F keep their own value as the code point,
// and table entries of 0 give U+FFFD.
QString decodeWindows1252(const QByteArray& bytes)
{
    // One character for each byte, written in place: a diary holds millions.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t c = kWindows1252High[b - 0x80];
            *out++ = c ? c : char16_t(QChar::ReplacementCharacter);
        } else {
            *out++ = static_cast<char16_t>(b);
        }
    }
    return text;
}

QByteArray codecName(int codePage)
{
    // Chooses the decoder name for a page number. A page without a case of its own is tried as
    // "windows-" followed by its number, so 1251 gives "windows-1251".
    switch (codePage) {
    case 65001:
        return "UTF-8";
    case 10000:
        return "macintosh";
    case 437:
    case 850:
    case 852:
    case 866:
        return "IBM" + QByteArray::number(codePage);
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "EUC-KR";
    case 950:
        return "Big5";
    case 874:
        return "windows-874";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

int Rtf::codePageOfCharset(int charset)
{
    // Charset numbers without a case give 0, which callers read as the document's own page.
    switch (charset) {
    case 0: // ANSI: the Western page, whatever the document's page
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

QString Rtf::decode(const QByteArray& bytes, int codePage)
{
    // Page 1252, zero, negative and out-of-range numbers never reach QStringDecoder.
    if (codePage == 1252 || codePage <= 0 || codePage > 65535)
        return decodeWindows1252(bytes);
    // Stateless decoding carries nothing between calls; the caller passes the whole byte run in a
    // single call.
    QStringDecoder decoder(codecName(codePage).constData(), QStringDecoder::Flag::Stateless);
    // isValid is false when Qt has no decoder for the name; such pages decode as 1252.
    if (!decoder.isValid())
        return decodeWindows1252(bytes);
    return decoder.decode(bytes);
}

int Rtf::windows1252Byte(char16_t c)
{
    // ASCII and 0xA0 to 0xFF encode as themselves. A 0 input returns here, so the zero entries of
    // the table can never match the search below.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == c)
            return static_cast<int>(0x80 + i);
    }
    // The characters 0x80 to 0x9F themselves, and every character absent from the table, have no
    // byte.
    return -1;
}
