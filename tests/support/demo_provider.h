#pragma once

#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <memory>

// Starts the real demo provider executable on a free loopback port for the life of the object.
class DemoProvider
{
public:
    // Extra command-line arguments, e.g. {"--catalogue", "small"}. Fails the calling test (QVERIFY
    // style, returning false from started()) when the process does not come up.
    explicit DemoProvider(const QStringList &arguments = {});
    ~DemoProvider();

    bool started() const { return m_port != 0; }
    QUrl baseUrl() const;
    QString url(const QString &path) const { return baseUrl().toString() + path; }

    // The path of the demo provider executable: the test environment's, else the one built beside this
    // library.
    static QString executable();

private:
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};
