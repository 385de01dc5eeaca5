#pragma once
// How the commands look: icons on the menu items and toolbar buttons, an
// underlined letter (mnemonic) on every menu and item, so Alt+letter opens a
// menu and a letter chooses an item, and F10 opening the menu bar. The
// commands themselves (QActions named mpUjProjekt ...) are the main window's.
#include <QString>

class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

// Icons, mnemonics and F10 for the window's menu bar and toolbar;
// ikonokMenuben is settings box 6 ("Ikonok a menüben"), eszkoztarLathato box 7.
void MenuMegjelenesBeallitas(QMainWindow& w, QToolBar& eszkoztar, bool ikonokMenuben, bool eszkoztarLathato);
// Box 6: the menu items show their icons or not (the toolbar always does).
void MenuIkonok(QMainWindow& w, bool legyenek);
// Gives every menu of the bar and every item of those menus a mnemonic
// letter unique within its menu; texts that have one keep it.
void GyorsbetukBeallitasa(QMenuBar& sav);
// The same for the items of one (popup) menu.
void GyorsbetukMenuben(QMenu& menu);
// The caption with '&' before the letter chosen: a word's first letter when
// free, else any free letter; foglalt collects the letters used (lower case).
QString GyorsbetusFelirat(const QString& felirat, QString& foglalt);
