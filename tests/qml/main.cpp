#include "support/demo_provider.h"
#include "ui/qml_application.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>
#include <memory>

// What the QML tests reach of their surroundings, as the context object "testEnvironment".
class TestEnvironment : public QObject
{
    Q_OBJECT

public:
    // The demo provider's base URL, starting it on first use; empty when it cannot start.
    Q_INVOKABLE QString demoProviderUrl()
    {
        if (!m_provider)
            m_provider = std::make_unique<DemoProvider>();
        return m_provider->started() ? m_provider->baseUrl().toString() : QString();
    }

private:
    std::unique_ptr<DemoProvider> m_provider;
};

// Every QML test gets the Tuvora module, its fonts and the network image provider, as the program
// does; preferences and caches go to the test locations.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QStandardPaths::setTestModeEnabled(true); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlApplication::prepare(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testEnvironment"), &m_environment);
    }

private:
    TestEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(tuvora_qml, Setup)

#include "main.moc"
