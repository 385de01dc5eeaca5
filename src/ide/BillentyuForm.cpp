/*
 * Waits for one key or character that the current request accepts and returns it as the answer.
 * Each key press is first turned into a virtual-key code and offered to the core rules; if they
 * refuse it, the typed character is offered next. The first accepted one is stored in valasz_ and
 * closes the dialog, and a refused one leaves it open.
 */
#include "ide/BillentyuForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "felulet/Kodolas.h"
#include "futtatas/Billentyu.h"
#include "ide/Dialogusok.h"

// The modifier matters only for keys that exist twice, on the main block and on the keypad.
int VirtualisKod(int qtKey, Qt::KeyboardModifiers mod) {
  const bool billentyuzet = mod.testFlag(Qt::KeypadModifier);
  // Main-block digits need no conversion because Qt uses their character codes: 7 is 55 there, but
  // 96 + 7 = 103 on the keypad.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return billentyuzet ? 96 + (qtKey - Qt::Key_0) : qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  // F1 to F24 are consecutive in both numberings, so F5 gives 112 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, though it is the same physical key.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Asterisk: return billentyuzet ? 106 : -1;
    case Qt::Key_Plus: return billentyuzet ? 107 : 187;
    case Qt::Key_Minus: return billentyuzet ? 109 : 189;
    case Qt::Key_Period: return billentyuzet ? 110 : 190;
    case Qt::Key_Slash: return billentyuzet ? 111 : 191;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return -1;
  }
}

int BeirtKarakterKod(const QString& szoveg) {
  // Counting code points rather than QChars lets a character stored as a surrogate pair pass as
  // one.
  const QList<uint> u = szoveg.toUcs4();
  if (u.size() != 1) return -1;
  const std::optional<unsigned char> k = BelsoKod(static_cast<char32_t>(u[0]));
  return k ? *k : -1;
}

TBillKezForm::TBillKezForm(const TBillKerdes& kerdes, QWidget* szulo) : QDialog(szulo), kerdes_(kerdes) {
  setObjectName("BillKezForm");
  const TBillKezFeliratok f = BillKezFeliratok(kerdes);
  setWindowTitle(QString::fromStdString(f.Cim));
  constexpr int bal = 16;
  int y = 16;
  int legszelesebb = 0;
  for (const std::string& s : f.Cimkek) {
    auto* l = new QLabel(QString::fromStdString(s), this);
    l->setObjectName(QStringLiteral("lbCimke%1").arg(Cimkek.size() + 1));
    l->move(bal, y);
    l->adjustSize();
    y += l->height() + 8;
    legszelesebb = std::max(legszelesebb, l->width());
    Cimkek << l;
  }
  // y already includes 8 pixels below the last label, so 8 more make the bottom margin 16, like
  // the top one.
  setFixedSize(2 * bal + legszelesebb + 10, y + 8);
  // The labels take no keyboard focus, so the dialog itself must be able to receive the keys.
  setFocusPolicy(Qt::StrongFocus);
  // Centred on the screen; JELBE and VARAKOZAS sit lower, as the shorter forms did.
  if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect g = s->availableGeometry();
    move(g.center() - QPoint(width() / 2, height() / 2) + QPoint(0, f.Eltolas));
  }
}

void TBillKezForm::keyPressEvent(QKeyEvent* e) {
  // Every key goes to the rules: the dialog has no buttons, so neither Enter
  // nor Esc may close it unless the request accepts them.
  TBillValasz v;
  const int vk = VirtualisKod(e->key(), e->modifiers());
  // The key comes before its character: once the key is accepted, the character is not tried. The
  // answer is stored before accept, ready when exec returns.
  if (vk >= 0 && BillKezBillentyuLenyomas(kerdes_, vk, v)) {
    valasz_ = v;
    accept();
    return;
  }
  // Delete types no character on Windows; X11 reports DEL for it.
  const int c = e->key() == Qt::Key_Delete ? -1 : BeirtKarakterKod(e->text());
  if (c >= 0 && BillKezKarakterLeutes(kerdes_, c, v)) {
    valasz_ = v;
    accept();
    return;
  }
  e->accept();
}

bool TBillKezForm::event(QEvent* e) {
  // Accepting the override makes Qt deliver the key as an ordinary press instead of triggering a
  // shortcut, so it reaches keyPressEvent.
  if (e->type() == QEvent::ShortcutOverride) {
    e->accept();
    return true;
  }
  return QDialog::event(e);
}

std::optional<TBillValasz> BillentyuAblak(const TBillKerdes& kerdes, QWidget* szulo) {
  if (DialogusHorgok().Billentyuzet) return DialogusHorgok().Billentyuzet(kerdes);
  TBillKezForm f(kerdes, szulo);
  if (f.exec() != QDialog::Accepted) return std::nullopt;
  return f.Valasz();
}
