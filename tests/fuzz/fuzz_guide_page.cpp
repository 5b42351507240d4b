#include "services/guide_page.h"

#include <QDateTime>

// The guide page scrapers and the entity decoding on any page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QDateTime noon(QDate(2026, 1, 31), QTime(15, 0), Qt::UTC);
    GuidePage::findOnAir(page, noon);
    GuidePage::decodeHtmlEntities(page);
    return 0;
}
