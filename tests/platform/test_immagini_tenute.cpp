// The pictures a window draws once and keeps (the article lists' banners) stay
// kept however much Qt's style puts in its own cache, which the program holds
// to a small size so that windows opened again and again do not grow it.
#include "platform/Pictures.h"

#include <QPixmap>
#include <QPixmapCache>
#include <gtest/gtest.h>

namespace {

TEST(ImmaginiTenute, OutliveTheStyleCachesLimit)
{
    const int prima = QPixmapCache::cacheLimit();
    platform::limitStyleCache();
    int disegni = 0;
    const auto disegna = [&] {
        ++disegni;
        QPixmap pm(600, 400); // about 1 MB, as large as a banner at ratio 2
        pm.fill(Qt::darkBlue);
        return pm;
    };
    const QString chiave = QStringLiteral("prova tenuta 600x400");
    const qint64 tenuta = platform::keptPicture(chiave, disegna).cacheKey();
    // What a style draws for a dozen windows' buttons and bars.
    for (int i = 0; i < 40; ++i) {
        QPixmap pm(128, 100);
        pm.fill(QColor(i, 0, 0));
        QPixmapCache::insert(QStringLiteral("prova stile %1").arg(i), pm);
    }
    EXPECT_EQ(platform::keptPicture(chiave, disegna).cacheKey(), tenuta);
    EXPECT_EQ(disegni, 1) << "the kept picture was drawn again";
    EXPECT_EQ(QPixmapCache::cacheLimit(), platform::kStyleCacheKb);
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(prima);
}

} // namespace
