/*
 * Generates the JSON answers for live channels, movies and series as text, drawing names, ids and
 * missing fields from a seeded generator. The category lists come straight from the tables; the
 * three entry lists are built whole on first request, kept, and returned by reference.
 * seriesInfo() is built again on each call, from the series index and not from the kept list. The
 * field helpers leave a comma after each value and the close helpers remove the last one, so they
 * work in pairs. Call setBaseUrl() before the first list is requested, since a kept list retains
 * its logo URLs.
 */
#include "catalogue.h"

#include <QDateTime>
#include <array>
#include <span>

namespace {

// SplitMix64: tiny, fast and the same on every platform (std distributions are not).
class Rng
{
public:
    explicit Rng(quint64 seed)
        : m_state(seed)
    {
    }
    // Each call moves the state on by one step, so a result depends on how many draws came before
    // it. Adding, removing or reordering a draw in a builder changes the entries after it.
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above zero, since it is the divisor. The result runs from 0 to n - 1.
    int below(int n) { return int(next() % quint64(n)); }
    bool percent(int p) { return below(100) < p; }
    template<typename T, size_t N> const T &pick(const std::array<T, N> &items)
    {
        return items[below(int(N))];
    }

private:
    quint64 m_state;
};

struct Category
{
    int id;
    const char *name;
};

// A live category with the base names its channels are built from. The span only points at one of
// the arrays below, which therefore has to outlive it.
struct Group
{
    int id;
    const char *name;
    std::span<const char *const> names;
};

constexpr std::array kOpen {"Globo SP HD", "Globo RJ HD", "Globo MG", "Globo RS",   "SBT HD",
                            "Record TV",   "Band",        "RedeTV!",  "TV Cultura", "TV Brasil"};
// The first four are the smallest catalogue's sports channels, the ones the demo day's matches name.
constexpr std::array kSports {"ESPN",     "SporTV",   "ESPN PLUS HD", "ESPN 4",  "ESPN 2",    "ESPN 3",
                              "SporTV 2", "SporTV 3", "BandSports",   "Combate", "TNT Sports"};
constexpr std::array kNews {"Globo News HD", "CNN Brasil", "Band News", "Record News", "Jovem Pan News"};
constexpr std::array kFilms {"Telecine Premium",
                             "Telecine Action",
                             "HBO",
                             "HBO 2",
                             "Warner Channel",
                             "Sony Channel",
                             "AXN",
                             "Megapix",
                             "TNT",
                             "Universal TV"};
constexpr std::array kKids {"Cartoon Network", "Discovery Kids", "Gloob", "Nickelodeon", "Disney Channel"};
constexpr std::array kDocs {"Discovery Channel", "History", "National Geographic", "Animal Planet"};
constexpr std::array kPremiere {"Premiere Clubes", "Premiere 2", "Premiere 3", "Premiere 4"};
constexpr std::array kAllDay {"24H Chaves", "24H Os Simpsons", "24H Eu, a Patroa e as Crianças",
                              "24H Todo Mundo Odeia o Chris"};
constexpr std::array kVariety {"Multishow", "GNT", "Viva", "Canal Brasil", "Comedy Central"};
constexpr std::array kUhd {"Globo 4K", "SporTV 4K", "Travel Box 4K"};
// Used by both group 11 and group 12, so the two carry the same channel names.
constexpr std::array kAdultLive {"Playboy TV", "Sexy Hot", "Venus", "Private"};

const std::array<Group, 12> kLiveGroups {{
    {1, "📺 CANAIS | Abertos", kOpen},
    {2, "📺 CANAIS | Esportes", kSports},
    {3, "📺 CANAIS | Notícias", kNews},
    {4, "📺 CANAIS | Filmes e Séries", kFilms},
    {5, "🧸 CANAIS | Infantis", kKids},
    {6, "📺 CANAIS | Documentários", kDocs},
    {7, "⚽ PREMIERE FC", kPremiere},
    {8, "Canais 24 Horas", kAllDay},
    {9, "BR: Variedades", kVariety},
    {10, "4K | UHD", kUhd},
    {11, "Adultos +18", kAdultLive},
    {12, "XXX | Adultos", kAdultLive},
}};

// The first entry stays empty so that a group's first pass over its names leaves them undecorated.
constexpr std::array kChannelSuffixes {"", " HD", " FHD", " SD", " 4K", " H265", " [Alt]"};

// Order matters here: buildMovies() leaves out the last two rows for famous titles and treats ids
// from 111 up as adult. A new ordinary group belongs before those two rows, with an id below 111.
constexpr std::array<Category, 12> kMovieGroups {{
    {101, "🎬 FILMES | Ação"},
    {102, "🎬 FILMES | Comédia"},
    {103, "🎬 FILMES | Drama"},
    {104, "🎬 FILMES | Terror"},
    {105, "FILMES | Lançamentos"},
    {106, "Filmes 4K"},
    {107, "Filmes Nacionais"},
    {108, "Infantil | Animação"},
    {109, "Documentários"},
    {110, "Coletânea: Matrix"},
    {111, "Adultos +18"},
    {112, "XXX"},
}};

// Taken by index for the first 20 titles; generated titles start after them.
constexpr std::array kFamousMovies {"Matrix (1999)",
                                    "1917 (2019)",
                                    "Cidade de Deus (2002)",
                                    "Tropa de Elite (2007)",
                                    "O Auto da Compadecida (2000)",
                                    "Central do Brasil (1998)",
                                    "Bacurau (2019)",
                                    "Interestelar (2014)",
                                    "Vingadores: Ultimato (2019)",
                                    "O Poderoso Chefão (1972)",
                                    "Toy Story (1995)",
                                    "Procurando Nemo (2003)",
                                    "Coringa (2019)",
                                    "Parasita (2019)",
                                    "Duna (2021)",
                                    "Oppenheimer (2023)",
                                    "Top Gun: Maverick (2022)",
                                    "Ainda Estou Aqui (2024)",
                                    "Divertida Mente 2 (2024)",
                                    "Matrix Reloaded (2003)"};

constexpr std::array kTitleNouns {"O Segredo",   "A Cidade",     "O Caminho", "A Noite",    "O Herói",
                                  "A Guerra",    "O Mar",        "A Sombra",  "A Missão",   "O Jogo",
                                  "A Fronteira", "O Último Voo", "A Casa",    "O Silêncio", "A Promessa",
                                  "O Resgate",   "A Lenda",      "O Código",  "A Ilha",     "O Destino",
                                  "A Fuga",      "O Tesouro",    "A Viagem",  "O Inverno"};
constexpr std::array kTitleTails {"do Norte",  "da Meia-Noite",    "Sem Fim", "em Chamas",    "de Ferro",
                                  "do Amanhã", "Proibido",         "Final",   "das Estrelas", "do Sertão",
                                  "de Prata",  "Perdido no Tempo", "no Gelo", "da Floresta",  "Secreto",
                                  "de Sangue", "do Deserto",       "Eterno",  "Selvagem",     "do Passado"};
// Entry 0 stands for the plain name. buildMovies() skips it when a later copy picks its suffix, so
// that copy is not named like the first one.
constexpr std::array kCopySuffixes {"",    " [L]", " [L] 4K", " DUB",      " LEG",
                                    " 4K", " FHD", " HD",     " (Dublado)"};
// The first movie gets one copy for each entry, so its number of copies follows the length of this
// array.
constexpr std::array kFirstCopies {"", " [L] 4K", " DUB", " LEG"};
constexpr std::array kAdultTitles {"Noite Quente", "Encontro Proibido", "Sessão Privada", "Desejo Secreto"};

constexpr std::array<Category, 9> kSeriesGroups {{
    {201, "SÉRIES | Netflix"},
    {202, "SÉRIES | HBO Max"},
    {203, "SÉRIES | Amazon Prime"},
    {204, "Novelas"},
    {205, "Animes"},
    {206, "Doramas"},
    {207, "Séries Infantis"},
    {208, "Séries Nacionais"},
    {209, "Adultos +18"},
}};

constexpr std::array kFamousSeries {"Breaking Bad (2008)",
                                    "La Casa de Papel (2017)",
                                    "Sintonia (2019)",
                                    "3% (2016)",
                                    "Cidade Invisível (2021)",
                                    "Chaves (1973)",
                                    "Game of Thrones (2011)",
                                    "The Last of Us (2023)",
                                    "Stranger Things (2016)",
                                    "Round 6 (2021)",
                                    "Dark (2017)",
                                    "Naruto Shippuden (2007)",
                                    "One Piece (1999)",
                                    "Pantanal (2022)",
                                    "Avenida Brasil (2012)"};

// Writes a quoted JSON string, escaping quotes, backslashes and newlines. Other bytes pass
// unchanged, so the text has to be UTF-8 without further control characters.
void appendString(QByteArray &out, const QByteArray &utf8)
{
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    out += '"';
}

void appendField(QByteArray &out, const char *key, const QByteArray &utf8)
{
    out += '"';
    out += key;
    out += "\":";
    appendString(out, utf8);
    out += ',';
}

// raw goes in unescaped and must already be valid JSON, such as null, [] or a text with its
// quotes.
void appendRawField(QByteArray &out, const char *key, const QByteArray &raw)
{
    out += '"';
    out += key;
    out += "\":";
    out += raw;
    out += ',';
}

// Ends an object whose last field left a trailing comma.
void closeObject(QByteArray &out)
{
    if (out.endsWith(','))
        out.chop(1);
    // The comma after the brace lets another element or field follow; whoever closes the
    // surrounding array or object removes it.
    out += "},";
}

// Unlike closeObject() this leaves no comma behind, so a caller that goes on has to add one. With
// no entries there is nothing to chop and "[" becomes "[]".
void closeArray(QByteArray &out)
{
    if (out.endsWith(','))
        out.chop(1);
    out += ']';
}

// Most ids are texts, some numbers, as real panels mix them.
QByteArray idValue(qint64 id, Rng &rng, int numericPercent)
{
    // numericPercent is the chance of a bare number: stream ids pass 85 and are mostly numbers,
    // category ids pass 10 and are mostly texts.
    const QByteArray digits = QByteArray::number(id);
    return rng.percent(numericPercent) ? digits : '"' + digits + '"';
}

// Serves both Group and Category, because it reads nothing but id and name.
template<typename Groups> QByteArray categoriesJson(const Groups &groups)
{
    QByteArray out = "[";
    for (const auto &group : groups) {
        out += "{\"category_id\":\"" + QByteArray::number(group.id) + "\",\"category_name\":";
        appendString(out, group.name);
        out += ",\"parent_id\":0},";
    }
    closeArray(out);
    return out;
}

// The category fields of one entry: by "category_id", by "category_ids" only, or none at all.
void appendCategory(QByteArray &out, int categoryId, Rng &rng, int index)
{
    // The first entries show every form even in the smallest catalogue.
    constexpr std::array kFirstForms {50, 50, 0, 50, 4, 10, 50, 50, 50, 12};
    // Drawn even when the table below decides, so this step uses up one number whatever the index
    // is.
    const int draw = rng.below(100);
    // For the first ten entries the roll is fixed: index 2 gets no category, index 4 the unknown
    // one, indexes 5 and 9 only "category_ids", the others a "category_id". Later entries hit
    // these forms in 4, 2, 8 and 86 of 100 draws.
    const int roll = index < int(kFirstForms.size()) ? kFirstForms[index] : draw;
    if (roll < 4)
        return; // no category at all: the entry lands in "Sem categoria"
    if (roll < 6)
        return appendRawField(out, "category_id", "\"999\""); // a category the list does not name
    if (roll < 14) {
        appendRawField(out, "category_id", "null");
        return appendRawField(out, "category_ids", "[" + QByteArray::number(categoryId) + "]");
    }
    appendRawField(out, "category_id", idValue(categoryId, rng, 10));
    if (rng.percent(30))
        appendRawField(out, "category_ids", "[" + QByteArray::number(categoryId) + "]");
}

QByteArray movieTitle(int index, Rng &rng)
{
    if (index < int(kFamousMovies.size()))
        return kFamousMovies[index];
    // The range is 1970 to 2024, since below(55) ends at 54.
    const QByteArray year = QByteArray::number(1970 + rng.below(55));
    return QByteArray(rng.pick(kTitleNouns)) + ' ' + rng.pick(kTitleTails) + " (" + year + ')';
}

// Gives each value its own starting point for a generator. The multiplier is odd, so different
// values cannot fall on the same product in 64 bits, and neighbouring ones end up far apart.
quint64 mix(quint64 seed, quint64 value)
{
    return Rng(seed ^ (value * 0xD1B54A32D192ED03ull)).next();
}

} // namespace

std::optional<CatalogueSize> CatalogueSize::fromName(const QString &name)
{
    if (name == QLatin1String("small"))
        return CatalogueSize {40, 60, 12};
    if (name == QLatin1String("medium"))
        return CatalogueSize {2000, 20000, 4000};
    if (name == QLatin1String("large"))
        return CatalogueSize {10000, 150000, 30000};
    bool ok = false;
    const int count = name.toInt(&ok);
    // Zero is accepted and gives empty lists. The upper limit keeps the products below within an
    // int: 1000000 gives 15000000 movies.
    if (!ok || count < 0 || count > 1000000)
        return std::nullopt;
    // For example "100" gives 100 live channels, 1500 movies and 300 series.
    return CatalogueSize {count, count * 15, count * 3};
}

Catalogue::Catalogue(CatalogueSize size, quint64 seed)
    : m_size(size)
    , m_seed(seed)
{
}

QByteArray Catalogue::liveCategories() const
{
    return categoriesJson(kLiveGroups);
}

QByteArray Catalogue::movieCategories() const
{
    return categoriesJson(kMovieGroups);
}

QByteArray Catalogue::seriesCategories() const
{
    return categoriesJson(kSeriesGroups);
}

const QByteArray &Catalogue::liveStreams()
{
    // Built once and not replaced afterwards, so the returned reference stays good for as long as
    // the catalogue lives. movies() and seriesList() work the same way.
    if (!m_live)
        m_live = buildLive();
    return *m_live;
}

const QByteArray &Catalogue::movies()
{
    if (!m_movies)
        m_movies = buildMovies();
    return *m_movies;
}

const QByteArray &Catalogue::seriesList()
{
    if (!m_series)
        m_series = buildSeries();
    return *m_series;
}

QByteArray Catalogue::buildLive() const
{
    // Each builder mixes its own constant into the seed, so the lists draw from separate sequences
    // and neither the order in which they are requested nor the length of one changes another.
    Rng rng(m_seed ^ 0x11);
    QByteArray out = "[";
    out.reserve(m_size.live * 260);
    std::array<int, kLiveGroups.size()> used {};
    for (int i = 0; i < m_size.live; ++i) {
        // Groups take turns, so even a short list reaches all twelve once it has 12 entries.
        const size_t g = size_t(i) % kLiveGroups.size();
        const Group &group = kLiveGroups[g];
        // n counts the entries this group already has and round the complete passes over its
        // names. In "PREMIERE FC" with 4 names, n = 5 gives round 1 and name 1, "Premiere 2 HD".
        const int n = used[g]++;
        const int bases = int(group.names.size());
        const int round = n / bases;
        QByteArray name = group.names[n % bases];
        name += kChannelSuffixes[round % kChannelSuffixes.size()];
        // After all seven suffixes are used up a number keeps names apart: n = 28 in the same
        // group is round 7, which gives the empty suffix and 7 / 7 + 1, so "Premiere Clubes 2".
        if (round >= int(kChannelSuffixes.size()))
            name += ' ' + QByteArray::number(round / kChannelSuffixes.size() + 1);

        out += "{\"num\":" + QByteArray::number(i + 1) + ',';
        appendField(out, "name", name);
        appendRawField(out, "stream_type", "\"live\"");
        appendRawField(out, "stream_id", idValue(i + 1, rng, 85));
        // Of 100 draws 70 give a PNG logo, 10 an empty text, 5 an SVG and 5 null; the last 10
        // leave the field out. A client has to cope with each of these forms.
        const int icon = rng.below(100);
        if (icon < 70)
            appendField(out, "stream_icon", m_baseUrl + "/logos/" + QByteArray::number(i % 4) + ".png");
        else if (icon < 80)
            appendField(out, "stream_icon", "");
        else if (icon < 85)
            appendField(out, "stream_icon", m_baseUrl + "/logos/canal.svg");
        else if (icon < 90)
            appendRawField(out, "stream_icon", "null");
        appendRawField(out, "epg_channel_id", "null");
        appendField(out, "added", QByteArray::number(1600000000 + rng.below(100000000)));
        appendCategory(out, group.id, rng, i);
        appendRawField(out, "tv_archive", "0");
        closeObject(out);
    }
    closeArray(out);
    return out;
}

QByteArray Catalogue::buildMovies() const
{
    Rng rng(m_seed ^ 0x22);
    QByteArray out = "[";
    // The cast has to come before the multiplication: 15000000 movies times 330 is 4950000000,
    // more than a 32-bit int holds.
    out.reserve(qsizetype(m_size.movies) * 330);
    // title counts distinct films while i counts list entries. Only the copy loop advances i, and
    // it runs at least once for each title, so the outer loop comes to its end.
    int title = 0;
    for (int i = 0; i < m_size.movies;) {
        const bool famous = title < int(kFamousMovies.size());
        // The last two groups are the adult ones; famous titles stay out of them.
        const int groupCount = int(kMovieGroups.size()) - (famous ? 2 : 0);
        const auto &[groupId, groupName] = kMovieGroups[rng.below(groupCount)];
        // Follows from the group id, so it can be true only once the famous titles are used up.
        // Adult names carry the title number, which keeps repeated picks from the four base names
        // apart.
        const bool adult = groupId >= 111;
        const QByteArray base = adult ? QByteArray(rng.pick(kAdultTitles)) + " " + QByteArray::number(title)
                                      : movieTitle(title, rng);
        // Counted up before the copies are made, so title == 1 below means the first film and no
        // longer the second.
        ++title;
        // The first titles come in several copies, as resellers list them.
        const int copies = title == 1 ? int(kFirstCopies.size()) : 1 + rng.below(3);
        // The size limit is checked here too, so the last title may end with fewer copies than
        // drawn.
        for (int c = 0; c < copies && i < m_size.movies; ++c, ++i) {
            // The first copy of a later title keeps the plain name; the others take suffixes 1 to
            // 8 in turn. With title = 2, copy 1 gets 1 + 3 % 8 = 4, " LEG", and copy 2 gets " 4K".
            const QByteArray name = base
                + (title == 1   ? kFirstCopies[c]
                       : c == 0 ? ""
                                : kCopySuffixes[1 + (c + title) % (kCopySuffixes.size() - 1)]);
            out += "{\"num\":" + QByteArray::number(i + 1) + ',';
            appendField(out, "name", name);
            appendRawField(out, "stream_type", "\"movie\"");
            appendRawField(out, "stream_id", idValue(100000 + i, rng, 85));
            if (rng.percent(90))
                appendField(out, "stream_icon", m_baseUrl + "/logos/" + QByteArray::number(i % 4) + ".png");
            appendRawField(out, "rating", "\"7.5\"");
            // The date comes as a text in 80 of 100 draws, as a number in 8 and as "0" in 4; in
            // the other 8 the field is missing.
            const int added = rng.below(100);
            if (added < 80)
                appendField(out, "added", QByteArray::number(1262304000 + rng.below(470000000)));
            else if (added < 88)
                appendRawField(out, "added", QByteArray::number(1262304000 + rng.below(470000000)));
            else if (added < 92)
                appendField(out, "added", "0");
            // Goes by list entry, not by title, so copies of one film can differ: entry 2, the "
            // DUB" copy of the first film, has no category while its siblings do.
            appendCategory(out, groupId, rng, i);
            // The extension is mp4 in 70 of 100 draws, mkv in 15 and empty in 7; in the other 8
            // the field is missing.
            const int extension = rng.below(100);
            if (extension < 70)
                appendField(out, "container_extension", "mp4");
            else if (extension < 85)
                appendField(out, "container_extension", "mkv");
            else if (extension < 92)
                appendField(out, "container_extension", "");
            appendRawField(out, "custom_sid", "null");
            appendField(out, "direct_source", "");
            closeObject(out);
        }
    }
    closeArray(out);
    return out;
}

QByteArray Catalogue::buildSeries() const
{
    Rng rng(m_seed ^ 0x33);
    QByteArray out = "[";
    out.reserve(qsizetype(m_size.series) * 420);
    for (int i = 0; i < m_size.series; ++i) {
        const auto &[groupId, groupName] = kSeriesGroups[rng.below(int(kSeriesGroups.size()))];
        // The famous series come first, in table order; the rest are put together from the movie
        // title parts, with ": A Série" to tell them from films.
        QByteArray name = i < int(kFamousSeries.size()) ? QByteArray(kFamousSeries[i])
                                                        : QByteArray(rng.pick(kTitleNouns)) + ' '
                + rng.pick(kTitleTails) + ": A Série (" + QByteArray::number(1990 + rng.below(35)) + ')';
        out += "{\"num\":" + QByteArray::number(i + 1) + ',';
        appendField(out, "name", name);
        // seriesInfo() turns this id back into the index by subtracting 500000, so the two offsets
        // have to change together.
        appendRawField(out, "series_id", idValue(500000 + i, rng, 80));
        if (rng.percent(92))
            appendField(out, "cover", m_baseUrl + "/logos/" + QByteArray::number(i % 4) + ".png");
        appendField(out, "plot", "Uma história sobre " + name + ".");
        appendField(out, "cast", "Elenco de exemplo");
        appendField(out, "genre", "Drama");
        appendField(out, "releaseDate", "2020-01-01");
        appendField(out, "last_modified", QByteArray::number(1600000000 + rng.below(100000000)));
        appendField(out, "rating", "8");
        appendRawField(out, "backdrop_path", "[]");
        // About 4 in 100 series carry no category at all.
        if (!rng.percent(4))
            appendRawField(out, "category_id", idValue(groupId, rng, 10));
        closeObject(out);
    }
    closeArray(out);
    return out;
}

std::optional<QByteArray> Catalogue::seriesInfo(const QString &seriesId) const
{
    bool ok = false;
    const int index = seriesId.toInt(&ok) - 500000;
    // Only ids the list contains are answered. With 12 series that is 500000 to 500011; 500012
    // gives none, as does a text that is not a number.
    if (!ok || index < 0 || index >= m_size.series)
        return std::nullopt;
    // Seeding from the index makes the answer for one series the same whichever others were asked
    // for before, and needs no built list.
    Rng rng(mix(m_seed, quint64(index)));
    const int seasons = 1 + rng.below(4);
    const bool specials = rng.percent(30);
    // Series with an odd index list their seasons and episodes backwards, so a client cannot rely
    // on the order of arrival.
    const bool reversed = index % 2 == 1;

    QByteArray out = "{\"seasons\":[";
    // Season 0 holds the specials and is skipped when there are none. With 3 seasons the order is
    // 0, 1, 2, 3, or 3, 2, 1, 0 when reversed.
    for (int k = 0; k <= seasons; ++k) {
        const int number = reversed ? seasons - k : k;
        if (number == 0 && !specials)
            continue;
        out += "{\"season_number\":" + QByteArray::number(number) + ',';
        // Specials are always named; about half of the other seasons come without a name, and the
        // client has to make one up.
        if (number == 0)
            appendField(out, "name", "Especiais");
        else if (rng.percent(50))
            appendField(out, "name", "Temporada " + QByteArray::number(number));
        appendField(out, "air_date", QByteArray::number(2000 + number) + "-03-01");
        appendField(out, "cover", m_baseUrl + "/logos/" + QByteArray::number(number % 4) + ".png");
        appendRawField(out, "episode_count", QByteArray::number(3 + number));
        closeObject(out);
    }
    closeArray(out);
    out += ",\"info\":{";
    appendField(out, "name", "Série " + seriesId.toUtf8());
    appendField(out, "cover", m_baseUrl + "/logos/0.png");
    appendField(out, "plot", "Sinopse de exemplo.");
    appendField(out, "cast", "Elenco de exemplo");
    appendField(out, "director", "Direção de exemplo");
    appendField(out, "genre", "Drama");
    appendField(out, "rating", "8");
    appendRawField(out, "backdrop_path", "[]");
    // Leaves "}," behind, which is why "episodes" follows without a comma of its own.
    closeObject(out);
    out += "\"episodes\":{";
    // The keys of this object ascend even in a reversed series; only the episodes within a season
    // are turned round.
    for (int season = specials ? 0 : 1; season <= seasons; ++season) {
        out += '"' + QByteArray::number(season) + "\":[";
        const int count = 3 + rng.below(8);
        for (int e = 0; e < count; ++e) {
            // Episodes arrive out of order in some seasons; numbers may be texts.
            const int number = reversed ? count - e : e + 1;
            // The parts cannot run into each other, as season is at most 4 and number at most 10:
            // index 7, season 2, episode 5 gives 7205. The cast is needed because index * 1000 can
            // exceed a 32-bit int.
            const QByteArray id = QByteArray::number(qint64(index) * 1000 + season * 100 + number);
            out += '{';
            appendField(out, "id", id);
            appendRawField(out, "episode_num",
                           rng.percent(50) ? QByteArray::number(number)
                                           : '"' + QByteArray::number(number) + '"');
            appendField(out, "title", "Episódio " + QByteArray::number(number));
            appendField(out, "container_extension", rng.percent(80) ? "mp4" : "mkv");
            appendField(out, "direct_source", "");
            appendRawField(out, "season", QByteArray::number(season));
            out += "\"info\":{";
            appendField(out, "movie_image", m_baseUrl + "/logos/" + QByteArray::number(number % 4) + ".png");
            appendField(out, "plot", "Resumo do episódio " + QByteArray::number(number) + ".");
            // Only the last digit of the minutes varies: episode 7 lasts 00:47:00 and episode 10
            // lasts 00:40:00.
            appendField(out, "duration", "00:4" + QByteArray::number(number % 10) + ":00");
            // Two objects end here: the first call closes "info", the second drops the comma that
            // left and closes the episode.
            closeObject(out);
            closeObject(out);
        }
        closeArray(out);
        out += ',';
    }
    // Removes the comma after the last season; the two braces then close "episodes" and the whole
    // answer.
    if (out.endsWith(','))
        out.chop(1);
    out += "}}";
    return out;
}
