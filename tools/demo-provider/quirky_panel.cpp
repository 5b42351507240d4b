/*
 * Builds fixed JSON pages for one panel account, with a login page whose expiry is worked out at
 * each request. answer() picks the body by action, takes series details from seriesInfo(), and
 * wraps each body through page(), so an odd request also ends in status 200. Nothing is kept
 * between calls. Ids tie the pages together, though their JSON type changes from one page to the
 * next.
 */
#include "quirky_panel.h"

#include <QDateTime>

namespace {

Reply page(QByteArray body)
{
    return Reply {200, "text/html", std::move(body)};
}

QByteArray login()
{
    // The expiry is in Unix seconds, 365 days after the current call, so the account does not run
    // out. It goes into the JSON without quotes, as a number.
    const QByteArray expiry = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 365 * 24 * 3600);
    return R"({"user_info":{"username":"php","auth":1,"status":"Active","exp_date":)" + expiry
        + R"(,"max_connections":2,"active_cons":null,"message":null},"server_info":[]})";
}

// Series 1: "episodes" as a list of season lists carrying their "season"; "info" and an episode's
// "info" as []; a title and a rating as numbers; empty paths. Series 2: no episodes at all ([]).
// Series 3: season lists without "season", numbered by position.
QByteArray seriesInfo(const QString &seriesId)
{
    // Positions 0 and 1 of this list hold seasons 2 and 3, so a reader that counts positions gets
    // the wrong season. The first list also writes its season once as 2 and once as "2".
    if (seriesId == QLatin1String("1"))
        return R"({"seasons":[],"info":[],"episodes":[)"
               R"([{"id":"102","episode_num":"2","season":2,"title":"Café","container_extension":"mkv",)"
               R"("direct_source":"","info":{"movie_image":"","duration":2700,"plot":null,"rating":7}},)"
               R"({"id":101,"episode_num":1,"season":"2","title":1984,"info":[]}],)"
               R"([{"id":"301","episode_num":1,"season":3,"title":"Três","info":{"duration_secs":60}}]]})";
    if (seriesId == QLatin1String("2"))
        return R"({"seasons":[{"season_number":1,"name":2021,"cover":null}],)"
               R"("info":{"name":"Série vazia","rating":8.5,"cover":"","backdrop_path":[]},"episodes":[]})";
    // This is also the fallback: an empty or unlisted id gets the answer of series 3.
    return R"({"seasons":null,"info":{"rating_5based":4},"episodes":[[{"id":11,"episode_num":1,)"
           R"("title":"Um"}],[{"id":21,"episode_num":1,"title":"Dois"}]]})";
}

} // namespace

Reply QuirkyPanel::answer(const QString &action, const QString &seriesId)
{
    if (action.isEmpty())
        return page(login());
    // The byte-order mark sits in its own ordinary literal because a raw literal would keep the
    // backslashes as text.
    if (action == QLatin1String("get_live_categories"))
        return page("\xEF\xBB\xBF"
                    R"([{"category_id":1,"category_name":"Notícias","parent_id":0},)"
                    R"({"category_id":"2","category_name":2024,"parent_id":null}])");
    // Stream "11" has a null category_id and names its category only in category_ids, as the
    // number 2, while the category page writes that id as the text "2".
    if (action == QLatin1String("get_live_streams"))
        return page(R"([{"num":1,"name":"Jornal Ação","stream_id":10,"stream_icon":"","category_id":1},)"
                    R"({"num":2,"name":24,"stream_id":"11","stream_icon":null,"category_id":null,)"
                    R"("category_ids":[2]}])");
    if (action == QLatin1String("get_vod_categories"))
        return page("[]");
    if (action == QLatin1String("get_vod_streams"))
        return page(R"([{"name":"Filme Ímpar","stream_id":20,"stream_icon":null,"added":1700000000,)"
                    R"("category_id":null,"container_extension":null}])");
    if (action == QLatin1String("get_series_categories"))
        return page(R"([{"category_id":5,"category_name":"Séries"}])");
    if (action == QLatin1String("get_series"))
        return page(R"([{"series_id":1,"name":"Série Café","cover":"","category_id":5},)"
                    R"({"series_id":"2","name":"Série vazia","cover":null,"category_id":"5"},)"
                    R"({"series_id":3,"name":"Série posição","category_id":5}])");
    if (action == QLatin1String("get_series_info"))
        return page(seriesInfo(seriesId));
    return page("[]");
}
