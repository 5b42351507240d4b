#pragma once

#include "ui/app_state.h"

#include <QObject>
#include <QQmlEngine>

// Catalogue-state calls the screens make that the state object does not offer to QML itself.
class SessionActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The login form clears the previous failure before a new attempt.
    Q_INVOKABLE static void clearError() { AppState::playlistProvider().clearError(); }
};
