// The input dialog "Adatmegadás" and the keyboard dialog.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ide/AdatbekeresForm.h"
#include "ide/BillentyuForm.h"
#include "ide/Dialogusok.h"

namespace {

// Sends a key press straight to the widget, without focus and without a release. Key and text are
// given separately, so a case can send "Ő" with an unknown key. sendEvent delivers before it
// returns and does not take ownership, which lets the event live on the stack.
void Lenyom(QWidget* w, int kulcs, const QString& szoveg = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, kulcs, mod, szoveg);
  QCoreApplication::sendEvent(w, &e);
}

// Builds a question from two separate sets: character codes in the internal encoding and virtual
// key codes. Kerdes(1, {'a'}, {112}) accepts the character 97 or the key F1.
TBillKerdes Kerdes(int fajta, std::initializer_list<int> normal, std::initializer_list<int> dupla) {
  TBillKerdes k;
  k.Fajta = fajta;
  for (int c : normal) k.JoJelNormal.set(static_cast<size_t>(c));
  for (int c : dupla) k.JoJelDupla.set(static_cast<size_t>(c));
  return k;
}

}  // namespace

// Tests the two input dialogs at two levels. Forms created directly are filled, clicked and then
// inspected while they still exist; the functions that open a modal window are answered by a timer
// from inside their own event loop. The conversions from Qt keys and typed text to internal codes
// are checked on their own, since the keyboard dialog's answers use the same codes.
class DialogusBevitelTest : public QObject {
  Q_OBJECT

 private slots:
  // The handler also checks that each message is an error. On a mismatch QCOMPARE returns before
  // the text is stored, so the message is then missing from the list as well.
  void init() {
    uzenetek_.clear();
    DialogusHorgok().Uzenet = [this](TUzenetFajta f, const QString& s) {
      QCOMPARE(f, uzHiba);
      uzenetek_ << s;
    };
  }
  // The handler refers to this object, so it is removed after each test.
  void cleanup() { DialogusHorgok() = {}; }

  void inputDialogLabelAndFieldLength() {
    const struct {
      int Tip;
      const char* Leiras;
      const char* Felirat;
      int Hossz;
    } esetek[] = {{1, "Egész", "Egész szám", 32767}, {2, "Valós", "Valós szám", 32767},
                  {3, "Karakter", "Karakter", 1},     {5, "Sztring", "Sztring", 255},
                  {10, "Sztring[5]", "Rövid sztring", 5}};
    // The label depends on the type number and not on the description: "Sztring[5]" is shown as
    // "Rövid sztring". The description supplies the length limit there, 5, while type 5 allows 255
    // and a character field 1.
    for (const auto& e : esetek) {
      TAdatMegadForm f(e.Tip, e.Leiras);
      QCOMPARE(f.windowTitle(), QStringLiteral("Adatmegadás"));
      QCOMPARE(f.lbTipus->text(), QString::fromUtf8(e.Felirat));
      QCOMPARE(f.edAdat->maxLength(), e.Hossz);
    }
  }

  void inputDialogRefusesAndStaysOpen() {
    const struct {
      int Tip;
      const char* Bevitel;
      const char* Uzenet;
    } esetek[] = {
        {1, "x", "A megadott adat nem alakítható egész számmá!"},
        {1, "   ", "Nem adott meg adatot!"},
        {2, "1,5", "A megadott adat nem alakítható valós számmá!"},
        {3, "", "Nem adott meg adatot!"},
        {3, "€", "Nem megengedett karakter (#8364)!"},
        {5, "ab€c", "Nem megengedett karakter (#8364)!"},
    };
    for (const auto& e : esetek) {
      // init runs once per test function and not per table row, so the messages of the previous
      // row are cleared here.
      uzenetek_.clear();
      TAdatMegadForm f(e.Tip, "");
      f.show();
      f.edAdat->setText(QString::fromUtf8(e.Bevitel));
      f.btnOK->click();
      // Comparing the whole list demands exactly one message. In the euro cases the number is the
      // Unicode code point: U+20AC is 8364.
      QCOMPARE(uzenetek_, QStringList{QString::fromUtf8(e.Uzenet)});
      QVERIFY(f.isVisible());
      // Rejected is also the result a dialog starts with, so together with the visibility check
      // this says that OK did not close it.
      QCOMPARE(f.result(), int(QDialog::Rejected));
    }
  }

  void inputDialogAccepts() {
    const struct {
      int Tip;
      const char* Bevitel;
      // The value in the form an expression uses: numbers are trimmed and lose leading zeros, a
      // character becomes # and its code, and a string is enclosed in \x01. "Ő" is the single byte
      // 0xD5, so "Őz" takes four bytes with its delimiters.
      std::string erSt;
    } esetek[] = {
        {1, " 0042 ", "42"},
        {2, "1.5", "1.5"},
        {3, "ő", "#245"},
        {5, "", "\x01\x01"},
        {10, "Őz", "\x01\xD5z\x01"},
    };
    for (const auto& e : esetek) {
      TAdatMegadForm f(e.Tip, "Sztring[5]");
      f.show();
      f.edAdat->setText(QString::fromUtf8(e.Bevitel));
      f.btnOK->click();
      QVERIFY(uzenetek_.isEmpty());
      QCOMPARE(f.result(), int(QDialog::Accepted));
      QCOMPARE(f.erSt(), e.erSt);
      // The typed text is kept beside the converted value, unchanged and in UTF-8: " 0042 " still
      // has its spaces and zeros.
      QCOMPARE(f.Bevitel(), std::string(e.Bevitel));
    }
  }

  void inputWindowReturnsTheTypedTextOrNothing() {
    // The next call blocks in a modal loop, so the answer is queued first and runs once that loop
    // starts. Queued after the call, it would never be reached.
    QTimer::singleShot(0, [] {
      auto* f = qobject_cast<TAdatMegadForm*>(QApplication::activeModalWidget());
      QVERIFY(f);
      QTest::keyClicks(f->edAdat, "21");
      // Return in the field has to act as the OK button; the function then hands back the typed
      // text.
      QTest::keyClick(f->edAdat, Qt::Key_Return);
    });
    QCOMPARE(AdatbekeresAblak(1, "Egész"), std::optional<std::string>("21"));
    QTimer::singleShot(0, [] {
      auto* f = qobject_cast<TAdatMegadForm*>(QApplication::activeModalWidget());
      QVERIFY(f);
      f->btnMegse->click();
    });
    // Cancel gives no value at all, which a caller can tell apart from an empty text.
    QCOMPARE(AdatbekeresAblak(1, "Egész"), std::nullopt);
  }

  void qtKeysMapToVirtualKeyCodes() {
    const struct {
      int Kulcs;
      Qt::KeyboardModifiers Mod;
      int Kod;
    } esetek[] = {
        {Qt::Key_F1, Qt::NoModifier, 112},      {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},   {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Up, Qt::NoModifier, 38},       {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Left, Qt::NoModifier, 37},     {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Home, Qt::NoModifier, 36},     {Qt::Key_End, Qt::NoModifier, 35},
        {Qt::Key_PageUp, Qt::NoModifier, 33},   {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_Insert, Qt::NoModifier, 45},   {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_A, Qt::NoModifier, 65},        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_5, Qt::NoModifier, 53},        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Space, Qt::NoModifier, 32},    {Qt::Key_Eacute, Qt::NoModifier, -1},
    };
    // The modifier matters for digits, where 5 is 53 on the main row and 101 on the keypad, but
    // not for letters, which give the capital's code with or without Shift. A key without a code,
    // such as é, gives -1.
    for (const auto& e : esetek) QCOMPARE(VirtualisKod(e.Kulcs, e.Mod), e.Kod);
  }

  void typedTextToInternalCode() {
    // The result is a single-byte code and not Unicode: Ő is 213 and ű is 251. Text outside that
    // set and an empty text both give -1.
    QCOMPARE(BeirtKarakterKod(QStringLiteral("a")), 97);
    QCOMPARE(BeirtKarakterKod(QStringLiteral("Ő")), 213);
    QCOMPARE(BeirtKarakterKod(QStringLiteral("ű")), 251);
    QCOMPARE(BeirtKarakterKod(QStringLiteral("\r")), 13);
    QCOMPARE(BeirtKarakterKod(QStringLiteral("€")), -1);
    QCOMPARE(BeirtKarakterKod(QString()), -1);
  }

  void keyboardDialogAnswers() {
    const struct {
      TBillKerdes K;
      int Kulcs;
      const char* Szoveg;
      bool Elfogadva;
      // Duplae tells a key answer from a character answer, since the same number can mean either.
      // For refused presses the field is left empty and not compared.
      TBillValasz V;
    } esetek[] = {
        // BILLBE with F1 among the keys: F1 answers the key.
        {Kerdes(1, {'a'}, {112}), Qt::Key_F1, "", true, {true, 112}},
        {Kerdes(1, {'a'}, {112}), Qt::Key_A, "a", true, {false, 97}},
        {Kerdes(1, {'a'}, {112}), Qt::Key_B, "b", false, {}},
        {Kerdes(1, {}, {38, 40}), Qt::Key_Down, "", true, {true, 40}},
        // Enter: a key when only the key set holds 13, a character when the characters do.
        {Kerdes(1, {}, {13}), Qt::Key_Return, "\r", true, {true, 13}},
        {Kerdes(1, {13}, {13}), Qt::Key_Return, "\r", true, {false, 13}},
        // The letter key's code is its capital: accepted as a key when only that is allowed.
        {Kerdes(1, {}, {65}), Qt::Key_A, "a", true, {true, 65}},
        {Kerdes(2, {213}, {}), Qt::Key_unknown, "Ő", true, {false, 213}},
        // Esc closes nothing unless it is accepted.
        {Kerdes(2, {'0'}, {}), Qt::Key_Escape, "\x1b", false, {}},
        {Kerdes(3, {' '}, {}), Qt::Key_Space, " ", true, {false, 32}},
    };
    for (const auto& e : esetek) {
      TBillKezForm f(e.K);
      f.show();
      // In the second case the A key has code 65, which is not among the keys, but its text "a" is
      // 97 and is allowed, so the answer is the character.
      Lenyom(&f, e.Kulcs, QString::fromUtf8(e.Szoveg));
      QCOMPARE(f.result() == QDialog::Accepted, e.Elfogadva);
      QCOMPARE(f.isVisible(), !e.Elfogadva);
      if (e.Elfogadva) {
        // Checked before the optional is dereferenced in the next two lines.
        QVERIFY(f.Valasz());
        QCOMPARE(f.Valasz()->Duplae, e.V.Duplae);
        QCOMPARE(f.Valasz()->Kod, e.V.Kod);
      }
    }
  }

  void keyboardDialogLabelsAndWidth() {
    const struct {
      int Fajta;
      const char* Cim;
      int Cimkek;
    } esetek[] = {{1, "BILLBE", 3}, {2, "JELBE", 2}, {3, "VARAKOZAS", 1}};
    for (const auto& e : esetek) {
      TBillKezForm f(Kerdes(e.Fajta, {'a', 'b'}, {112}));
      QCOMPARE(f.windowTitle(), QString::fromUtf8(e.Cim));
      QCOMPARE(f.Cimkek.size(), e.Cimkek);
      int legszelesebb = 0;
      for (QLabel* l : f.Cimkek) legszelesebb = std::max(legszelesebb, l->width());
      // The width follows the longest label: the left margin on both sides, the label itself and
      // 10 pixels more.
      QCOMPARE(f.width(), 2 * f.Cimkek[0]->x() + legszelesebb + 10);
    }
    TBillKezForm billbe(Kerdes(1, {'a', 'b'}, {112}));
    // The numbers are the sizes of the two sets in the question: two characters and one key.
    QCOMPARE(billbe.Cimkek[1]->text(), QStringLiteral("Az elfogadható karakterek száma:  2"));
    QCOMPARE(billbe.Cimkek[2]->text(), QStringLiteral("Az elfogadható funkcióbillentyűk száma:  1"));
  }

  void closingTheKeyboardWindowCancels() {
    QTimer::singleShot(0, [] {
      QWidget* w = QApplication::activeModalWidget();
      QVERIFY(w);
      // Closing the window is the way out when no accepted key is pressed, and it yields an empty
      // answer.
      w->close();
    });
    QCOMPARE(BillentyuAblak(Kerdes(2, {'1'}, {})).has_value(), false);
    QTimer::singleShot(0, [] {
      QWidget* w = QApplication::activeModalWidget();
      QVERIFY(w);
      Lenyom(w, Qt::Key_F5);
    });
    const std::optional<TBillValasz> v = BillentyuAblak(Kerdes(1, {}, {116}));
    // The order of the conditions matters: the optional is tested first, so its members are read
    // only when it holds an answer. F5 is key code 116.
    QVERIFY(v && v->Duplae && v->Kod == 116);
  }

 private:
  QStringList uzenetek_;
};

// Supplies main with the application object; the moc include below is again needed for a Q_OBJECT
// class declared in a source file.
QTEST_MAIN(DialogusBevitelTest)
#include "DialogusBevitel_test.moc"
