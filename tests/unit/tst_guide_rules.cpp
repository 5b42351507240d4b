#include "app/app_config.h"
#include "services/guide_channel_map.h"
#include "services/guide_page.h"

#include <QRegularExpression>
#include <QTest>

using OptionalText = std::optional<QString>;

namespace {

QDateTime guideTime(int hour, int minute)
{
    // The guide's local time is UTC-3 whatever the machine's time zone.
    return QDateTime(QDate(2026, 12, 15), QTime(hour, minute), Qt::UTC).addSecs(3 * 3600);
}

QString slot(const QString &title, const QString &time)
{
    return QStringLiteral("<li><a href=\"#\" title=\"%1\">%1</a><div data-x=\"1\" class=\"lileft time\" "
                          "id=\"t\">%2</div>"
                          "</li>\n")
        .arg(title, time);
}

} // namespace

class TestGuideRules : public QObject
{
    Q_OBJECT

private slots:
    void channelIds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<OptionalText>("id");
        const auto row
            = [](const char *name, OptionalText id) { QTest::newRow(name) << QString(name) << id; };
        row("Globo News HD", "GLN");
        row("TV Globo SP", "GRD");
        row("ESPN 4 HD", "ES4");
        row("ESPN Extra", "ESP");
        row("SporTV 2", "SP2");
        row("sportv", "SPO");
        row("AMC Series", std::nullopt);
        row("AMC Séries", std::nullopt);
        row("AMC", "MGM");
        row("E!", "EET");
        row("E! HD", "EET");
        row("E!HD", std::nullopt);
        row("E! Entertainment", "EET");
        row("A&E", "MDO");
        row("a&amp;e HD", "MDO");
        row("Canal Rural", "RUR");
        row("Rural Boi", std::nullopt);
        row("Canal do Boi", "BOI");
        row("Studio Universal", "HAL");
        row("Igreja Universal", "C21");
        row("Universal TV", "USA");
        row("Discovery Home & Health", "HEA");
        row("Home & Health", "HEA");
        row("tnt séries", "TNS");
        row("TV Justiça", "JUS");
        row("HBO+", "HPL");
        row("Telecine Pipoca", "TC4");
        row("Premiere Clubes 3", "121");
        row("Canal Sete", "SET");
        row("Bis", "MSH");
        row("Canal Futura", "FUT");
        row("Record News", "RCN");
        row("Canal Desconhecido", std::nullopt);
        row("", std::nullopt);
    }
    void channelIds()
    {
        QFETCH(QString, name);
        QFETCH(OptionalText, id);
        QCOMPARE(guideChannelId(name), id);
        QCOMPARE(guideChannelId(name), id); // the remembered answer is the same
    }

    void logoUrls()
    {
        AppConfig config = AppConfig::defaults();
        config.guideLogoBaseUrl = QStringLiteral("http://guia.test/assets");
        AppConfig::setCurrent(config);
        QCOMPARE(guideLogoUrl(QStringLiteral("Globo News")),
                 OptionalText("http://guia.test/assets/logos/gln.png?v5.1.0"));
        QCOMPARE(guideLogoUrl(QStringLiteral("Premiere 2")),
                 OptionalText("http://guia.test/assets/logos/121.png?v5.1.0"));
        QCOMPARE(guideLogoUrl(QStringLiteral("Canal Desconhecido")), OptionalText());
    }

    void onAirMarkerWindow_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<OptionalText>("title");
        QTest::newRow("1500 characters before") << 1500 << OptionalText("Jornal Nacional");
        QTest::newRow("2500 characters before") << 2500 << OptionalText("Madrugada");
    }
    void onAirMarkerWindow()
    {
        QFETCH(int, distance);
        QFETCH(OptionalText, title);
        const QString head = slot(QStringLiteral("Madrugada"), QStringLiteral("00:00"));
        const QString attribute = QStringLiteral("<a title=\"Jornal Nacional\">");
        const QString html = head + attribute + QString(distance - attribute.size(), u'x')
            + QStringLiteral("<span class=\"noar\">AO VIVO</span>");
        QCOMPARE(GuidePage::findOnAir(html, guideTime(14, 5)), title);
    }

    void onAirTitleIsTrimmedAndDecoded()
    {
        const QString html = QStringLiteral("<a title=\"Antes\"></a><a title=\"  Tom &amp; Jerry \"></a>"
                                            "<span class=\"noar\">AO VIVO</span><a title=\"Depois\">");
        QCOMPARE(GuidePage::findOnAir(html, guideTime(14, 5)), OptionalText("Tom & Jerry"));
    }

    void timeSlotWalk_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<OptionalText>("title");
        QTest::newRow("14:05") << guideTime(14, 5) << OptionalText("Sessão da Tarde");
        QTest::newRow("14:00 exactly") << guideTime(14, 0) << OptionalText("Sessão da Tarde");
        QTest::newRow("12:00, before the first slot") << guideTime(12, 0) << OptionalText();
        QTest::newRow("past the untitled slot") << guideTime(14, 45) << OptionalText("Sessão da Tarde");
        QTest::newRow("after the last slot") << guideTime(23, 59) << OptionalText("Novela");
        QTest::newRow("UTC midnight is 21:00 there")
            << QDateTime(QDate(2026, 12, 16), QTime(0, 0), Qt::UTC) << OptionalText("Novela");
    }
    void timeSlotWalk()
    {
        QFETCH(QDateTime, now);
        QFETCH(OptionalText, title);
        // The 14:30 slot has no title within 800 characters before it and is skipped.
        const QString html = slot(QStringLiteral("Vale a Pena Ver de Novo"), QStringLiteral("13:00"))
            + slot(QStringLiteral("Sessão da Tarde"), QStringLiteral("14:00")) + QString(900, u' ')
            + QStringLiteral("<div class=\"lileft time\">14:30</div>")
            + slot(QStringLiteral("Novela"), QStringLiteral("15:00"));
        QCOMPARE(GuidePage::findOnAir(html, now), title);
    }

    // The hand-written scanners must find what the page patterns describe; a pattern search serves
    // as the reference on small pages shaped to trip them.
    void scannersAgreeWithThePatterns_data()
    {
        QTest::addColumn<QString>("html");
        const QString slotTag = QStringLiteral("<div class=\"lileft time\">");
        QTest::newRow("one-digit hour") << "<a title=\"A\">" + slotTag + "9:30</div>";
        QTest::newRow("three digits are no time") << "<a title=\"A\">" + slotTag + "123:45</div>";
        QTest::newRow("marker outside the tag")
            << "<a title=\"A\"><div id=\"x\">class=\"lileft time\">10:00</div>";
        QTest::newRow("marker in a later tag")
            << "<a title=\"A\"><div id=\"x\"><div class=\"lileft time\">10:00</div>";
        QTest::newRow("empty title then a title") << "<a title=\"\"title=\"B\">" + slotTag + "10:00</div>";
        QTest::newRow("unclosed title") << "<a title=\"B\"><a title=\"C>" + slotTag + "10:00</div>";
        QTest::newRow("subtitle counts too") << "<a subtitle=\"S\">" + slotTag + "10:00</div>";
        QTest::newRow("nested div opening") << "<a title=\"A\"><div <div class=\"lileft time\">8:15</div>";
        QTest::newRow("missing closing div") << "<a title=\"A\">" + slotTag + "10:00</dv>";
    }
    void scannersAgreeWithThePatterns()
    {
        QFETCH(QString, html);
        static const QRegularExpression timeSlot(
            QStringLiteral("<div[^>]*class=\"lileft time\"[^>]*>(\\d{1,2}):(\\d{2})</div>"));
        static const QRegularExpression titleAttribute(QStringLiteral("title=\"([^\"]+)\""));
        OptionalText expected;
        for (auto it = timeSlot.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch slot = it.next();
            OptionalText title;
            for (auto t = titleAttribute.globalMatch(html.left(slot.capturedStart(0))); t.hasNext();)
                title = t.next().captured(1);
            if (title)
                expected = title;
        }
        QCOMPARE(GuidePage::findByCurrentTime(html, guideTime(23, 0)), expected);
    }

    // A page of tags that never close once froze the interface for most of a minute.
    void unclosedTagsAreReadOnce()
    {
        const QString html = QStringLiteral("<div class=\"lileft time\"").repeated(27000) + u'>'
            + QStringLiteral("title=\"").repeated(20000);
        QCOMPARE(GuidePage::findOnAir(html, guideTime(14, 5)), OptionalText());
    }

    void entityDecoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("ampersand") << "Tom &amp; Jerry"
                                   << "Tom & Jerry";
        QTest::newRow("twice escaped entity ends as its character") << "a &amp;lt; b &amp;quot;"
                                                                    << "a < b \"";
        QTest::newRow("escaped ampersand entity") << "&amp;amp;"
                                                  << "&amp;";
        QTest::newRow("all known") << "&lt;b&gt; &quot;A&quot; &#39;B&#39; &apos;C&apos;&nbsp;!"
                                   << "<b> \"A\" 'B' 'C' !";
        QTest::newRow("unknown entities stay") << "&copy; & &amp"
                                               << "&copy; & &amp";
        QTest::newRow("no entity") << "Jornal"
                                   << "Jornal";
    }
    void entityDecoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(GuidePage::decodeHtmlEntities(text), decoded);
    }
};

QTEST_GUILESS_MAIN(TestGuideRules)
#include "tst_guide_rules.moc"
