#pragma once

#include <Qt>

// How the keys of a keyboard or a TV remote map to the actions every screen understands.
namespace TvKeys {

// Enter, the keypad's Enter and a remote's Select (OK).
constexpr bool isConfirm(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

// Escape and a remote's Back key.
constexpr bool isBack(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

constexpr bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace TvKeys
