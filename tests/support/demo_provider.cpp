/*
 * Runs the provider as a child process and learns its port from what it prints. The constructor
 * blocks until the port is announced, and the destructor ends the process.
 */
#include "demo_provider.h"

#include <QRegularExpression>

QString DemoProvider::executable()
{
    return qEnvironmentVariable("TUVORA_DEMO_PROVIDER", QStringLiteral(TUVORA_DEMO_PROVIDER_PATH));
}

DemoProvider::DemoProvider(const QStringList &arguments)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 means any free port, so the real number has to be read back from the output.
    m_process->start(executable(), QStringList {QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    if (!m_process->waitForStarted(10000))
        return;
    static const QRegularExpression listening(QStringLiteral(R"(listening on http://127\.0\.0\.1:(\d+))"));
    QByteArray output;
    // The 60 seconds apply to each wait, not to the whole start. If the process exits or stays
    // silent, m_port remains 0 and started() is false.
    while (m_process->waitForReadyRead(60000)) {
        output += m_process->readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            m_port = match.captured(1).toUShort();
            return;
        }
    }
}

DemoProvider::~DemoProvider()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000))
            m_process->kill();
        m_process->waitForFinished(3000);
    }
}

QUrl DemoProvider::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}
