// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard between the game's windows: it is never lost when a dialog
// closes, and the menu bar never keeps it without showing it.
//
// Design note. Window managers differ in which window they activate when a
// dialog goes: some pick its parent, some the window below, and when the
// dialog's parent has itself just been hidden (the number dialog of the
// solution window), some none. So the game does not rely on them. Whenever a
// dialog or window of the game is hidden, the window that should then have
// the keyboard asks for it once the event loop runs again: the modal window
// still open, if any, else the main window. When the main window is
// activated, the tile with the keyboard's focus is told as focused again, so
// that a screen reader names it, not only the window. If the dialog was left
// with a key, the keyboard is in use and the focus mark shows, as after the
// first key of play.
//
// The menu bar takes the keyboard after Alt alone, and keeps it after
// Escape closes one of its menus; the desktop's style draws no title lit
// then, so the keys would go to a bar that shows nothing. Here the bar lets
// go after Escape in a menu, at once; at any pointer press in the window
// outside the bar; and, with no menu open, at any key but the bar's own
// (the titles' access letters and Enter, so Alt, S, Enter still
// surrenders): that key is then the game's.
#include "MainWindow.h"

#include "ScreenReaderBridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <utility>

namespace quorvane {

namespace {

bool isMenuWindow(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

} // namespace

bool MainWindow::isOurSecondaryWindow(const QWidget* window) const
{
    if (window == this || !window->isWindow() || isMenuWindow(window))
        return false;
    for (const QWidget* up = window->parentWidget(); up; up = up->parentWidget()) {
        if (up == this)
            return true;
    }
    return false;
}

bool MainWindow::keepKeyboard(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Not made here: the bar is made while the window is.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        lastInputWasKey_ = true;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (auto* menu = qobject_cast<QMenu*>(widget);
            menu && key->key() == Qt::Key_Escape && bar->actions().contains(menu->menuAction())) {
            // The menu closes and leaves the bar in its keyboard mode.
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget())
                    letGoOfMenuBar();
            });
            return false;
        }
        if (widget != bar || QApplication::activePopupWidget() || !plain)
            return false;
        // The bar's own keys after Alt: a title's access letter, and Enter,
        // which runs the title chosen or opens its menu.
        const int k = key->key();
        if ((k >= Qt::Key_A && k <= Qt::Key_Z) || k == Qt::Key_Return || k == Qt::Key_Enter ||
            k == Qt::Key_Alt)
            return false;
        // Any other key reaching the bar with no menu open: the bar lets go,
        // and the key is the game's.
        letGoOfMenuBar();
        if (key->key() == Qt::Key_Space)
            spaceBarPressed();
        else
            boardKeyPressed(key->key(), key->modifiers());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        lastInputWasKey_ = false;
        if (widget->window() == this && widget != bar && !bar->isAncestorOf(widget))
            letGoOfMenuBar();
        return false;
    case QEvent::Hide:
        if (widget->isWindow() && isOurSecondaryWindow(widget))
            queueKeyboardReturn();
        return false;
    case QEvent::WindowActivate:
        // After the window system's own events of the activation.
        if (widget == this) {
            ++keyboardReturns_;
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activeWindow() != this)
                    return;
                if (std::exchange(markOnActivation_, false))
                    showMarkOnReturn();
                else
                    tellFocusOnce();
            });
        }
        return false;
    default:
        return false;
    }
}

void MainWindow::queueKeyboardReturn()
{
    ++keyboardReturns_;
    if (keyboardReturnQueued_)
        return;
    keyboardReturnQueued_ = true;
    QTimer::singleShot(0, this, &MainWindow::returnKeyboard);
}

void MainWindow::returnKeyboard()
{
    keyboardReturnQueued_ = false;
    if (!isVisible() || isMinimized() || QApplication::activePopupWidget())
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A dialog still open above: the question's own dialog, or the
        // solution window under its number dialog.
        if (modal->isVisible() && !modal->isActiveWindow()) {
            modal->raise();
            modal->activateWindow();
        }
        return;
    }
    // A window of the game the player is in (help) keeps the keyboard; one
    // just hidden may still be called active.
    if (QWidget* active = QApplication::activeWindow();
        active && active != this && active->isVisible() && isOurSecondaryWindow(active))
        return;
    letGoOfMenuBar();
    // (isActiveWindow() counts a window of its own, such as help, as this
    // one.)
    if (QApplication::activeWindow() != this) {
        // The mark shows, and its tile is told, once the window is active:
        // a screen reader drops the focus of a window not yet active.
        markOnActivation_ = lastInputWasKey_;
        raise();
        activateWindow();
    } else if (lastInputWasKey_) {
        // Active already (the window system was quicker, or the window
        // closed was one of this window's own): the tile is told now.
        showMarkOnReturn();
    } else {
        tellFocusOnce();
    }
}

void MainWindow::showMarkOnReturn()
{
    if (hand_.markShown() || board_.tileCount() == 0) {
        tellFocusOnce();
        return;
    }
    hand_.keyboardReturned();
    showPlay(); // tells the focused tile
    toldReturn_ = keyboardReturns_;
}

void MainWindow::tellFocusOnce()
{
    // Once for each return: a screen reader drops a focus told twice in a
    // row as stale, and would then name only the window.
    if (!reader_ || toldReturn_ == keyboardReturns_)
        return;
    toldReturn_ = keyboardReturns_;
    reader_->tellFocusAgain();
}

void MainWindow::letGoOfMenuBar()
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar)
        return;
    const bool held = bar->hasFocus();
    if (!held && !bar->activeAction())
        return;
    bar->setActiveAction(nullptr);
    // Losing the focus ends the bar's keyboard mode.
    if (held) {
        bar->clearFocus();
        if (reader_)
            reader_->tellFocusAgain();
    }
}

} // namespace quorvane
