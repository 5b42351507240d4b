#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// The provider's branding for the whole process: the logo file kept from the panel and the window
// title. Every AppLogo and the root window read it.
class Branding : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY changed)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY changed)

public:
    static Branding &instance()
    {
        static Branding branding;
        return branding;
    }
    static Branding *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
        return &instance();
    }

    // The cached logo file, or none for the built-in logo.
    std::optional<QString> cachedLogoFile() const { return m_cachedLogoFile; }
    void setCachedLogoFile(const std::optional<QString> &file)
    {
        m_cachedLogoFile = file;
        emit changed();
    }
    QUrl logoSource() const { return m_cachedLogoFile ? QUrl::fromLocalFile(*m_cachedLogoFile) : QUrl(); }

    QString windowTitle() const { return m_windowTitle; }
    void setWindowTitle(const QString &title)
    {
        m_windowTitle = title;
        emit changed();
    }

signals:
    void changed();

private:
    Branding() = default;
    std::optional<QString> m_cachedLogoFile;
    QString m_windowTitle = QStringLiteral("Tuvora");
};
