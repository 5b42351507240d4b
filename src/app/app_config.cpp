/*
 * Loads the program's settings from a JSON file over built-in defaults, holds the one process-wide
 * copy, and writes back to the file in two cases: to protect a preset password found in plain
 * text, and to forget the preset account. Loading reads every key through a Reader, which throws
 * on a wrong type, so a file is taken as a whole or not at all. Both writes go through one helper
 * that reads the file afresh and changes only its profile object. The filePath kept in the
 * configuration decides whether the later write may happen.
 */
#include "app/app_config.h"

#include "platform/secret_protection.h"
#include "utils/app_error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>

Q_LOGGING_CATEGORY(lcConfig, "tuvora.config")

namespace {

const QString profileKey = QStringLiteral("profile");
const QString passwordKey = QStringLiteral("xtreamPassword");

// The static is built from the defaults on the first call, so current() works before setCurrent()
// has run. setCurrent() assigns into this same object: references obtained earlier stay valid and
// see the new values.
AppConfig &storage()
{
    static AppConfig config = AppConfig::defaults();
    return config;
}

// A configuration file that cannot be used as written; the text names the offending key.
struct MalformedConfig
{
    QString problem;
};

// Reads one optional key: absent or null keeps the default, a value of another type rejects the file.
class Reader
{
public:
    // Keeps a reference to the object, not a copy, so the caller's object must outlive the Reader.
    // The prefix only serves the error texts.
    Reader(const QJsonObject &object, QString prefix)
        : m_object(object)
        , m_prefix(std::move(prefix))
    {
    }

    void text(const char *key, QString &target) const
    {
        if (const QJsonValue value = present(key); !value.isUndefined()) {
            if (!value.isString())
                reject(key, "a text");
            target = value.toString();
        }
    }

    void boolean(const char *key, bool &target) const
    {
        if (const QJsonValue value = present(key); !value.isUndefined()) {
            if (!value.isBool())
                reject(key, "true or false");
            target = value.toBool();
        }
    }

    void servers(const char *key, QList<DnsEntry> &target) const
    {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return;
        if (!value.isArray())
            reject(key, "a list of servers");
        // Gathered apart from the target, which is replaced only once every element has been read.
        // An empty array is a valid value and replaces the default with no servers.
        QList<DnsEntry> entries;
        for (const QJsonValue &element : value.toArray()) {
            if (!element.isObject())
                reject(key, "a list of servers");
            try {
                entries.append(DnsEntry::fromJson(element.toObject()));
            } catch (const AppException &error) {
                // Rethrown as MalformedConfig, the type load() catches around the parsing, with
                // the key added to the entry's own message.
                throw MalformedConfig {QStringLiteral("\"%1%2\": %3").arg(m_prefix, key, error.message())};
            }
        }
        target = entries;
    }

    QJsonObject object(const char *key) const
    {
        const QJsonValue value = present(key);
        if (value.isUndefined())
            return {};
        if (!value.isObject())
            reject(key, "an object");
        return value.toObject();
    }

private:
    // Folds null into undefined, the value Qt returns for an absent key, so callers need a single
    // test for "keep the default".
    QJsonValue present(const char *key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
    }

    [[noreturn]] void reject(const char *key, const char *expected) const
    {
        // For example, the prefix "profile." and the key "autoLogin" give: "profile.autoLogin"
        // must be true or false.
        throw MalformedConfig {QStringLiteral("\"%1%2\" must be %3").arg(m_prefix, key, expected)};
    }

    const QJsonObject &m_object;
    QString m_prefix;
};

// The preset password as written in the file: the protected form, or (written by hand or by an
// installer) the plain text, which then needs protecting. A protected form that cannot be opened
// stays as written: it is neither the password nor text to protect again.
struct StoredPassword
{
    QString plain;
    bool needsProtection = false;
    bool unreadable = false;
};

// Three outcomes: an empty text gives an empty password with no flag set, an opened or plain one
// gives its text, and anything that cannot be opened gives an empty text with unreadable set.
// needsProtection is set only for the plain form, so load() never rewrites a password it could not
// open.
StoredPassword readPassword(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    using Form = SecretProtection::StoredSecret::Form;
    try {
        const SecretProtection::StoredSecret secret = SecretProtection::unprotect(stored);
        if (secret.form != Form::Unreadable)
            return {secret.text, secret.form == Form::Plain, false};
        qCWarning(lcConfig) << "[AppConfig] Preset password cannot be opened here, left as written";
    } catch (const AppException &error) {
        // The key is there but unreadable now.
        qCWarning(lcConfig).noquote() << "[AppConfig] Preset password unavailable:" << error.message();
    }
    return {{}, false, true};
}

// Returns a complete configuration or throws MalformedConfig. The password goes out separately
// because load() still has to know whether the file holds it in plain text, which the
// configuration itself does not record.
AppConfig parse(const QJsonObject &root, StoredPassword &password)
{
    AppConfig config = AppConfig::defaults();
    const Reader top(root, QString());
    // A named variable because the Reader below refers to it. Without a "profile" key it is empty,
    // and every profile field keeps its default.
    const QJsonObject profileObject = top.object("profile");
    const Reader profile(profileObject, QStringLiteral("profile."));
    profile.text("appToken", config.profile.appToken);
    profile.text("appDisplayName", config.profile.appDisplayName);
    profile.text("appAlias", config.profile.appAlias);
    profile.servers("dnsEntries", config.profile.dnsEntries);
    profile.boolean("autoLogin", config.profile.autoLogin);
    profile.text("xtreamUsername", config.profile.xtreamUsername);
    // Read into a local first: the stored text may be the protected form, which must not reach the
    // configuration as if it were the password.
    QString storedPassword;
    profile.text("xtreamPassword", storedPassword);
    password = readPassword(storedPassword);
    config.profile.xtreamPassword = password.plain;
    config.profile.xtreamPasswordUnreadable = password.unreadable;

    top.text("panelBaseUrl", config.panelBaseUrl);
    top.text("versionServiceUrl", config.versionServiceUrl);
    top.text("versionToken", config.versionToken);
    top.text("tmdbApiBaseUrl", config.tmdbApiBaseUrl);
    top.text("tmdbImageBaseUrl", config.tmdbImageBaseUrl);
    top.text("tpdbBaseUrl", config.tpdbBaseUrl);
    top.text("guideSiteBaseUrl", config.guideSiteBaseUrl);
    top.text("guideLogoBaseUrl", config.guideLogoBaseUrl);
    top.text("defaultAdultPin", config.defaultAdultPin);
    return config;
}

// Changes the "profile" object of the file in place, keeping every other key as written. The file
// is replaced as a whole, so a crash never leaves half a file.
void rewriteProfile(const QString &filePath, const std::function<void(QJsonObject &)> &change)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    file.close();
    // A file that does not parse is left alone; writing it back from the empty object would erase
    // its contents.
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcConfig).noquote()
            << "[AppConfig] Not rewriting unreadable configuration file" << filePath;
        return;
    }
    QJsonObject profile = root.value(profileKey).toObject();
    change(profile);
    root.insert(profileKey, profile);
    QSaveFile out(filePath);
    // The order matters: commit() puts the new file in place of the old one and is reached only
    // after a successful write. If an earlier step fails, the old file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(root).toJson()) < 0 || !out.commit())
        qCWarning(lcConfig).noquote()
            << "[AppConfig] Could not write configuration file" << filePath << ":" << out.errorString();
}

} // namespace

TmdbSettings AppConfig::tmdbSettings() const
{
    return TmdbSettings {tmdbApiBaseUrl, tmdbImageBaseUrl};
}

AppConfig AppConfig::defaults()
{
    // The profile is left as constructed: no servers, no account and autoLogin off, so the
    // defaults alone never carry a preset sign-in.
    AppConfig config;
    config.panelBaseUrl = QStringLiteral("https://painel.tuvora.tv");
    config.versionServiceUrl = QStringLiteral("https://versao.tuvora.tv/api/v1/version");
    config.versionToken = QStringLiteral("e3b1f9a07c5d2e8b4a6f1c3d9e7b5a2f0c8d4e6b1a9f3c7e5d2b8a4f6c0e9d1a");
    config.tmdbApiBaseUrl = QStringLiteral("https://api.themoviedb.org/3");
    config.tmdbImageBaseUrl = QStringLiteral("https://image.tmdb.org");
    config.tpdbBaseUrl = QStringLiteral("https://api.theporndb.net");
    config.guideSiteBaseUrl = QStringLiteral("https://meuguia.tv");
    config.guideLogoBaseUrl = QStringLiteral("https://meuguia.tv/assets");
    config.defaultAdultPin = QStringLiteral("5827");
    return config;
}

AppConfig AppConfig::load(const QString &filePath)
{
    AppConfig config = defaults();
    // Set before the early returns, so a missing or unopenable file still leaves its path in the
    // configuration.
    config.filePath = filePath;
    QFile file(filePath);
    if (!file.exists())
        return config;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcConfig).noquote()
            << QStringLiteral("[AppConfig] Cannot read configuration file %1: %2 - using the defaults.")
                   .arg(filePath, file.errorString());
        return config;
    }
    StoredPassword password;
    try {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError)
            throw MalformedConfig {
                QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)};
        if (!document.isObject())
            throw MalformedConfig {QStringLiteral("the top level must be an object")};
        // Assigned only when parse() returns. If it throws, config still holds the defaults, with
        // no values from the part already read.
        config = parse(document.object(), password);
        config.filePath = filePath;
    } catch (const MalformedConfig &malformed) {
        qCWarning(lcConfig).noquote()
            << QStringLiteral("[AppConfig] Malformed configuration file %1: %2 - using the defaults.")
                   .arg(filePath, malformed.problem);
        // Left exactly as written for its author to fix: logout does not rewrite it.
        config.filePath.clear();
        return config;
    }
    // Closed first because rewriteProfile() opens the same path again and then replaces the file.
    file.close();
    if (password.needsProtection) {
        try {
            const QString protectedForm = SecretProtection::protect(password.plain);
            // Only the file receives the protected form; config keeps the plain text for signing
            // in. On the next load the stored form is no longer plain, so this step is not
            // repeated. If protecting fails, the file stays unchanged and the configuration is
            // still returned.
            rewriteProfile(filePath,
                           [&](QJsonObject &profile) { profile.insert(passwordKey, protectedForm); });
        } catch (const AppException &error) {
            qCWarning(lcConfig).noquote()
                << "[AppConfig] Preset password left as written:" << error.message();
        }
    }
    return config;
}

QString AppConfig::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/config.json");
}

AppConfig &AppConfig::current()
{
    return storage();
}

void AppConfig::setCurrent(AppConfig config)
{
    storage() = std::move(config);
}

void AppConfig::clearPresetAccount()
{
    profile.autoLogin = false;
    profile.xtreamUsername.clear();
    profile.xtreamPassword.clear();
    profile.xtreamPasswordUnreadable = false;
    // Empty for a configuration built in memory and after a malformed file. The account is then
    // forgotten in memory only.
    if (filePath.isEmpty())
        return;
    // The keys are overwritten with off and empty values, not removed. An empty password reads
    // back as no password, with neither protection nor a warning on the next load.
    rewriteProfile(filePath, [](QJsonObject &stored) {
        stored.insert(QStringLiteral("autoLogin"), false);
        stored.insert(QStringLiteral("xtreamUsername"), QString());
        stored.insert(passwordKey, QString());
    });
}
