#pragma once

#include <QObject>
#include <QQmlEngine>

// The one place that says which keys of a keyboard or a TV remote mean Select and Back, for every
// screen written in QML.
class KeyMap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Enter, the keypad's Enter and a remote's Select (OK).
    Q_INVOKABLE static bool isSelect(int key)
    {
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
    }
    // Select or Space: what activates a button-like item.
    Q_INVOKABLE static bool isActivate(int key) { return isSelect(key) || key == Qt::Key_Space; }
    // Escape and a remote's Back key.
    Q_INVOKABLE static bool isBack(int key) { return key == Qt::Key_Escape || key == Qt::Key_Back; }
};
