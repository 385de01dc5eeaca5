#pragma once
// The About box ("Névjegy").
#include <QDialog>

class TNevjegyForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNevjegyForm(QWidget* szulo = nullptr);
};

// Shows the About box modally.
void NevjegyAblak(QWidget* szulo = nullptr);
