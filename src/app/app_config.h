#pragma once

#include "models/dns_entry.h"
#include "services/tmdb_settings.h"

#include <QList>
#include <QString>

// The provider profile: who this build is for and the preset account it may sign in with.
struct ProviderProfile
{
    QString appToken;
    QString appDisplayName;
    QString appAlias;
    QList<DnsEntry> dnsEntries;
    bool autoLogin = false;
    QString xtreamUsername;
    QString xtreamPassword; // in memory in the clear; protected wherever it is stored
    // The stored password is in the protected form but cannot be opened here (its key is lost, or
    // it was written by another user): xtreamPassword is then empty and the preset cannot sign in.
    bool xtreamPasswordUnreadable = false;
};

// Settings the program reads once at start from a JSON file. Built-in defaults equal the shipped
// values; a missing file gives the defaults, a malformed one is reported on stderr and also gives
// the defaults.
struct AppConfig
{
    ProviderProfile profile;
    QString panelBaseUrl;
    QString versionServiceUrl;
    QString versionToken;
    QString tmdbApiBaseUrl;
    QString tmdbImageBaseUrl;
    QString tpdbBaseUrl;
    QString guideSiteBaseUrl;
    QString guideLogoBaseUrl;
    QString defaultAdultPin;

    // The file it was read from (the default per-user path when none was given); empty for a
    // configuration built in memory.
    QString filePath;

    // What every TmdbService is built with.
    TmdbSettings tmdbSettings() const;

    static AppConfig defaults();
    static AppConfig load(const QString &filePath);
    static QString defaultFilePath();

    // The process-wide configuration every service reads.
    static AppConfig &current();
    static void setCurrent(AppConfig config);

    // Logout: switch off the automatic sign-in and forget the preset account, in memory and in the file.
    void clearPresetAccount();
};
