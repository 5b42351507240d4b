/*
 * Writes a PNG byte by byte: solidPng() takes the colour from a hash of the seed, compresses the
 * rows, and frames each part with appendChunk(), which adds the length and checksum that PNG
 * requires.
 */
#include "solid_png.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <array>

namespace {

quint32 crc32(const QByteArray &data)
{
    // Built on the first call and then reused; each entry is the CRC of one byte value, worked out
    // bit by bit.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    // The length counts the data alone, while the checksum covers type and data.
    appendBigEndian(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    appendBigEndian(png, crc32(typed));
}

} // namespace

QByteArray solidPng(const QString &seed, int size)
{
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
    QByteArray header;
    appendBigEndian(header, quint32(size));
    appendBigEndian(header, quint32(size));
    header.append(char(8)); // bit depth
    header.append(char(2)); // RGB
    header.append(3, char(0));

    // Each row is one filter byte plus three bytes per pixel: 289 bytes at size 96.
    QByteArray row(1, char(0)); // filter: none
    for (int x = 0; x < size; ++x)
        row.append(digest.left(3));
    // qCompress puts a four-byte length before the zlib stream that PNG wants.
    const QByteArray compressed = qCompress(row.repeated(size)).mid(4);

    // The explicit length fixes the signature at eight bytes.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}
